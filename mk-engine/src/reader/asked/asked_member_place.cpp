// The words that say where on a member the asked result is, held to the result read: "the right
// part", "segment 2", "the far end" each name the result they describe, or the reading says which
// word names none, so that a result is never given for another part or end of the member than the
// one asked.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "asked/asked_output.h"
#include "asked/output_naming.h"
#include "text/utf8.h"
#include "placement/context_words.h"
#include "placement/fit_values.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "util/join.h"
#include "words/reader_english.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The words of the asked result's meaning, with the letters of the points it names in lower case
// ("a" of "reaction at A").
WordSet result_place_words(const OutputSpec& out) {
  WordSet words = word_set(index_words(out.meaning));
  for (const Token& t : tokenize(out.meaning))
    if (t.kind == TokenKind::Word && t.text.size() == 1 && t.text[0] >= 'A' && t.text[0] <= 'Z') words.insert(t.lower);
  return words;
}

// Whether a text names a part by its noun ("the stress of each segment", "segment lengths").
bool names_a_part_noun(const SegmentWords& segments, const std::string& text) {
  return std::ranges::any_of(tokenize(text), [&](const Token& t) { return t.kind == TokenKind::Word && is_part_noun(segments, t); });
}

// Whether the capability's member is made of parts its inputs describe one by one ("segment lengths").
bool member_in_parts(const SegmentWords& segments, const Procedure& p) {
  return std::ranges::any_of(p.inputs, [&](const InputSpec& in) { return names_a_part_noun(segments, in.meaning); });
}

// Whether the capability's member is made of parts listed one by one ("segment lengths ... (a list)"),
// so that a part may be asked by any of its qualities ("the 50 mm segment", "the thicker part").
bool member_in_listed_parts(const SegmentWords& segments, const Procedure& p) {
  return std::ranges::any_of(
      p.inputs, [&](const InputSpec& in) { return is_list_input(in) && names_a_part_noun(segments, in.meaning); });
}

// Where the asked place names a part by its noun after words or a size of it ("the thicker segment",
// "the 50 mm segment"): the noun's position, or `end`.
std::size_t part_noun_in_place(const ModelWords& words, const std::vector<Token>& t, std::size_t i, std::size_t end) {
  for (std::size_t k = i; k < end; ++k) {
    if (t[k].kind == TokenKind::Word && is_part_noun(words.segments, t[k])) return k;
    const bool qualifier = t[k].kind == TokenKind::Number ||
                           (t[k].kind == TokenKind::Word && !in_word_list(bare_lower(t[k]), CONNECTOR_WORDS) &&
                            !in_word_list(t[k].lower, PLACE_OPENERS));
    if (!qualifier) break;
  }
  return end;
}

// The words a result's meaning says its part by, folded: "smallest" of "(smallest segment)",
// "each" of "stress of each segment".
WordSet part_qualifiers(const SegmentWords& segments, const std::string& meaning) {
  WordSet said;
  const std::vector<Token> t = tokenize(meaning);
  for (std::size_t k = 1; k < t.size(); ++k)
    if (t[k - 1].kind == TokenKind::Word && is_part_noun(segments, t[k])) said.insert(fold_word(t[k - 1].lower));
  return said;
}

// The part each result's meaning names, in output order.
std::vector<int> result_parts(const SegmentWords& segments, const Procedure& p) {
  std::vector<int> parts;
  for (const OutputSpec& o : p.outputs) parts.push_back(part_of_output(segments, o));
  return parts;
}

// The sides of a member the words name ("free", "a" for end A).
unsigned sides_named(const PointWords& points, const WordSet& words) {
  unsigned sides = 0;
  for (const std::string& w : words) sides |= points.side_of(w);
  return sides;
}

// Whether the word is a noun that names an end of a member as a point of it ("end", "support"):
// a word the model lists both as a point's generic name and as an end's noun.
bool is_end_noun(const ModelWords& words, const std::string& w) {
  return words.points.generic.contains(w) && words.ends.nouns.contains(w);
}

// Whether a size word names the larger of two sizes (1), the smaller (-1), or neither (0), by the
// extremes its alike words name ("thicker" is "largest", the word of a maximum).
int larger_or_smaller(const ModelWords& words, const ExtremeWords& extremes, const std::string& word) {
  const auto alike = words.segments.sizes.find(word);
  if (alike == words.segments.sizes.end()) return 0;
  const auto named_in = [&](const std::vector<std::string>& extreme) {
    return std::ranges::any_of(alike->second, [&](const std::string& w) { return std::ranges::find(extreme, w) != extreme.end(); });
  };
  return named_in(extremes.maximum) ? 1 : named_in(extremes.minimum) ? -1 : 0;
}

// The size across each of a member's two parts the question gives (a diameter, a radius or an
// area of "part 1" and "part 2"), in metres or square metres; none where either is not given.
std::optional<std::pair<double, double>> part_sizes_across(const FitState& s) {
  const MeasureWords& measures = s.subject.index.words.measures;
  const Procedure& p = s.subject.procedure;
  std::optional<double> size[2];
  for (std::size_t k = 0; k < p.inputs.size() && k < s.placement.input_segments.size(); ++k) {
    const InputSpec& in = p.inputs[k];
    const int part = s.placement.input_segments[k];
    const std::vector<std::string>& meaning = s.subject.texts.of(p, in).meaning_words;
    const bool across = in.kind == "area" || std::ranges::any_of(meaning, [&](const std::string& w) {
                          return w == measures.diameter || w == measures.radius;
                        });
    const auto placed = s.placement.placed.find(in.symbol);
    if (part < 1 || part > 2 || !across || placed == s.placement.placed.end() || size[part - 1]) continue;
    if (const auto q = written_quantity(placed->second); q && !q->unit_text.empty()) size[part - 1] = q->si();
  }
  if (!size[0] || !size[1]) return std::nullopt;
  return std::pair{*size[0], *size[1]};
}

// "the reaction at the support" of a member whose load may stand anywhere along it: the results
// asked are alike but for the support each is at ("reaction at the left support A", "... right
// support B"), they differ with the load's place, and no word of the question names one.
bool support_untold(const FitState& s, const std::vector<Token>& clause, std::size_t place_end) {
  const Procedure& p = s.subject.procedure;
  if (s.asked.outputs.size() < 2 ||
      std::ranges::none_of(p.inputs, [&](const InputSpec& in) { return is_position_input(s, in); }))
    return false;
  std::vector<WordSet> places;
  for (const std::string& symbol : s.asked.outputs) {
    const OutputSpec* out = find_output(p, symbol);
    if (!out) return false;
    places.push_back(result_place_words(*out));
  }
  WordSet telling, shared;
  for (const WordSet& place : places)
    for (const std::string& w : place) {
      const bool in_all = std::ranges::all_of(places, [&](const WordSet& other) { return other.contains(w); });
      (in_all ? shared : telling).insert(w);
    }
  // each result at a side of its own, and nothing else told apart
  const PointWords& points = s.subject.index.words.points;
  for (const WordSet& place : places)
    if (std::ranges::none_of(place, [&](const std::string& w) { return telling.contains(w) && points.side_of(w) != 0; }))
      return false;
  for (const std::string& w : telling)
    if (points.side_of(w) == 0 && text::count_chars(w) > 1) return false;
  // the asked sentence up to its end ("what torque does end B carry") or the end of the place it asks
  // at; a label is a capital letter, not "a"
  std::size_t from = std::min(place_end, clause.size());
  while (from > 0 && !is_sentence_end(clause[from - 1]) && clause[from - 1].text != ":") --from;
  const auto names_one = [&](const Token& t) {
    if (t.kind != TokenKind::Word) return false;
    if (text::count_chars(t.text) == 1) return t.text[0] >= 'A' && t.text[0] <= 'Z' && telling.contains(t.lower);
    return telling.contains(fold_word(bare_lower(t)));
  };
  return std::none_of(clause.begin() + static_cast<std::ptrdiff_t>(from),
                      clause.begin() + static_cast<std::ptrdiff_t>(std::min(place_end, clause.size())), names_one);
}

}  // namespace

namespace {

// Whether a word of the meaning of one of the capability's list inputs is the folded noun ("disk" of
// "disk masses in kg (a list)").
bool names_listed_items(const FitState& s, const std::string& noun) {
  return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
    if (!is_list_input(in)) return false;
    const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, in).meaning_words;
    return std::ranges::find(meaning, noun) != meaning.end();
  });
}

// "the second disk", "bolt 3": one item of a list the capability takes, named by its place in the
// words at [i, end). The noun of the items, or empty when the words name none.
std::string list_item_named_at(FitState& s, const std::vector<Token>& t, std::size_t i, std::size_t end) {
  if (i + 1 >= end || t[i].kind != TokenKind::Word) return {};
  const VibrationWords& v = s.subject.index.words.vibration;
  const std::string first = bare_lower(t[i]);
  if (t[i + 1].kind == TokenKind::Number) {
    // "bolt 3": a count of one, written alone, neither a value ("disks 20 kg") nor one of a run
    // ("history 0, 100, ...", "member 1-3")
    const double n = t[i + 1].number;
    const bool alone = i + 2 >= t.size() || t[i + 2].kind != TokenKind::Symbol ||
                       (t[i + 2].text != "," && t[i + 2].text != "-" && t[i + 2].text != "/");
    const bool label = n >= 1 && n == std::floor(n) && alone && !unit_written_after(s, i + 1);
    const std::string noun = fold_word(first);
    return label && names_listed_items(s, noun) ? noun : std::string();
  }
  if (t[i + 1].kind != TokenKind::Word || extreme_side(s, first) != 0) return {};
  const bool ordinal = v.last_mode.contains(first) || std::ranges::any_of(v.mode_order, [&](const WordSet& place) {
    return place.contains(first);
  });
  const std::string noun = fold_word(bare_lower(t[i + 1]));
  return ordinal && names_listed_items(s, noun) ? noun : std::string();
}

// Whether the result is given for each item ("static deflection at each disk") or is the items' own
// ("member forces in kN in the order given", "largest resultant bolt force").
bool given_for_items(const FitState& s, const OutputSpec& out, const std::string& noun) {
  const std::vector<Token>& meaning = s.subject.texts.of(s.subject.procedure, out).meaning;
  return std::ranges::any_of(meaning, [&](const Token& w) {
    return w.lower == ALL_OF_WORDS.back() || (w.kind == TokenKind::Word && fold_word(bare_lower(w)) == noun);
  });
}

}  // namespace

void name_parts_by_size(FitState& s) {
  const ModelWords& words = s.subject.index.words;
  if (words.segments.sizes.empty()) return;
  std::vector<Token>& t = s.asked.words;
  std::optional<std::optional<std::pair<double, double>>> sizes;  // read once a size word asks a part
  bool named = false;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].kind != TokenKind::Word || !is_part_noun(words.segments, t[i + 1])) continue;
    const int larger = larger_or_smaller(words, s.subject.index.value_terms.extremes, fold_word(bare_lower(t[i])));
    if (larger == 0) continue;
    if (!sizes) sizes = part_sizes_across(s);
    if (!*sizes || (*sizes)->first == (*sizes)->second) return;
    const int part = ((*sizes)->second > (*sizes)->first) == (larger > 0) ? 2 : 1;
    // "the thicker section" is read as "section 2"
    t[i] = t[i + 1];
    t[i + 1] = Token{std::to_string(part), std::to_string(part), static_cast<double>(part), true, TokenKind::Number};
    named = true;
  }
  if (!named) return;
  // where the question asks is read again from the words that now name the part
  s.asked.may_ask.reset();
  s.asked.clause.reset();
  asked_clause(s);
}

void check_asked_member_place(FitState& s) {
  const std::optional<std::string>& asked = s.reading.target ? s.reading.target : s.asked.leading_output;
  const OutputSpec* out = asked ? find_output(s.subject.procedure, *asked) : nullptr;
  if (!out) return;
  const ModelWords& words = s.subject.index.words;
  // "the maximum shear stress" of the results of two parts, asked at no place: the first part's is
  // not the largest
  const std::vector<Token>& t = asked_clause(s);
  // the first words of the place the asked result is said to be at: "the far end" of "... at the
  // far end?", not "both ends" of "... of a strut hinged at both ends"
  const std::pair<std::size_t, std::size_t> place = asked_clause_place(s);
  const auto no_part_said = [&] {
    if (s.asked.outputs.size() >= 2 && std::ranges::find(s.asked.outputs, *asked) != s.asked.outputs.end() &&
        (each_of_another_part(words.segments, s.subject.procedure, s.asked.outputs) ||
         (!asked_in_plural(words, t) && support_untold(s, t, std::max(place.second, find_question_verb(t).second)))))
      s.reading.problems.push_back(several_results_not_told(s.asked.outputs));
  };
  std::size_t i = place.first;
  const std::size_t end = place.second;
  const auto skip_stop_words = [&] {
    while (i < end && t[i].kind == TokenKind::Word && is_stop_word(fold_word(bare_lower(t[i])))) ++i;
  };
  skip_stop_words();
  if (i >= end) return no_part_said();
  const WordSet own = result_place_words(*out);
  // "angle of twist of the second segment": the rest of the result's own name comes before its place
  while (i + 1 < end && t[i].kind == TokenKind::Word && has_word_form(words, own, fold_word(bare_lower(t[i]))) &&
         in_word_list(t[i + 1].lower, PLACE_OPENERS)) {
    i += 2;
    skip_stop_words();
  }
  if (i >= end) return no_part_said();
  // the parts the results' meanings name, read only once the asked words name a part or an end
  std::optional<std::vector<int>> named_parts;
  const auto parts_named = [&]() -> const std::vector<int>& {
    if (!named_parts) named_parts = result_parts(words.segments, s.subject.procedure);
    return *named_parts;
  };
  const auto any_part_named = [&] { return std::ranges::any_of(parts_named(), [](int part) { return part != 0; }); };
  // the asked words as the question writes them, with the sizes the clause holds blanked ("50 mm")
  const auto as_written = [&](std::size_t first, std::size_t last) {
    const std::size_t at = s.asked.span.first;
    if (at + last > s.subject.tokens.size()) return text_of(t, first, last);
    return text_of(s.subject.tokens, at + first, at + last);
  };
  const auto refuse = [&](std::size_t first, std::size_t last, const std::string& word, const std::string& what) {
    s.reading.problems.push_back("the asked '" + as_written(first, last) + "': '" + word + "' names no " + what +
                                 " of a result of this capability");
  };
  const auto elsewhere = [&](std::size_t first, std::size_t last) {
    s.reading.problems.push_back("the asked '" + as_written(first, last) + "' is not where " + out->symbol + " (" +
                                 out->meaning + ") is");
  };
  if (const PartNamed named = part_named_at(words.segments, t, i); named.part != 0) {
    // "segment 3" of a member in two parts; "the right part" read as a result of the left one
    const int own_part = parts_named()[static_cast<std::size_t>(out - s.subject.procedure.outputs.data())];
    // "the elongation of the first segment" when the result is the whole bar's: no part's value
    if (!any_part_named() && member_in_parts(words.segments, s.subject.procedure) &&
        !names_a_part_noun(words.segments, out->meaning))
      elsewhere(i, i + named.length);
    if (!any_part_named() || own_part == 0 || named.part == own_part) return;
    if (std::ranges::find(parts_named(), named.part) != parts_named().end())
      elsewhere(i, i + named.length);
    else
      refuse(i, i + named.length, t[i + 1].kind == TokenKind::Number ? t[i + 1].text : t[i].text,
             words.segments.meaning_noun);
    return;
  }
  if (member_in_listed_parts(words.segments, s.subject.procedure) && !any_part_named())
    if (const std::size_t noun = part_noun_in_place(words, t, i, end); noun < end && noun > i) {
      // a part asked by its qualities: only a result given for each part, or for the part its own
      // words name ("largest shear stress (smallest segment)"), is that part's
      const WordSet said = part_qualifiers(words.segments, out->meaning);
      const auto names_that_part = [&](const Token& w) {
        if (w.kind != TokenKind::Word) return false;
        const std::string f = fold_word(bare_lower(w));
        if (is_stop_word(w.lower) || has_word_form(words, said, f)) return true;
        const auto alike = words.segments.sizes.find(f);
        return alike != words.segments.sizes.end() &&
               std::ranges::any_of(alike->second, [&](const std::string& a) { return said.contains(a); });
      };
      const bool each_part =
          std::ranges::any_of(said, [](const std::string& w) { return in_word_list(w, ALL_OF_WORDS); });
      const auto from = t.begin() + static_cast<std::ptrdiff_t>(i), to = t.begin() + static_cast<std::ptrdiff_t>(noun);
      const bool that_part = !said.empty() && std::all_of(from, to, names_that_part);
      if (!each_part && !that_part) elsewhere(i, noun + 1);
      return;
    }
  // "the critical speed of the second disk" of a result of every disk together
  if (const std::string item = list_item_named_at(s, t, i, end); !item.empty() && !given_for_items(s, *out, item)) {
    elsewhere(i, i + 2);
    return;
  }
  // a word and the noun of a part or an end after it: "the middle part", "the far end"
  if (i + 1 >= end || t[i].kind != TokenKind::Word || t[i + 1].kind != TokenKind::Word) return no_part_said();
  const std::string noun = fold_word(bare_lower(t[i + 1]));
  const bool part_noun = is_part_noun(words.segments, t[i + 1]) && any_part_named();
  if (!part_noun && !is_end_noun(words, noun)) return no_part_said();
  const std::string qualifier = fold_word(bare_lower(t[i]));
  if (has_word_form(words, own, qualifier)) return no_part_said();  // "the loaded section" of its rotation
  // "fixed at both ends", "on simple supports": the words say how the member is held, not where
  // the result is asked
  const bool both = in_word_list(t[i].lower, ALL_OF_WORDS) &&
                    (words.ends.both_noun.contains(noun) || words.ends.both_noun.contains(t[i + 1].lower));
  const std::string& noun_written = t[i + 1].lower;
  const bool named_member = std::ranges::any_of(words.ends.names, [&](const auto& name) {
    return name.first.size() == 2 && name.first[0] == qualifier && (name.first[1] == noun || name.first[1] == noun_written);
  });
  if (!part_noun && (both || named_member || end_condition(words.ends, qualifier) != 0 ||
                     end_condition(words.ends, without_char(qualifier, '-')) != 0))
    return no_part_said();
  // "the far end B": the label after the noun names the point; "the middle support": a support in
  // the middle of a member, which the reading of points judges
  const bool labelled = i + 2 < end && t[i + 2].kind == TokenKind::Word && t[i + 2].text.size() == 1 &&
                        t[i + 2].text[0] >= 'A' && t[i + 2].text[0] <= 'Z';
  if (labelled || (!part_noun && (words.points.middle.contains(qualifier) || words.points.centre.contains(qualifier))))
    return no_part_said();
  // "built-in" as "builtin", "right-hand" as "right"
  unsigned sides = words.points.side_of(qualifier) | words.points.side_of(without_char(qualifier, '-'));
  if (const std::vector<std::string_view> pieces = split_pieces(qualifier, '-'); !pieces.empty())
    sides |= words.points.side_of(pieces.front());
  if (!part_noun && sides != 0) {
    // "the fixed end" of a result at the free end: the side opposite the one the result is at
    const unsigned own_sides = sides_named(words.points, own);
    if ((sides & own_sides) == 0 && (sides & words.points.opposite_of(own_sides)) != 0) return elsewhere(i, i + 2);
    return no_part_said();
  }
  refuse(i, i + 2, t[i].text, part_noun ? words.segments.meaning_noun : noun);
}

}  // namespace mk::ask
