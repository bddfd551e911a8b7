#include "placement/load_kinds.h"

#include <cmath>

#include "num/number_text.h"
#include "phrases/value_phrases.h"
#include "placement/positions.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

void refuse(FitState& s, const InputSpec& in, std::string problem) {
  s.reading.problems.push_back(std::move(problem));
  s.placement.placed.erase(in.symbol);
  s.placement.refused.insert(in.symbol);
}

// A part word is looked for this many words after a word that lays the load over it ("over the
// left half").
constexpr std::size_t kCoverToPartWords = 3;

bool said_in(const WordSet& words, const Token& t) {
  return t.kind == TokenKind::Word && (words.contains(bare_lower(t)) || words.contains(fold_word(bare_lower(t))));
}

// The member's span as the reading placed it: where it is written and its length in metres.
struct PlacedSpan {
  std::size_t token;
  double metres;
};

std::optional<PlacedSpan> placed_span(const FitState& s) {
  const InputSpec* span = span_input(s);
  const auto placed = span ? s.placement.placed_at(span->symbol) : std::nullopt;
  if (!placed) return std::nullopt;
  const auto length = written_quantity(placed->value);
  if (!length || length->unit_text.empty()) return std::nullopt;
  return PlacedSpan{placed->token, length->si()};
}

// "on the outer 1 m only", "over the first 2 m": a cover word with, a few words on, a length
// shorter than the member's span; the end of that length, or none.
std::optional<std::size_t> shorter_length_covered(const std::vector<Token>& t, std::size_t cover,
                                                  const std::optional<PlacedSpan>& span) {
  if (!span) return std::nullopt;
  for (std::size_t k = cover + 1; k < t.size() && k <= cover + kCoverToPartWords + 1 && !ends_value_words(t[k]); ++k) {
    if (t[k].kind != TokenKind::Number) continue;
    const auto unit = read_unit_after(t, k);
    if (k == span->token || !unit || !(unit->unit.dim == kLengthDimension)) return std::nullopt;
    if (!(t[k].number * unit->unit.scale < span->metres)) return std::nullopt;
    return k + 1 + unit->tokens;
  }
  return std::nullopt;
}

// The words that say the load at `value` lies on part of the member, value included, as [first,
// end), or none: its phrase's words before it, and those after its unit up to the next mark or value,
// or on to a length shorter than the span it covers.
std::optional<std::pair<std::size_t, std::size_t>> partial_load_words(const LoadWords& loads, const std::vector<Token>& t,
                                                                      std::size_t value, const std::optional<PlacedSpan>& span) {
  const auto unit = read_unit_after(t, value);
  const std::size_t after = value + 1 + (unit ? unit->tokens : 0);
  std::size_t end = after;
  while (end < t.size() && !ends_value_words(t[end]) && t[end].kind != TokenKind::Number && t[end].kind != TokenKind::List) {
    if (said_in(loads.cover, t[end]))
      if (const auto covered = shorter_length_covered(t, end, span)) return std::pair{value, *covered};
    ++end;
  }
  const auto part_at = [&](std::size_t from, std::size_t to) -> std::optional<std::size_t> {
    for (std::size_t p = from; p < to; ++p) {
      if (said_in(loads.partial, t[p])) return p;
      if (!said_in(loads.cover, t[p])) continue;
      for (std::size_t k = p + 1; k < to && k <= p + kCoverToPartWords; ++k)
        if (said_in(loads.part, t[k])) return p;
    }
    return std::nullopt;
  };
  if (const auto before = part_at(phrase_start(t, value), value)) return std::pair{*before, after};
  if (part_at(after, end)) return std::pair{value, end};
  return std::nullopt;
}

}  // namespace

bool says_spread(const ModelWords& words, const std::vector<ContextWord>& written) {
  for (const ContextWord& w : written)
    if (words.loads.uniform.contains(w.word) || words.loads.spread.contains(w.word)) return true;
  return false;
}

bool takes_spread_total(const ModelWords& words, const InputSpec& input, const Dimension& input_dim,
                        const Dimension& total) {
  Dimension per_length = total;
  auto metre = sub(per_length.exp[1], Rational{1, 1});
  if (!metre) return false;
  per_length.exp[1] = *metre;
  if (!(input_dim == per_length)) return false;
  for (const std::string& w : index_words(meaning_without_default(input.meaning)))
    if (words.loads.uniform.contains(w)) return true;
  return false;
}

void read_spread_loads(FitState& s) {
  for (const std::string& symbol : s.placement.spread_totals) {
    const auto placed = s.placement.placed.find(symbol);
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    if (placed == s.placement.placed.end() || !in) continue;
    auto total = written_quantity(placed->second);
    if (total && total->unit_text.empty()) total.reset();
    const InputSpec* span = span_input(s);
    const auto span_value = span ? s.placement.placed.find(span->symbol) : s.placement.placed.end();
    auto length = span_value == s.placement.placed.end() ? std::nullopt : written_quantity(span_value->second);
    if (length && length->unit_text.empty()) length.reset();
    if (!total || !length) {
      refuse(s, *in,
             symbol + " is a load per unit length; the question gives a total load" +
                 (span ? ", and " + span->symbol + " is needed to spread it" : std::string(" with no span to spread it over")));
      continue;
    }
    // Written as the total's unit per the span's ("15 kN" over "3 m" is "5 kN/m").
    const std::string unit = total->unit_text + "/" + length->unit_text;
    const auto per = parse_unit(unit);
    if (!per.ok()) {
      refuse(s, *in, symbol + " is a load per unit length; the question gives a total load");
      continue;
    }
    const double value = total->si() / length->si() / per->scale;
    if (!std::isfinite(value) || !(length->si() > 0.0)) {
      refuse(s, *in, symbol + " is a load per unit length; the question gives a total load over no length");
      continue;
    }
    const std::string text = num::format_significant(value, 12) + " " + unit;
    s.reading.notes.push_back(symbol + " = " + num::format_significant(total->number, 12) + " " + total->unit_text +
                              " / " + num::format_significant(length->number, 12) + " " + length->unit_text + " = " +
                              text + ": the total load spread over " + span->symbol);
    placed->second = InputValue::text(text);
  }
}

void refuse_partial_loads(FitState& s) {
  const LoadWords& loads = s.subject.index.words.loads;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed) continue;
    // a load per unit length, whatever its meaning says of how it lies ("intensity at the fixed end")
    const Dimension* dim = is_number_input(in) ? dimension_of(s, in) : nullptr;
    if (!dim || !(*dim == kForcePerLengthDimension) || input_load(loads, in) == LoadKind::Point) continue;
    const std::size_t value = placed->token;
    if (value >= s.subject.tokens.size() || s.subject.tokens[value].kind != TokenKind::Number) continue;
    const auto words = partial_load_words(loads, s.subject.tokens, value, placed_span(s));
    if (!words) continue;
    s.placement.refuse(in.symbol);
    ++s.reading.unread;
    const std::string why = "'" + text_of(s.subject.tokens, words->first, words->second) +
                            "' lies on part of the member, and " + in.symbol + " is the " +
                            meaning_without_default(in.meaning) + " along all of it";
    s.reading.unplaced.push_back({why, {in.symbol}});
    // no capability here takes a load on part of a member: the question is none of them
    s.reading.denied.push_back("the question's load " + why);
  }
}

}  // namespace mk::ask
