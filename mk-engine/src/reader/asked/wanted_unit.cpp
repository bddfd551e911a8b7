#include "asked/wanted_unit.h"

#include <algorithm>

#include "placement/fit_stage.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "words/words.h"

namespace mk::ask {
namespace {

struct WantedUnit {
  std::string text;
  Unit unit;
  std::size_t from = 0, to = 0;  // its tokens
};

// "in Hz", "in rpm": "in" that follows no number (it would be that number's inch) and a unit
// after it that no number follows; or "(Hz)", "[MPa]", a unit alone in brackets after a word; or
// ", rpm", a unit alone after a comma that closes the words.
std::optional<WantedUnit> wanted_unit(const std::vector<Token>& words) {
  for (std::size_t p = 0; p < words.size(); ++p) {
    if (p > 0 && words[p - 1].kind == TokenKind::Word)
      if (const std::optional<std::string> unit = unit_in_square_brackets(words[p]))
        if (auto parsed = parse_unit(*unit); parsed.ok()) return WantedUnit{*unit, *parsed, p, p + 1};
    const bool in = words[p].kind == TokenKind::Word && same_word(words[p].lower, "in");
    const bool bracket = same_word(words[p].text, "(") && p > 0 && words[p - 1].kind == TokenKind::Word;
    const bool comma = same_word(words[p].text, ",") && p > 0 && words[p - 1].kind == TokenKind::Word;
    if (!in && !bracket && !comma) continue;
    if (p > 0 && words[p - 1].kind == TokenKind::Number) continue;
    const auto u = read_unit_after(words, p);
    if (!u) continue;
    std::size_t after = p + u->tokens + 1;
    // "Second whirling speed, rpm?": a unit alone after a comma, closing the words
    if (comma && after < words.size() && words[after].kind != TokenKind::Symbol) continue;
    if (bracket && (after >= words.size() || words[after].text != ")")) continue;
    if (after < words.size() && words[after].kind == TokenKind::Number) continue;
    if (bracket && after + 1 < words.size() && words[after + 1].kind == TokenKind::Number) continue;
    return WantedUnit{u->text, u->unit, p + 1, after};
  }
  return std::nullopt;
}

std::string symbol_unit(const std::string& symbol) {
  const std::size_t cut = symbol.rfind('_');
  return cut == std::string::npos ? std::string() : symbol.substr(cut + 1);
}

// The unit an output is given in: the one its symbol ends with ("s1_MPa"), else the one its meaning
// says it is in ("reaction at A in kN").
std::optional<std::pair<std::string, Unit>> given_unit(const OutputSpec& out) {
  if (const std::string own = symbol_unit(out.symbol); !own.empty())
    if (auto parsed = parse_unit(own); parsed.ok()) return std::pair{own, *parsed};
  if (const auto said = wanted_unit(tokenize(out.meaning))) return std::pair{said->text, said->unit};
  return std::nullopt;
}

bool same_unit(const Unit& a, const Unit& b) { return a.dim == b.dim && a.scale == b.scale && a.offset == b.offset; }

// The unit wanted and the one given, when the result is given in another unit of the quantity wanted.
std::optional<std::pair<std::string, std::string>> not_given_in(const std::optional<WantedUnit>& wanted,
                                                                const std::optional<std::pair<std::string, Unit>>& given) {
  if (!wanted || wanted->unit.dim == Dimension{}) return std::nullopt;
  if (!given || !(given->second.dim == wanted->unit.dim) || same_unit(given->second, wanted->unit)) return std::nullopt;
  return std::pair{wanted->text, given->first};
}

}  // namespace

std::optional<std::string> unit_in_square_brackets(const Token& token) {
  const std::string& t = token.text;
  if (token.kind != TokenKind::List || t.size() < 3 || t.front() != '[' || t.back() != ']') return std::nullopt;
  std::string inner = t.substr(1, t.size() - 2);
  if (inner.empty() || inner.find_first_of("0123456789,; ") != std::string::npos) return std::nullopt;
  if (!parse_unit(inner).ok()) return std::nullopt;
  return inner;
}

Dimension output_dimension(const Model& model, const OutputSpec& out) {
  if (const Kind* kind = find_kind(model, out.kind)) return kind->dim;
  const std::string unit = symbol_unit(out.symbol);
  if (unit.empty()) return Dimension{};
  auto parsed = parse_unit(unit);
  return parsed.ok() ? parsed->dim : Dimension{};
}

std::optional<std::string> output_in_wanted_unit(const Model& model, const Procedure& procedure,
                                                 const std::vector<Token>& words) {
  const auto wanted = wanted_unit(words);
  if (!wanted || wanted->unit.dim == Dimension{}) return std::nullopt;
  std::vector<const OutputSpec*> by_symbol, by_given_unit, by_dimension;
  std::size_t given_in_other_units = 0;
  for (const OutputSpec& out : procedure.outputs) {
    if (symbol_unit(out.symbol) == wanted->text) by_symbol.push_back(&out);
    if (const auto given = given_unit(out); given && given->second.dim == wanted->unit.dim) {
      if (same_unit(given->second, wanted->unit))
        by_given_unit.push_back(&out);
      else
        ++given_in_other_units;
    }
    if (output_dimension(model, out) == wanted->unit.dim) by_dimension.push_back(&out);
  }
  if (by_symbol.size() == 1) return by_symbol[0]->symbol;
  // "(rad/s)" of critical speeds given in rad/s and in rpm: the one given in the unit wanted
  if (by_symbol.empty() && by_given_unit.size() == 1 && given_in_other_units > 0) return by_given_unit[0]->symbol;
  if (by_symbol.empty() && by_dimension.size() == 1) return by_dimension[0]->symbol;
  return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> wanted_unit_not_given(const OutputSpec& out,
                                                                         const std::vector<Token>& words) {
  const auto wanted = wanted_unit(words);
  if (!wanted || wanted->unit.dim == Dimension{}) return std::nullopt;
  return not_given_in(wanted, given_unit(out));
}

std::pair<std::size_t, std::size_t> wanted_unit_tokens(const std::vector<Token>& words) {
  const auto wanted = wanted_unit(words);
  return wanted ? std::pair{wanted->from, wanted->to} : std::pair<std::size_t, std::size_t>{0, 0};
}

std::optional<UnitRemark> unit_remark_at_end(const std::vector<Token>& words) {
  std::size_t close = words.size();
  while (close > 0 && words[close - 1].kind == TokenKind::Symbol && words[close - 1].text != ")") --close;
  if (close == 0 || words[close - 1].text != ")") return std::nullopt;
  --close;
  std::size_t open = close;
  while (open > 0 && words[open - 1].kind == TokenKind::Word) --open;
  if (open == 0 || open == close || words[open - 1].text != "(") return std::nullopt;
  --open;
  for (std::size_t at = open; at < close; ++at) {
    const bool unit_alone = at == open && at > 0 && words[at - 1].kind == TokenKind::Word;
    if (!unit_alone && words[at].lower != "in") continue;
    if (const auto unit = read_unit_after(words, at); unit && at + 1 + unit->tokens == close)
      return UnitRemark{open, at, close};
  }
  return std::nullopt;
}

void check_wanted_unit(FitState& s) {
  const std::optional<std::string>& asked = s.reading.target ? s.reading.target : s.asked.leading_output;
  const OutputSpec* out = asked ? find_output(s.subject.procedure, *asked) : nullptr;
  if (!out) return;
  const auto wanted = wanted_unit(s.asked.words);
  if (!wanted || wanted->unit.dim == Dimension{}) return;  // neither check below has a unit to weigh
  // "400 mm deep (h)": an input's symbol in brackets labels the value before it
  if (std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) { return in.symbol == wanted->text; }))
    return;
  const auto given = given_unit(*out);
  if (const auto units = not_given_in(wanted, given)) {
    s.reading.problems.push_back("the question wants the result in " + units->first + ", and this capability gives " +
                                 out->symbol + " in " + units->second);
    return;
  }
  // "How long, in hours, ..." of a life in revolutions: a unit of another quantity than the result's
  if (given && !(wanted->unit.dim == given->second.dim))
    s.reading.problems.push_back("the question wants the result in " + wanted->text + ", a unit of another quantity than " +
                                 out->symbol + " (" + out->meaning + ")");
}

}  // namespace mk::ask
