#include "placement/value_gate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "asked/wanted_unit.h"
#include "num/spelled_number.h"
#include "phrases/measure_words.h"
#include "phrases/value_phrases.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "placement/free_numbers.h"
#include "placement/positions.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "tokens/token.h"
#include "units/unit.h"
#include "units/unit_names.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The folded words of an input's meaning with its remarks: "point load (downward)".
std::vector<std::string> words_of_whole_meaning(const InputSpec& in) {
  std::vector<std::string> words;
  for (const Token& t : tokenize(in.meaning))
    if (t.kind == TokenKind::Word) words.push_back(fold_word(bare_lower(t)));
  return words;
}

// The words of the quantity the phrase names were judged against the input already (agreement).
bool names_the_quantity(const ValuePhrase& phrase, std::size_t token) {
  return !phrase.quantities.empty() && token >= phrase.first && token <= phrase.last;
}

// A word as written, with the prime written right after it ("Se'").
std::string written_with_prime(const std::vector<Token>& tokens, std::size_t token) {
  std::string written = tokens[token].text;
  if (token + 1 < tokens.size() && tokens[token + 1].kind == TokenKind::Symbol && !tokens[token + 1].space_before &&
      (tokens[token + 1].text == "'" || tokens[token + 1].text == "\u2032"))
    written += tokens[token + 1].text;
  return written;
}

// "50 x 100 mm": the times sign written as a letter.
bool is_times_sign(const std::string& word) { return word == "x"; }

// "M20": a thread's name, which sizes the bolt the value is of.
bool is_thread_name(const ModelWords& words, const std::string& word) {
  const std::string prefix = text::to_lower(words.threads.prefix);
  return !prefix.empty() && word.size() > prefix.size() && word.starts_with(prefix) &&
         text::is_ascii_digit(word[prefix.size()]);
}

bool is_one_of(const std::vector<std::string>& list, const std::string& word) {
  return std::ranges::find(list, word) != list.end();
}

// Words that say how a whole is shared among parts ("shared equally", "altogether"): the reader of
// shared wholes judges them.
bool says_sharing(const SharedWords& shared, const std::string& word) {
  return is_one_of(shared.words, word) || is_one_of(shared.equally, word) || is_one_of(shared.whole, word) ||
         is_one_of(shared.between, word) || is_one_of(shared.per_part, word) || is_one_of(shared.together, word);
}

// Words that say a value is a maximum, a minimum or one end of a cycle: the reader of extremes
// judges them.
bool says_extreme(const ExtremeWords& extremes, const std::string& word) {
  return is_one_of(extremes.maximum, word) || is_one_of(extremes.minimum, word) || is_one_of(extremes.cycling, word);
}

// "tension" of a normal stress, "compressive" of a mean stress: a sign word of an input whose sign
// the usual convention fixes.
bool says_sign_of(const ExtremeWords& extremes, const std::string& word, const InputSpec& in, const WordSet& own) {
  if (!is_one_of(extremes.negative, word) && !is_one_of(extremes.positive, word)) return false;
  if (!is_one_of(extremes.signed_kinds, in.kind)) return false;
  return std::ranges::any_of(extremes.signed_words, [&](const std::string& w) { return own.contains(w); });
}

// "preloaded" of a preload, "transmits" of the power transmitted: one word the other's stem.
bool shares_stem(const WordSet& own, const std::string& word) {
  constexpr std::size_t kStemChars = 5;
  for (const std::string& w : own) {
    const std::string& shorter = w.size() < word.size() ? w : word;
    const std::string& longer = w.size() < word.size() ? word : w;
    if (shorter.size() >= kStemChars && longer.starts_with(shorter)) return true;
  }
  return false;
}

// Whether the word is one of a phrase of the quantities.
bool in_phrases_of(const ValueTerms& terms, const std::vector<std::size_t>& quantities, const std::string& word) {
  for (std::size_t q : quantities)
    for (const WordRun& phrase : terms.quantities[q].phrases)
      if (is_one_of(phrase, word)) return true;
  return false;
}

}  // namespace

bool stands_for_input(const FitState& s, const std::string& word, const InputSpec& in, const WordSet& own) {
  for (const std::vector<std::string>& row : s.subject.index.words.stand_for)
    if (row[0] == in.kind && own.contains(row[1]) && std::find(row.begin() + 2, row.end(), word) != row.end())
      return true;
  return in_phrases_of(s.subject.index.value_terms, quantities_of(s, in), word);
}

namespace {

// "σx of 90 MPa", "μ 0.1": a symbol or a letter written for the input.
bool written_for_input(const FitState& s, const Token& t, const InputSpec& in, const WordSet& own) {
  const std::string symbol = text::to_lower(in.symbol);
  if (is_one_of(greek_symbol_spellings(t.text), symbol)) return true;
  for (const Abbreviation& letter : s.subject.index.words.stated_symbols)
    if (letter.written == t.text &&
        std::ranges::any_of(letter.words, [&](const std::string& w) { return own.contains(fold_word(w)); }))
      return true;
  return false;
}

// "hot-rolled" of a surface finish: a word of a choice one of the capability's inputs takes, which
// the choice reader judges.
bool names_a_choice(const Procedure& p, const std::string& word) {
  for (const InputSpec& in : p.inputs)
    for (const std::string& choice : in.choices)
      for (const std::string& piece : piece_words(text::to_lower(choice)))
        if (fold_word(piece) == word) return true;
  return false;
}

// "counter" of "counter clockwise": a word of the senses an angle turns in, which the reader of
// turning senses judges.
bool says_sense(const TurningSenses& senses, const std::string& word) {
  constexpr std::size_t kPartChars = 5;
  for (const std::vector<std::string>* side : {&senses.one, &senses.other})
    for (const std::string& sense : *side)
      if (sense == word || (word.size() >= kPartChars && (sense.starts_with(word) || sense.ends_with(word))))
        return true;
  return false;
}

// Whether the word says nothing of which quantity a value is, of the input `in` or of any input
// (none): a word of the capability's name or of the parts its inputs are said of, of the asked
// result, a word the model lists as saying nothing, or one another reader judges (where, how a load
// lies, an extreme, a sense, a choice, and but of a plain count, how a whole is shared).
// A plain count ("number of active coils"): no reader shares it out among parts, so a word of a
// whole ("12 total coils") says another count than its own.
bool is_plain_count(const FitState& s, const InputSpec& in) {
  return is_number_input(in) && !dimension_of(s, in) && !stated_unit(in);
}

// "hub bore 100 mm" of the bore of a hollow shaft: a fitted part of the capability the input is not of.
bool another_part_of_the_capability(const FitState& s, const std::string& word, const InputSpec* in) {
  const FitWords& fits = s.subject.index.words.fits;
  if (!in || !(fits.inside.contains(word) || fits.outside.contains(word)) ||
      !s.subject.texts.part_nouns.contains(word) || input_words(s, *in).contains(word))
    return false;
  const std::vector<std::string>& own = parts_of(s, *in);
  return !own.empty() && !has_folded(own, word);
}

// "bearing strength of the plate 400 MPa" of a capability none of whose inputs and results is at a
// point: a point's word right before the input's own noun then says nothing of where the value is,
// and names another quantity.
bool qualifies_with_a_point_it_lacks(const FitState& s, const WordPiece& piece, const WordSet& own) {
  const PointWords& pw = s.subject.index.words.points;
  const std::vector<Token>& t = s.subject.tokens;
  if (!pw.generic.contains(piece.word) || piece.token + 1 >= t.size() || t[piece.token + 1].kind != TokenKind::Word ||
      !own.contains(fold_word(bare_lower(t[piece.token + 1]))))
    return false;
  const auto names_a_point = [&](const std::vector<std::string>& meaning) {
    return std::ranges::any_of(meaning, [&](const std::string& w) {
      return pw.generic.contains(w) || pw.heads.contains(w) || pw.side_of(w) != 0;
    });
  };
  const CapabilityTexts& texts = s.subject.texts;
  return std::ranges::none_of(texts.inputs, [&](const InputTexts& in) { return names_a_point(in.meaning_words); }) &&
         std::ranges::none_of(texts.outputs, [&](const OutputTexts& out) { return names_a_point(out.meaning_words); });
}

// "40 MPa hydraulic pressure" of the Young's modulus of a fit whose name says "interface pressure":
// a word of the capability's name that is the noun of one of its results of the input's dimension
// names that result, not the input.
bool names_a_result_of_its_kind(const FitState& s, const std::string& word, const InputSpec& in) {
  if (!s.subject.texts.name_word_set.contains(word) || input_words(s, in).contains(word)) return false;
  const Dimension* dim = dimension_of(s, in);
  if (!dim || is_dimensionless(*dim)) return false;
  const Procedure& p = s.subject.procedure;
  return std::ranges::any_of(p.outputs, [&](const OutputSpec& out) {
    const std::vector<std::string>& head = s.subject.texts.of(p, out).head;
    return !head.empty() && head.back() == word && output_dimension(s.subject.model, out) == *dim;
  });
}

// Whether the word is one of those a turning part's points are written with ("dead" of "top dead
// centre").
bool names_a_turning_point(const TurningWords& turning, const std::string& word) {
  return std::ranges::any_of(turning.points, [&](const TurningPoint& point) {
    return std::ranges::any_of(point.words, [&](const std::vector<std::string>& written) { return has_folded(written, word); });
  });
}

// Whether the capability takes a load that lies along its member, at a point or along a length: the
// reader of how loads lie then judges "partly" and the parts a load covers; of a vessel's pressure
// "partial pressure of hydrogen" names another quantity.
bool takes_a_member_load(const FitState& s) {
  if (const std::vector<LoadKind>* loads = s.subject.input_loads)
    if (std::ranges::any_of(*loads, [](LoadKind k) { return k != LoadKind::Unsaid; })) return true;
  return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
    const Dimension* dim = dimension_of(s, in);
    return dim && *dim == kForcePerLengthDimension;
  });
}

// `asked_nouns`: whether the words of the asked result say nothing of the value ("the hoop stress in a
// cylinder of 500 mm radius").
bool says_nothing_of_word(const FitState& s, const std::string& word, const InputSpec* in, bool asked_nouns = true) {
  const ModelWords& words = s.subject.index.words;
  if (another_part_of_the_capability(s, word, in)) return false;
  if (in && names_a_result_of_its_kind(s, word, *in)) return false;
  if (s.subject.texts.name_word_set.contains(word) || s.subject.texts.part_nouns.contains(word) ||
      (asked_nouns && s.asked.noun_words.contains(word)))
    return true;
  if (receiving_part_of_no_fit(s, word)) return false;
  // "critical damping coefficient 1550 N*s/m" of the damping coefficient, where a result is the critical
  // damping: a word the model takes as saying nothing names here another quantity of the capability
  if (in && words.neutral.contains(word) && !input_words(s, *in).contains(word) &&
      std::ranges::any_of(s.subject.texts.outputs, [&](const OutputTexts& out) { return has_folded(out.head, word); }))
    return false;
  if (words.neutral.contains(word) || words.verbs.contains(word) || is_times_sign(word) ||
      num::starts_with_number_word(word) || is_thread_name(words, word))
    return true;
  const ValueTerms& terms = s.subject.index.value_terms;
  // "2 dead coils": a word of a turning part's dead centre says nothing of a plain count
  const bool placed_by_its_words =
      words.placing.contains(word) && !(in && is_plain_count(s, *in) && names_a_turning_point(words.turning, word)) &&
      !(words.loads.partial.contains(word) && !takes_a_member_load(s));
  if (placed_by_its_words || says_extreme(terms.extremes, word) || names_a_choice(s.subject.procedure, word))
    return true;
  return !(in && is_plain_count(s, *in)) && says_sharing(terms.shared, word);
}

// A word the model names alike with one that says nothing ("cylindrical" of the shape "cylinder",
// "piston" of the slider) says nothing either; "contact" of "interface" names a quantity still.
bool says_nothing_of_quantity(const FitState& s, const std::string& word, const InputSpec* in, bool asked_nouns = true) {
  if (says_nothing_of_word(s, word, in, asked_nouns)) return true;
  const auto same = s.subject.index.words.same.find(word);
  return same != s.subject.index.words.same.end() && std::ranges::any_of(same->second, [&](const std::string& w) {
           return says_nothing_of_word(s, w, in, asked_nouns);
         });
}

// "max", "minor": a word of an extreme, or one the model names alike with one.
bool names_an_extreme(const FitState& s, const std::string& word) { return extreme_side(s, word) != 0; }

// "the 500 mm portion": a lengthwise part of a member right after a value, which measures it along
// its length.
bool measures_a_lengthwise_part(const FitState& s, const WordPiece& piece) {
  return piece.token > 0 && ends_a_value(s.subject.tokens, piece.token - 1) &&
         names_lengthwise_part(s.subject.index.words, piece.word);
}

// Whether the input's words name a length along a member ("length", "span").
bool is_length_along(const FitState& s, const WordSet& own) {
  return std::ranges::any_of(s.subject.index.words.points.span_nouns, [&](const std::string& noun) { return own.contains(noun); });
}

// "root diameter 10.1 mm", "minor diameter 10.1 mm", "head diameter 18 mm": a word of a point, of an
// end or of an extreme right before a size's noun names another size of the part than the input's,
// not where the value is.
bool names_a_size_at_a_point(const FitState& s, const WordPiece& piece, const WordSet& own) {
  const ModelWords& words = s.subject.index.words;
  if (!(words.points.sides.contains(piece.word) || words.ends.nouns.contains(piece.word) ||
        names_an_extreme(s, piece.word)) ||
      has_word_form(words, own, piece.word))
    return false;
  std::size_t next = piece.token + 1;
  if (next < s.subject.tokens.size() && s.subject.tokens[next].text == ")") ++next;  // "minor (root) diameter"
  if (next >= s.subject.tokens.size() || s.subject.tokens[next].kind != TokenKind::Word) return false;
  const std::string noun = fold_word(bare_lower(s.subject.tokens[next]));
  return noun == words.measures.diameter || noun == words.measures.radius;
}

// "SS beam", "UTS": an abbreviation the model lists whose words are all the input's or the
// capability's name's.
bool abbreviates_own_words(const FitState& s, const std::string& word, const WordSet& own) {
  const ModelWords& words = s.subject.index.words;
  return std::ranges::any_of(words.abbreviations, [&](const Abbreviation& a) {
    return (a.written == word || fold_word(a.written) == word) &&
           std::ranges::all_of(a.words, [&](const std::string& w) {
             return has_word_form(words, own, fold_word(w)) ||
                    has_word_form(words, s.subject.texts.name_word_set, fold_word(w));
           });
  });
}

// "inner diameter 100 mm" for an outer radius: the inner size of a body is never its outer one (an
// outer size for an inner input is read with the wall taken off).
bool inner_for_outer(const MeasureWords& m, const std::string& word, const WordSet& own) {
  const auto any_of = [&](const WordSet& side) {
    return std::ranges::any_of(own, [&](const std::string& w) { return side.contains(w); });
  };
  return m.inner.contains(word) && any_of(m.outer) && !any_of(m.inner) && !any_of(m.hollow);
}

// "the outside is atmospheric, 0.1 MPa" of an internal pressure: a side of the body that the input's
// own words say the other of. A size is left to the readers of sides and walls, which convert it.
// "the water presses 0.5 MPa on its outside" of a Young's modulus: a side said of a value per area
// whose input names no side is a pressure on that side, not the input.
bool other_side_than_own(const FitState& s, const InputSpec& in, const std::string& word, const WordSet& own) {
  const MeasureWords& m = s.subject.index.words.measures;
  const Dimension* dim = dimension_of(s, in);
  const int side = m.side_named(word);
  if (side == 0 || (dim && *dim == kLengthDimension)) return false;
  if (std::ranges::any_of(own, [&](const std::string& w) { return m.side_named(w) == side; })) return false;
  return (dim && *dim == kPressureDimension) ||
         std::ranges::any_of(own, [&](const std::string& w) { return m.side_named(w) == -side; });
}

// "back to 20 MPa", "counter clockwise": a word that says where a cycle goes on to or part of the
// sense a value turns in, which the readers of extremes and turning senses judge. Right before the
// quantity's own noun it qualifies the noun instead ("back pressure", "counter pressure").
bool says_onward_or_sense(const ValueTerms& terms, const std::string& word) {
  return is_one_of(terms.extremes.onward, word) || says_sense(terms.senses, word);
}

bool qualifies_own_noun(const FitState& s, const WordPiece& piece, const WordSet& own) {
  const std::size_t next = piece.token + 1;
  if (next >= s.subject.tokens.size() || s.subject.tokens[next].kind != TokenKind::Word) return false;
  const std::string noun = fold_word(bare_lower(s.subject.tokens[next]));
  return has_word_form(s.subject.index.words, own, noun) && !says_onward_or_sense(s.subject.index.value_terms, noun);
}

// "outer diameter 32 mm" for a screw's lead: a word of a round part's size (diameter, radius) said of
// a length whose meaning names neither is a size of another measure.
bool round_size_of_another_measure(const MeasureWords& m, const std::string& word, const WordSet& own) {
  if (!m.names_diameter(word) && !m.names_radius(word)) return false;
  // "outside 100 mm" of a box's outer width: a side's word is a diameter only of a round part
  const int side = m.side_named(word);
  if (side != 0 && std::ranges::any_of(own, [&](const std::string& w) { return m.side_named(w) == side; })) return false;
  return !std::ranges::any_of(own, [&](const std::string& w) { return m.names_diameter(w) || m.names_radius(w); });
}

// "the hub is 50 mm long" for the hub's outer radius: a measure word of a length, a width or a depth
// ("long", "wide") said of a round part's size names another measure than its diameter or radius.
bool another_measure_of_round_size(const MeasureWords& m, const std::string& word, const WordSet& own) {
  const auto nouns = m.nouns_of.find(word);
  if (nouns == m.nouns_of.end() || m.names_diameter(word) || m.names_radius(word)) return false;
  const auto round_or_side = [&](const std::string& noun) {
    return noun == m.diameter || noun == m.radius || m.outer.contains(noun) || m.inner.contains(noun);
  };
  if (std::ranges::any_of(nouns->second, round_or_side)) return false;
  return std::ranges::any_of(own, [&](const std::string& w) { return m.names_diameter(w) || m.names_radius(w); }) &&
         std::ranges::none_of(nouns->second, [&](const std::string& noun) { return own.contains(noun); });
}

// "the maximum in-plane shear stress is 50 MPa" of a plane stress: an extreme the input's meaning does
// not say, said of a result of the capability that is that extreme, names the result, not the input.
// Whether the word, in one of its forms, is a word of one of the capability's results.
bool word_of_a_result(const FitState& s, const std::string& word) {
  return std::ranges::any_of(s.subject.procedure.outputs, [&](const OutputSpec& out) {
    return has_word_form(s.subject.index.words, s.subject.texts.of(s.subject.procedure, out).words, word);
  });
}

bool names_an_extreme_result(const FitState& s, const std::string& word) {
  return names_an_extreme(s, word) && !s.asked.noun_words.contains(word) && word_of_a_result(s, word);
}

// "an overall length of 6.4 m" of a beam's span: a whole said of a length is the whole member's,
// which is the input only where the word it qualifies is of the input's own meaning ("the total
// span", "the overall length" of a length).
bool whole_of_another_length(const FitState& s, const WordPiece& piece, const InputSpec& in) {
  if (!is_one_of(s.subject.index.value_terms.shared.whole, piece.word)) return false;
  const Dimension* dim = dimension_of(s, in);
  if (!dim || *dim != kLengthDimension) return false;
  const auto& tokens = s.subject.tokens;
  // "total height", and "180 mm deep overall": the whole word's length is named after it, or when it
  // closes the phrase, right before it
  std::size_t named = piece.token + 1;
  if (named >= tokens.size() || tokens[named].kind != TokenKind::Word) {
    if (piece.token == 0) return true;
    named = piece.token - 1;
  }
  if (tokens[named].kind != TokenKind::Word) return true;
  const std::string noun = fold_word(bare_lower(tokens[named]));
  const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, in).meaning_words;
  // "deep" of an overall depth: a measure word whose own noun is one of the meaning's is its own ("long"
  // names a length, which is no span)
  const auto measured = s.subject.index.words.measures.nouns_of.find(noun);
  if (measured != s.subject.index.words.measures.nouns_of.end() && !measured->second.empty() &&
      is_one_of(meaning, measured->second.front()))
    return false;
  const PointWords& points = s.subject.index.words.points;
  const bool a_length = s.subject.index.words.sizing.contains(noun) || points.span_nouns.contains(noun);
  // "total height" of an overall depth: a noun that stands for the meaning's is its own
  return a_length && !is_one_of(meaning, noun) &&
         !stands_for_input(s, noun, in, input_words(s, in));
}

// "about the strong axis" of the least second moment of area: an extreme the input's meaning says the
// opposite of.
bool opposite_extreme(const FitState& s, const std::string& word, const WordSet& own) {
  const int side = extreme_side(s, word);
  return side != 0 && std::ranges::any_of(own, [&](const std::string& w) { return extreme_side(s, w) == -side; });
}

// "shaft load 3 kN" of a belt's tension: a part's noun right before a noun of a force ("load") names
// the load that part bears, another than the input's unless the part is the input's or the capability's.
bool load_of_another_part(const FitState& s, const WordPiece& piece, const WordSet& own) {
  const ModelWords& words = s.subject.index.words;
  const auto names_a_force = [&](const Token& t) {
    const std::string noun = fold_word(bare_lower(t));
    return std::ranges::any_of(words.asked.kind_nouns, [&](const auto& kind) { return has_folded(kind.second, noun); });
  };
  // "shaft load", "shaft bearing load": the force's noun ends the compound the part's noun opens
  constexpr std::size_t kLongestCompound = 3;
  bool of_a_force = false;
  for (std::size_t next = piece.token + 1;
       next < s.subject.tokens.size() && next <= piece.token + kLongestCompound &&
       s.subject.tokens[next].kind == TokenKind::Word && !is_stop_word(s.subject.tokens[next].lower) &&
       !in_word_list(s.subject.tokens[next].lower, CONNECTOR_WORDS);
       ++next)
    if (names_a_force(s.subject.tokens[next])) {
      of_a_force = true;
      break;
    }
  if (!of_a_force) return false;
  // a part, or a point no text of the capability names ("bearing load" of a belt's tension)
  const std::string& word = piece.word;
  const bool a_part = words.fits.inside.contains(word) || words.fits.outside.contains(word) ||
                      std::ranges::any_of(s.subject.index.value_terms.part_sizes,
                                          [&](const PartSizes& sizes) { return has_folded(sizes.nouns, word); }) ||
                      (words.points.generic.contains(word) && !s.subject.texts.complement_words.contains(word));
  return a_part && !has_word_form(words, own, word) && !s.subject.texts.name_word_set.contains(word) &&
         !s.subject.texts.part_nouns.contains(word);
}

// "half-span 2.5 m" of the span: a part's word right before a word of the input's names that part of it.
bool part_of_own_quantity(const FitState& s, const WordPiece& piece, const WordSet& own) {
  const ModelWords& words = s.subject.index.words;
  // "deflection at quarter span of a beam, 6 m span": a part the question asks the result at is the asked one's
  if (!words.loads.part.contains(piece.word) || has_word_form(words, own, piece.word) ||
      s.asked.noun_words.contains(piece.word))
    return false;
  const std::vector<WordPiece> after = word_pieces(s.subject.tokens, piece.token, piece.token + 2);
  const auto next = std::ranges::find_if(after, [&](const WordPiece& p) {
    return p.token > piece.token || (p.token == piece.token && p.word != piece.word);
  });
  return next != after.end() && has_word_form(words, own, next->word);
}

// "a beam fixed at A and propped at B spans 6 m": a point's capital letter after the word that
// places it names where the member is held, not which quantity the value is.
bool point_label_placed(const FitState& s, const WordPiece& piece) {
  const std::vector<Token>& t = s.subject.tokens;
  const Token& letter = t[piece.token];
  if (!is_label(letter) || piece.token == 0) return false;
  const std::string& before = t[piece.token - 1].lower;
  return before == "at" || s.subject.index.words.points.generic.contains(before);
}

// "a 400 N horizontal force", "8 kN acting horizontally" of a weight or of a load acting downward: an
// axis said right before a load's noun, or right after a word of how a load acts, is the way the value
// acts, which the input's meaning must say.
bool acts_along_another_axis(const FitState& s, const WordPiece& piece, const InputSpec& in) {
  const ModelWords& words = s.subject.index.words;
  const std::vector<Token>& t = s.subject.tokens;
  const unsigned axis = words.points.side_of(piece.word) & words.points.axes;
  const auto acting_word = [&](std::size_t k) {
    return k < t.size() && t[k].kind == TokenKind::Word && words.plane.fillers.contains(fold_word(bare_lower(t[k])));
  };
  // "acting vertically 150 mm to the right" says how a load acts, not which way a distance runs
  const Dimension* dim = dimension_of(s, in);
  const bool a_load = dim && (*dim == kForceDimension || *dim == kForcePerLengthDimension);
  // "load 20 kN horizontal at 200 mm ...": an axis written right after a load's unit is the way it acts
  const bool after_a_load = a_load && piece.token > 0 && ends_a_value(t, piece.token - 1);
  if (axis == 0 ||
      !(acting_word(piece.token + 1) || (a_load && piece.token > 0 && acting_word(piece.token - 1)) || after_a_load))
    return false;
  // "x component of the force": a component along a line named by its letter, which the readers of
  // directions judge
  const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, in).meaning_words;
  const auto names_a_line_by_letter = [&](const WordSet& line) {
    return std::ranges::any_of(meaning, [&](const std::string& w) {
      return line.contains(w) && (words.points.side_of(w) & words.points.axes) == 0;
    });
  };
  if (std::ranges::any_of(words.points.axis_lines, names_a_line_by_letter)) return false;
  return (axis_of_meaning(s, in) & axis) == 0;
}

// "a 3 kN upward force", "1.8 kN/m acting upward" of a load whose meaning says it acts downward: a
// load said to act the opposite way is not the input's.
bool acts_the_opposite_way(const FitState& s, const std::string& word, const InputSpec& in) {
  const ModelWords& words = s.subject.index.words;
  const std::optional<double> said = one_word_sense(words, word);
  if (!said) return false;
  constexpr double kHalfTurn = 180.0, kTurn = 360.0;
  for (const std::string& w : words_of_whole_meaning(in))
    if (const std::optional<double> own = one_word_sense(words, w)) return std::fmod(*said - *own + kTurn, kTurn) == kHalfTurn;
  return false;
}

// "E = 205 GPa (hub)" of a modulus of both parts: a value said of one of the capability's parts is no
// value of an input its meaning says is of both.
bool one_part_of_both(const FitState& s, const std::string& word, const InputSpec& in) {
  if (!s.subject.texts.part_nouns.contains(word)) return false;
  return std::ranges::any_of(tokenize(in.meaning), [](const Token& t) { return t.lower == BOTH_WORDS.front(); });
}

// "Belt wrapped 180 deg round a drum" of a V-belt's groove angle: a verb that stands for a word of
// another input's meaning ("wrapped" of the angle of wrap), and not of this one's, says the value is
// that input's, where that input is of the value's dimension ("a 6 kN load applied 0.5 m from the
// wall": "applied" of the load says where the load is, not that 0.5 m is one).
bool verb_of_another_input(const FitState& s, const std::string& word, const InputSpec& in, const WordSet& own) {
  if (!s.subject.index.words.verbs.contains(word) || stands_for_input(s, word, in, own)) return false;
  const Dimension* dim = dimension_of(s, in);
  return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& other) {
    const Dimension* other_dim = dimension_of(s, other);
    return &other != &in && (!dim || !other_dim || *dim == *other_dim) &&
           stands_for_input(s, word, other, input_words(s, other));
  });
}

// "working load 20 kN" of a bolt's preload: a word of one case of a quantity (working, proof, initial
// ...) said of a value whose input is of another case, which its own words or their stand-ins name
// ("initial" of the preload), is the quantity in that other case.
bool of_another_case(const FitState& s, const WordPiece& piece, const InputSpec& in, const WordSet& own) {
  const std::string& word = piece.word;
  const WordSet& cases = s.subject.index.words.asked.other_quantities;
  if (!cases.contains(word) || stands_for_input(s, word, in, own)) return false;
  // "running torque 5 N*m" of a tightening torque: a case the model lists as a verb, which says
  // nothing of a quantity elsewhere, names another one here, right before a quantity's noun, unless
  // the question asks in that case; "holding air at 7 bar" holds no quantity
  const ModelWords& words = s.subject.index.words;
  if (words.verbs.contains(word) && !words.neutral.contains(word)) {
    const std::vector<Token>& t = s.subject.tokens;
    const bool before_a_quantity = piece.token + 1 < t.size() && t[piece.token + 1].kind == TokenKind::Word &&
                                   s.subject.index.quantity_words.contains(fold_word(bare_lower(t[piece.token + 1])));
    return before_a_quantity && !s.asked.noun_words.contains(word);
  }
  return std::ranges::any_of(cases, [&](const std::string& other) {
    return other != word && (own.contains(other) || stands_for_input(s, other, in, own));
  });
}

// "30 mm inner" of a radial interference: a side of a body said of a length whose words name no size
// of a body (no diameter, radius, width ...) and no side, where another input of the capability is
// the size on that side ("bore radius"): the value is that size.
bool side_of_no_size(const FitState& s, const std::string& word, const InputSpec& in, const WordSet& own) {
  const MeasureWords& m = s.subject.index.words.measures;
  const Dimension* dim = dimension_of(s, in);
  const int side = m.side_named(word);
  if (side == 0 || !dim || *dim != kLengthDimension) return false;
  const auto names_a_size = [&](const std::string& w) {
    return m.nouns.contains(w) || m.nouns_of.contains(w) || m.side_named(w) != 0 || m.hollow.contains(w);
  };
  if (std::ranges::any_of(own, names_a_size)) return false;
  return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& other) {
    return &other != &in && std::ranges::any_of(input_words(s, other), [&](const std::string& w) { return m.side_named(w) == side; });
  });
}

// "txy = 40 MPa in torsion": a kind of loading one of whose words is the input's or stands for it
// ("shear" of a shear stress).
bool of_own_loading_kind(const FitState& s, const std::string& word, const InputSpec& in, const WordSet& own) {
  const WordSet* kind = loading_kind_of(s.subject.index.words, word);
  return kind && std::ranges::any_of(*kind, [&](const std::string& w) { return own.contains(w) || stands_for_input(s, w, in, own); });
}

bool belongs_to(const FitState& s, const WordPiece& piece, const InputSpec& in) {
  const std::string& word = piece.word;
  const WordSet& own = input_words(s, in);
  if (measures_a_lengthwise_part(s, piece)) return is_length_along(s, own);
  if (side_of_no_size(s, word, in, own)) return false;
  if (point_label_placed(s, piece)) return true;
  if (acts_along_another_axis(s, piece, in) || acts_the_opposite_way(s, word, in) ||
      qualifies_with_a_point_it_lacks(s, piece, own))
    return false;
  if (part_of_own_quantity(s, piece, own)) return false;
  if (names_a_size_at_a_point(s, piece, own) || inner_for_outer(s.subject.index.words.measures, word, own) ||
      whole_of_another_length(s, piece, in) || load_of_another_part(s, piece, own))
    return false;
  if (!has_word_form(s.subject.index.words, own, word) && names_an_extreme_result(s, word)) return false;
  if (opposite_extreme(s, word, own) || other_side_than_own(s, in, word, own)) return false;
  if (one_part_of_both(s, word, in)) return false;
  if (!has_word_form(s.subject.index.words, own, word) &&
      (verb_of_another_input(s, word, in, own) || of_another_case(s, piece, in, own)))
    return false;
  // "burst pressure 12 MPa. Hoop stress at burst?": a word the asked words share says what is asked,
  // unless, in another sentence than the one that asks, it names a kind of quantity ("tests put its
  // shear yield strength at 180 MPa. ... maximum-shear-stress theory?")
  const bool asked_nouns = s.subject.phrases.in_asking_sentence(piece.token) ||
                           !s.subject.index.quantity_words.contains(word);
  if (has_word_form(s.subject.index.words, own, word) || of_own_loading_kind(s, word, in, own) ||
      says_nothing_of_quantity(s, word, &in, asked_nouns) ||
      says_sign_of(s.subject.index.value_terms.extremes, word, in, own))
    return true;
  if (says_onward_or_sense(s.subject.index.value_terms, word)) return !qualifies_own_noun(s, piece, own);
  if (const Dimension* dim = dimension_of(s, in); dim && *dim == kLengthDimension &&
                                                                   s.subject.index.words.sizing.contains(word))
    return !round_size_of_another_measure(s.subject.index.words.measures, word, own) &&
           !another_measure_of_round_size(s.subject.index.words.measures, word, own);
  return shares_stem(own, word) || stands_for_input(s, word, in, own) ||
         written_for_input(s, s.subject.tokens[piece.token], in, own) || abbreviates_own_words(s, word, own);
}

// Whether the word is one of a phrase of the quantities, or alone names a quantity of the model
// ("mean", "alternating"): it is then a quantity's word the reading knows, not one it does not.
bool names_one_of_quantities(const ValueTerms& terms, const std::vector<std::size_t>& quantities,
                             const std::string& word) {
  if (in_phrases_of(terms, quantities, word)) return true;
  for (const NamedQuantity& quantity : terms.quantities)
    for (const WordRun& phrase : quantity.phrases)
      if (phrase.size() == 1 && phrase[0] == word) return true;
  return false;
}

// "Se' = 300 MPa": a symbol written with a prime is another quantity than the unprimed one, unless the
// input's meaning writes it so ("sf'").
bool primed_otherwise(const FitState& s, std::size_t token, const InputSpec& in) {
  if (token + 1 >= s.subject.tokens.size()) return false;
  const Token& mark = s.subject.tokens[token + 1];
  if (mark.kind != TokenKind::Symbol || mark.space_before || (mark.text != "'" && mark.text != "\u2032")) return false;
  return in.meaning.find(s.subject.tokens[token].text + mark.text) == std::string::npos;
}

}  // namespace

namespace {

constexpr std::int16_t kGateUnread = -2, kGatePasses = -1;

// "D = 40 mm outer", "outside diameter D = 40 mm" of a coil's mean diameter: a side said of a value
// its symbol names is another size than the mean (read from a size the words alone name, the wire is
// taken off it).
bool side_of_a_mean(const FitState& s, const WordPiece& piece, const InputSpec& in) {
  return s.subject.index.words.measures.side_named(piece.word) != 0 && mean_of_a_coil(s, in);
}

// Whether one of the quantities is the range of a cycle (twice its amplitude).
bool names_a_range(const ValueTerms& terms, const std::vector<std::size_t>& quantities) {
  return terms.extremes.amplitude && std::ranges::any_of(quantities, [&](std::size_t q) {
           return q != *terms.extremes.amplitude && relation_between(terms, q, *terms.extremes.amplitude) != nullptr;
         });
}

// "peak stresses [100, 60] MPa" of stress ranges: a word of an extreme of the cycle, said of a value
// whose phrase names no range, of an input that is a range.
const WordPiece* extreme_for_a_range(const FitState& s, const ValuePhrase& phrase, const InputSpec& in) {
  const ValueTerms& terms = s.subject.index.value_terms;
  if (!names_a_range(terms, quantities_of(s, in)) || names_a_range(terms, phrase.quantities)) return nullptr;
  const auto extreme = std::ranges::find_if(phrase.own, [&](const WordPiece& piece) {
    return is_one_of(terms.extremes.maximum, piece.word) || is_one_of(terms.extremes.minimum, piece.word);
  });
  return extreme == phrase.own.end() ? nullptr : &*extreme;
}

const WordPiece* first_word_not_of_input(const FitState& s, std::size_t value, const InputSpec& in,
                                         std::optional<std::size_t> label) {
  const ValuePhrase& phrase = s.subject.phrases.of(value);
  if (const WordPiece* extreme = extreme_for_a_range(s, phrase, in)) return extreme;
  for (const WordPiece& piece : phrase.own) {
    if (primed_otherwise(s, piece.token, in)) return &piece;
    // "tau max = 50 MPa": the word written as the symbol names a result of the capability
    const bool as_symbol = piece.token == label && !names_an_extreme_result(s, piece.word);
    if (as_symbol || names_the_quantity(phrase, piece.token)) continue;
    if ((label && side_of_a_mean(s, piece, in)) || !belongs_to(s, piece, in)) return &piece;
  }
  return nullptr;
}

}  // namespace

bool says_nothing_of_any_quantity(const FitState& s, const std::string& word) {
  return says_nothing_of_quantity(s, word, nullptr);
}

bool word_belongs_to_input(const FitState& s, const WordPiece& piece, const InputSpec& in) {
  return belongs_to(s, piece, in);
}

std::string input_named(const InputSpec& in) {
  const std::string remarkless = meaning_without_remarks(in.meaning);
  std::string meaning;
  for (std::string_view word : pieces_of(remarkless, ' '))
    meaning += (meaning.empty() ? "" : " ") + std::string(word);
  if (meaning.empty()) return in.symbol;
  // "distance of the load from the left support a": a meaning that ends with the symbol says it
  const bool ends_with_symbol = meaning.size() > in.symbol.size() && meaning.ends_with(" " + in.symbol);
  return "the " + meaning + (ends_with_symbol ? "" : " " + in.symbol);
}


const WordPiece* word_not_of_input(const FitState& s, std::size_t value, const InputSpec& in,
                                   std::optional<std::size_t> label) {
  const std::size_t inputs = s.subject.procedure.inputs.size();
  const auto input = static_cast<std::size_t>(&in - s.subject.procedure.inputs.data());
  if (label || value >= s.subject.tokens.size() || input >= inputs) return first_word_not_of_input(s, value, in, label);
  // the same value and input are judged many times while the numbers are paired: read once
  if (s.placement.gate_found.empty()) s.placement.gate_found.assign(s.subject.tokens.size() * inputs, kGateUnread);
  std::int16_t& found = s.placement.gate_found[value * inputs + input];
  const std::vector<WordPiece>& own = s.subject.phrases.of(value).own;
  if (found == kGateUnread) {
    const WordPiece* word = first_word_not_of_input(s, value, in, std::nullopt);
    found = word ? static_cast<std::int16_t>(word - own.data()) : kGatePasses;
  }
  return found == kGatePasses ? nullptr : &own[static_cast<std::size_t>(found)];
}

namespace {

// "delta = 0.04 mm on diameter" of a radial interference: a round size the value is measured on
// that the input would be read from only converted.
bool other_round_size(const MeasureWords& m, const std::string& word, const InputSpec& in) {
  if (m.side_named(word) != 0) return false;
  const SizeName said = m.names_diameter(word) ? SizeName::Diameter : m.names_radius(word) ? SizeName::Radius : SizeName::None;
  return said != SizeName::None && size_factor(m, said, in) != 1.0;
}

bool says_loading_side_or_size(const ModelWords& words, const std::string& word) {
  const MeasureWords& m = words.measures;
  return loading_kind_of(words, word) || words.asked.opposites.contains(word) || m.side_named(word) != 0 || m.names_diameter(word) || m.names_radius(word);
}

}  // namespace

const WordPiece* qualifier_not_of_symbol(const FitState& s, std::size_t symbol, std::size_t value, const InputSpec& in) {
  const std::vector<Token>& t = s.subject.tokens;
  const std::size_t after = value + unit_tokens_after(t, value) + 1;
  const bool about = after < t.size() && t[after].kind == TokenKind::Word && s.subject.index.words.plane.about.contains(t[after].lower);
  const bool remark = after < t.size() && t[after].kind == TokenKind::Symbol && t[after].text == "(";
  // "y = 0.105 on the circular-pitch basis", "p = 2 MPa on the outside", "delta = 0.04 mm on diameter"
  const bool said_on = after < t.size() && t[after].lower == "on";
  const auto qualifies = [&](const WordPiece& piece) {
    if (piece.token + 1 == symbol) return true;  // "shear Sy = 180 MPa"
    if (about || said_on) return piece.token > after;  // "I = 2.5e7 mm^4 about the strong axis"
    // "Se = 150 MPa in torsion", "p = 2 MPa external": a loading, a side or a size said right after
    // the value
    if (piece.token >= after && says_loading_side_or_size(s.subject.index.words, piece.word)) return true;
    // "p = 0.8 MPa vacuum", "tau_allow = 300 MPa proof": a word right after the unit, unless it names
    // a result or its extreme, which the question asks by ("t=6mm hoop stress", "8e-5 m^4 max deflection")
    if (piece.token == after && !s.asked.noun_words.contains(piece.word) && !names_an_extreme(s, piece.word) &&
        !word_of_a_result(s, piece.word))
      return true;
    // "Sy = 180 MPa (shear)": a remark in words, not the unit it is written in ("(all MPa)")
    return remark && piece.token > after && !unit_symbol_named(t[piece.token].lower).has_value() && !parse_unit(t[piece.token].text).ok();
  };
  // "outside diameter D = 40 mm": the words that run up to the symbol, of which a side is gated
  std::size_t run = symbol;
  while (run > 0 && t[run - 1].kind == TokenKind::Word) --run;
  const ValuePhrase& phrase = s.subject.phrases.of(value);
  for (const WordPiece& piece : phrase.own) {
    if (names_the_quantity(phrase, piece.token)) continue;
    if ((qualifies(piece) || (piece.token >= run && piece.token < symbol)) && side_of_a_mean(s, piece, in)) return &piece;
    if (qualifies(piece) && other_round_size(s.subject.index.words.measures, piece.word, in)) return &piece;
    if (qualifies(piece) && !belongs_to(s, piece, in)) return &piece;
  }
  return nullptr;
}

const WordPiece* word_not_of_quantity(const FitState& s, std::size_t value) {
  const ValuePhrase& phrase = s.subject.phrases.of(value);
  // "rotating-beam endurance limit Se' = 310 MPa": the quantity's own symbol is a word of it
  const auto symbol_of_named = [&](const WordPiece& piece) {
    const std::string written = text::to_lower(written_with_prime(s.subject.tokens, piece.token));
    return std::ranges::any_of(phrase.quantities, [&](std::size_t q) {
      const std::string& symbol = s.subject.index.value_terms.quantities[q].symbol;
      return !symbol.empty() && text::to_lower(symbol) == written;
    });
  };
  for (const WordPiece& piece : phrase.own)
    if (!names_the_quantity(phrase, piece.token) && !symbol_of_named(piece) && !says_nothing_of_quantity(s, piece.word, nullptr) &&
        !says_onward_or_sense(s.subject.index.value_terms, piece.word) &&
        !s.subject.index.words.sizing.contains(piece.word) &&
        !names_one_of_quantities(s.subject.index.value_terms, phrase.quantities, piece.word))
      return &piece;
  return nullptr;
}

std::string quoted_with_own_words(const FitState& s, std::size_t value, std::size_t span) {
  const ValuePhrase& phrase = s.subject.phrases.of(value);
  std::size_t first = value, last = value + span;
  if (!phrase.quantities.empty()) first = std::min(first, phrase.first), last = std::max(last, phrase.last);
  // the words that ask for the result, before the value's own, are not quoted
  for (const WordPiece& piece : phrase.own)
    if (piece.token > value || !s.asked.noun_words.contains(piece.word) || first < value)
      first = std::min(first, piece.token), last = std::max(last, piece.token);
  // "6 kN (factored)": a remark's closing mark goes with it
  const auto opens_remark = [&](std::size_t p) {
    return s.subject.tokens[p].kind == TokenKind::Symbol && s.subject.tokens[p].text == "(";
  };
  // "(tight side less slack side) is 500 N": a remark the quote closes is quoted from its opening
  constexpr std::size_t kLongestRemark = 8;
  for (std::size_t p = first; p < value; ++p) {
    if (opens_remark(p)) break;
    if (s.subject.tokens[p].kind != TokenKind::Symbol || s.subject.tokens[p].text != ")") continue;
    for (std::size_t q = first; q > 0 && first - q < kLongestRemark; --q)
      if (opens_remark(q - 1)) {
        first = q - 1;
        break;
      }
    break;
  }
  // "Ultimate shear strength (400 MPa) is all we have": the bracket round the value closes with it
  bool opened = value > first && opens_remark(value - 1);
  for (std::size_t p = value + 1; p <= last && p < s.subject.tokens.size(); ++p) opened = opened || opens_remark(p);
  const std::string_view next = last + 1 < s.subject.tokens.size() ? std::string_view(s.subject.tokens[last + 1].text) : "";
  if (opened && next == ")") ++last;
  // "sa 70 MPa (nominal, Kf = 1.6 to be applied)": a remark quoted in part is shown cut
  if (opened && next == ",") return text_of(s.subject.tokens, first, last + 1) + " …)";
  return text_of(s.subject.tokens, first, last + 1);
}

std::string word_not_read(const FitState& s, std::size_t value, std::size_t span, const WordPiece& word,
                          const std::string& named) {
  return "'" + quoted_with_own_words(s, value, span) + "': '" + written_with_prime(s.subject.tokens, word.token) +
         "' is no word of " + named;
}

std::string word_not_read(const FitState& s, std::size_t value, std::size_t span, const WordPiece& word,
                          const InputSpec& in) {
  return word_not_read(s, value, span, word, input_named(in));
}

// The axis, as a point's side ("horizontal", "vertical"), that the words of a meaning say a load acts
// along: by the axis's own word or by a sense along it ("downward" is vertical); 0 for none.
unsigned axis_of_meaning(const FitState& s, const InputSpec& in) {
  const ModelWords& words = s.subject.index.words;
  const std::vector<std::string> meaning = words_of_whole_meaning(in);
  unsigned axis = 0;
  for (const std::string& w : meaning) axis |= words.points.side_of(w) & words.points.axes;
  // a sense at 0 or 180 degrees is along the first coordinate's line ("x"), at 90 or 270 along the second's
  const auto axis_of_line = [&](std::size_t coordinate) {
    unsigned sides = 0;
    if (coordinate < words.plane.coordinates.size())
      for (const WordSet& line : words.points.axis_lines)
        if (line.contains(words.plane.coordinates[coordinate]))
          for (const std::string& w : line) sides |= words.points.side_of(w) & words.points.axes;
    return sides;
  };
  constexpr double kQuarterTurn = 90.0, kHalfTurn = 180.0;
  for (const PlaneSense& sense : words.plane.senses)
    for (const std::vector<std::string>& said : sense.said)
      if (!said.empty() && std::search(meaning.begin(), meaning.end(), said.begin(), said.end()) != meaning.end())
        axis |= axis_of_line(std::fmod(sense.degrees, kHalfTurn) == kQuarterTurn ? 1 : 0);
  return axis;
}

bool names_the_axis_of_its_loads(const FitState& s, std::string_view word) {
  const PointWords& pw = s.subject.index.words.points;
  const unsigned axis = pw.side_of(word) & pw.axes;
  return axis != 0 && std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
    return (axis_of_meaning(s, in) & axis) != 0;
  });
}

}  // namespace mk::ask
