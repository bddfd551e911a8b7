// The checks of what a question asks for against one candidate capability: words it asks about
// that the capability never mentions, the words that tell it from a similar capability, and an
// asked quantity that is an input, a bare symbol or not a word of the capability.
#include <algorithm>
#include <array>

#include "words/reader_english.h"
#include "asked/asked_output.h"
#include "num/spelled_number.h"
#include "asked/directions.h"
#include "asked/wanted_unit.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"
#include "placement/midspan.h"
#include "placement/positions.h"
#include "placement/value_gate.h"
#include "placement/fit_values.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "util/find.h"
#include "util/join.h"
#include "words/reader_words.h"
#include "words/words.h"
#include "asked/asked_words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kMaxSiblings = 64;

constexpr std::string_view OPERATOR_CHARACTERS = "/+*|";

// The arithmetic word of a root (the powers a root is of: ROOT_POWERS): "root" alone is a place
// ("the tooth root"), "square root" arithmetic.
constexpr std::string_view ROOT_WORD = "root";

bool written_in_capitals(std::string_view text) {
  std::size_t chars = 0;
  bool letter = false;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = text::next_code_point(text, i);
    ++chars;
    if (c >= '0' && c <= '9') continue;
    if (!text::is_uppercase(c)) return false;
    letter = true;
  }
  return chars >= 2 && letter;
}


void asks_about(FitState& s, std::string_view what) {
  s.reading.problems.push_back("the question asks about '" + std::string(what) +
                               "', which this capability does not mention");
}

// Words the capability reads that its document need not hold: the lower-case symbols of its
// inputs and outputs ("zx", "rb", "t1" asked as symbols) and the words of its choices.
// Whether the capability gives the free vibration of a system it takes no damping for: its
// natural frequencies and critical speeds are the undamped ones.
bool says_any(std::string_view meaning, const std::vector<std::string>& parts) {
  return std::any_of(parts.begin(), parts.end(), [&](const std::string& part) { return meaning.find(part) != std::string::npos; });
}

bool gives_a_frequency(const VibrationWords& v, const Procedure& p) {
  return std::any_of(p.outputs.begin(), p.outputs.end(),
                     [&](const OutputSpec& o) { return says_any(o.meaning, v.frequency_stems); });
}

bool vibrates_undamped(const VibrationWords& v, const Procedure& p) {
  return gives_a_frequency(v, p) && !v.damping.empty() && std::none_of(p.inputs.begin(), p.inputs.end(), [&](const InputSpec& in) {
           return in.meaning.find(v.damping) != std::string::npos;
         });
}

void add_vibration_words(const ModelWords& words, WordSet& own, const Procedure& p) {
  const VibrationWords& v = words.vibration;
  if (!v.undamped.empty() && vibrates_undamped(v, p)) own.insert(v.undamped);
  // The lowest of every mode is the first of them, ascending: a result of both kinds.
  if (gives_a_frequency(v, p)) own.insert(v.lowest.begin(), v.lowest.end());
  // A list of every mode's frequency: the words that pick one of them ("the second", "the highest").
  if (std::any_of(p.outputs.begin(), p.outputs.end(), [&](const OutputSpec& o) { return says_any(o.meaning, v.every_mode); })) {
    for (const WordSet& order : v.mode_order) own.insert(order.begin(), order.end());
    own.insert(v.last_mode.begin(), v.last_mode.end());
    for (const WordSet& comparative : words.comparatives) own.insert(comparative.begin(), comparative.end());
  }
}
}  // namespace

// The symbols of the capability's inputs and outputs, the pieces of its outputs' symbols, the
// words of its choices and of the vibration it computes: read once per fit.
// "the midspan deflection" of a beam whose one load the question puts at midspan: the result
// under the load is the result at midspan, and on a member held alike at both ends the largest.
// A result is under the load when its words share a noun with the load's position; of several
// results asked at once, only the one the answer leads with.
void add_words_of_the_load_at_midspan(const FitState& s, WordSet& own, const OutputSpec& o) {
  const InputSpec* at = position_at_midspan(s);
  if (!at || (s.reading.target ? s.reading.target : s.asked.leading_output) != o.symbol) return;
  const PointWords& pw = s.subject.index.words.points;
  const std::vector<std::string> position = index_words(meaning_without_default(at->meaning));
  bool under_the_load = false;
  for (const std::string& w : index_words(o.meaning)) {
    const bool noun = !is_stop_word(w) && text::count_chars(w) >= kWordChars && !names_a_point(pw, w);
    under_the_load = under_the_load || (noun && std::find(position.begin(), position.end(), w) != position.end());
  }
  if (!under_the_load) return;
  own.insert(pw.middle.begin(), pw.middle.end());
  own.insert(pw.centre.begin(), pw.centre.end());
  for (const auto& [first, second] : pw.middle_split) {
    own.insert(first);
    own.insert(second);
  }
  const auto ends = s.subject.index.ends_of(s.subject.procedure.key);
  if (!ends || ends->first != ends->second) return;
  const std::vector<std::string>& largest = s.subject.index.words.largest_at.largest;
  own.insert(largest.begin(), largest.end());
}
namespace {

// The words of the load at midspan (add_words_of_the_load_at_midspan) of the outputs asked: none
// for most questions.
WordSet words_of_the_load_at_midspan(const FitState& s) {
  WordSet words;
  for (const OutputSpec& o : s.subject.procedure.outputs)
    if (is_asked_output(s, o)) add_words_of_the_load_at_midspan(s, words, o);
  return words;
}

// The capability's own words with every output's largest (read once per model), and those of the
// load at midspan.
const WordSet& capability_own_words(FitState& s) {
  if (s.asked.own) return *s.asked.own;
  const WordSet& own = s.subject.texts.own_and_largest_words;
  WordSet at_midspan = words_of_the_load_at_midspan(s);
  if (at_midspan.empty()) return *(s.asked.own = &own);
  s.asked.own_words = own;
  s.asked.own_words->insert(at_midspan.begin(), at_midspan.end());
  return *(s.asked.own = &*s.asked.own_words);
}

// Whether the reading names its result(s) and reads every value the question states, so words
// about the object ("a steel shaft", "a cast iron part") do not stand in its way.
bool result_named_and_values_read(const FitState& s) {
  return (s.reading.target || s.asked.outputs.size() >= 2) && s.reading.needs.empty() && s.reading.unread == 0;
}
}  // namespace

// Whether the word names the end an asked output is at ("right" of the reaction at B): a word of
// where the result is, read as such.
bool says_the_asked_end(const FitState& s, std::string_view word) {
  const std::string label = end_label(s.subject.index.words.points, word);  // as names_the_end_of reads it
  if (label.empty()) return false;
  for (const OutputSpec& o : s.subject.procedure.outputs)
    if (is_asked_output(s, o) && s.subject.texts.of(s.subject.procedure, o).place_words.contains(label)) return true;
  return false;
}

// Whether the word says a result's largest value ("max", "greatest"): it qualifies the asked
// result, and is no quantity of its own.
bool names_the_largest(const ModelWords& words, std::string_view word) {
  const std::vector<std::string>& largest = words.largest_at.largest;
  return std::find(largest.begin(), largest.end(), word) != largest.end();
}

// Whether a word of two or more letters is a unit ("mm" of "by how many mm"): the result is asked
// in it, and it is no symbol of another quantity.
bool is_unit_word(std::string_view word) {
  if (text::count_chars(word) < 2) return false;
  const auto unit = parse_unit(word);
  return unit.ok() && !(unit->dim == Dimension{});
}

bool result_read(const FitState& s) { return s.reading.target || s.asked.outputs.size() >= 2; }
namespace {

// The one-word kinds of an output's dimension: "angle" of a slope given in degrees; and the words
// of its own kind: "bending" of a hogging moment, whose kind is a bending moment.
// The nouns the model names a quantity of a kind by ("load" of a force), with the kind's name.
void add_kind_name(const AskedWords& asked, WordSet& words, const std::string& name) {
  words.insert(name);
  if (const auto it = asked.kind_nouns.find(name); it != asked.kind_nouns.end())
    for (const std::string& noun : it->second) words.insert(fold_word(noun));
}

void add_kind_words(const Model& model, const AskedWords& asked, WordSet& words, const OutputSpec& out) {
  for (std::string_view piece : pieces_of(out.kind, '_'))
    if (std::string w = fold_word(piece); !is_stop_word(w)) words.insert(std::move(w));
  if (asked.kind_nouns.contains(out.kind)) add_kind_name(asked, words, out.kind);
  const Dimension dim = output_dimension(model, out);
  if (dim == Dimension{}) return;
  for (const auto& [name, kind] : model.kinds)
    if (kind.dim == dim && name.find('_') == std::string::npos) add_kind_name(asked, words, name);
}
}  // namespace

WordSet result_words(const ModelWords& words, const Procedure& p, const CapabilityTexts& texts) {
  WordSet own = texts.name_word_set;
  add_vibration_words(words, own, p);
  own.insert(texts.direction_words.begin(), texts.direction_words.end());  // "along its length"
  own.insert(texts.topic_words.begin(), texts.topic_words.end());
  own.insert(texts.keyword_words.begin(), texts.keyword_words.end());
  return own;
}

WordSet asked_output_words(const Model& model, const ModelWords& words, const Procedure& p, const CapabilityTexts& texts,
                           const OutputSpec& out) {
  const OutputTexts& of = texts.of(p, out);
  WordSet own = of.named_by;
  own.insert(of.largest.begin(), of.largest.end());  // "max" of a cantilever's tip deflection
  add_kind_words(model, words.asked, own, out);
  return own;
}

// The words that say the asked result (the target, or each output asked at once): the words of its
// meaning and symbol, of its kind, and the capability's name, topic and keywords, as read once per
// model (asked_output_words), with those of the load at midspan.
const WordSet& asked_result_own_words(FitState& s) {
  if (s.asked.own_result) return *s.asked.own_result;
  const CapabilityTexts& texts = s.subject.texts;
  std::vector<const OutputTexts*> asked;
  for (const OutputSpec& o : s.subject.procedure.outputs)
    if (is_asked_output(s, o)) asked.push_back(&texts.of(s.subject.procedure, o));
  WordSet at_midspan = words_of_the_load_at_midspan(s);
  if (asked.size() <= 1 && at_midspan.empty())
    return *(s.asked.own_result = asked.empty() ? &texts.result_words : &asked[0]->asked_words);
  WordSet own = asked.empty() ? texts.result_words : asked[0]->asked_words;
  for (const OutputTexts* o : asked) own.insert(o->asked_own_words.begin(), o->asked_own_words.end());
  own.insert(at_midspan.begin(), at_midspan.end());
  s.asked.own_result_words = std::move(own);
  return *(s.asked.own_result = &*s.asked.own_result_words);
}
namespace {

// The words by which the capability names its results and inputs: the head words of their
// meanings and the pieces of their symbols, read once per model. The words of what a quantity is
// of ("the mounts" of the static deflection of the mounts) name an object, not a quantity.
const WordSet& capability_quantity_words(const FitState& s) { return s.subject.texts.quantity_words; }

// Whether the word says the least of a size a design requires ("the smallest diameter" of the
// required diameter): a word of that result.
bool says_least_required(const AskedWords& asked, const WordSet& own, const std::vector<std::string>& forms) {
  if (asked.least_word.empty() || !own.contains(asked.result_word)) return false;
  if (std::find(forms.begin(), forms.end(), asked.least_word) == forms.end()) return false;
  return std::any_of(asked.least_nouns.begin(), asked.least_nouns.end(), [&](const std::string& n) { return own.contains(n); });
}
}  // namespace

// Whether the word is one of the own words, in one of its forms or as a word that stands in for
// one ("sag" for the deflection).
bool is_own_word(const ModelWords& words, const WordSet& own, std::string_view word) {
  std::vector<std::string> forms = asked_forms(words, word);
  for (const std::string& form : forms)
    if (own.contains(form)) return true;
  forms.emplace_back(word);
  return says_least_required(words.asked, own, forms);
}

// Whether an asked word names another quantity than the asked result: a word of another output or
// of an input of the capability, or a noun by which the model names a quantity. Any other word
// ("the wrench torque", "the tooth root", "the restraining moment") describes the result or the
// object, and is no reason to refuse a result read.
bool names_another_quantity(FitState& s, std::string_view word) {
  if (is_own_word(s.subject.index.words, asked_result_own_words(s), word) || in_word_list(word, LEAD_FILLER_WORDS))
    return false;
  return has_word_form(s.subject.index.words, capability_quantity_words(s), word) ||
         has_word_form(s.subject.index.words, s.subject.index.quantity_words, word) ||
         s.subject.index.words.asked.other_quantities.contains(word);
}
namespace {

// The folded head words of the asked phrase.
WordSet asked_head_words(FitState& s) {
  WordSet head;
  for (const std::string& w : asked_clause_phrase(s).head)
    for (const std::string& part : hyphen_parts(w)) head.insert(part);
  return head;
}


// The abbreviation of the word the question writes ("ss" of "simply"), if any.
std::optional<std::string_view> abbreviation_said(const ModelWords& model_words, const WordSet& question_word_set,
                                                  std::string_view word) {
  for (const Abbreviation& a : model_words.abbreviations)
    if (std::find(a.words.begin(), a.words.end(), word) != a.words.end() && question_word_set.contains(a.written))
      return a.written;
  return std::nullopt;
}

bool said_by_abbreviation(const ModelWords& model_words, const WordSet& question_word_set, std::string_view word) {
  return abbreviation_said(model_words, question_word_set, word).has_value();
}

bool check_asked_span(FitState& s, const std::vector<Token>& words, std::size_t doc, float rarity) {
  const auto [verb, end] = find_question_verb(words);
  // The unit the result is wanted in ("in rad/s", "in N*m") says how it is written: its marks and
  // words are no words of what is asked.
  const auto unit = wanted_unit_tokens(s.asked.words);
  const auto in_wanted_unit = [&](std::size_t i) {
    return s.asked.span.first + i >= unit.first && s.asked.span.first + i < unit.second;
  };
  const WordSet& own = capability_own_words(s);
  const bool descriptive_ok = result_named_and_values_read(s);
  const WordSet head = descriptive_ok ? asked_head_words(s) : WordSet{};
  const bool read = result_read(s);
  const std::string& own_shape = s.subject.texts.shape_letter;
  for (std::size_t i = verb; i < end && i < words.size(); ++i) {
    const Token& t = words[i];
    if (in_wanted_unit(i)) continue;
    // What is asked is said before the values: "on springs of total stiffness 200 kN/m" describes
    // a value given, not the result.
    if (t.kind == TokenKind::Number && i > verb) break;
    if (t.kind == TokenKind::Symbol) {
      // "the Johnson/Euler check": a slash between two words is an "or", no arithmetic
      const auto word_at = [&](std::size_t k) {
        return k < words.size() && words[k].kind == TokenKind::Word && text::count_chars(words[k].text) >= kWordChars;
      };
      if (t.text == "/" && i > 0 && word_at(i - 1) && word_at(i + 1)) continue;
      if (t.text.find_first_of(OPERATOR_CHARACTERS) != std::string::npos) {
        asks_about(s, t.text);
        return true;
      }
      continue;
    }
    if (t.kind != TokenKind::Word) continue;
    if (!own_shape.empty() && shape_letter(t.lower) == own_shape) continue;  // "I-beam" names the I-section
    if (i + 1 < end && i + 1 < words.size() && words[i + 1].kind == TokenKind::Word &&
        names_support_of(s.subject.index.words.support, bare_lower(t), bare_lower(words[i + 1])))
      continue;
    const bool capitals = written_in_capitals(t.text);
    const std::vector<std::string_view> pieces = split_pieces(t.lower, '-');
    if (says_the_asked_end(s, fold_word(pieces.front()))) continue;  // "right-hand"
    for (std::string_view piece : pieces) {
      const std::string written = without_apostrophes(piece);
      const std::string p = fold_word(written);
      if (is_stop_word(p) || text::count_chars(p) < 2 || own.contains(p) || own.contains(written)) continue;
      if (read && names_the_axis_of_its_loads(s, p)) continue;  // "the vertical reaction" of a beam
      const bool root_of_a_place =
          p == ROOT_WORD && !(i > 0 && in_word_list(bare_lower(words[i - 1]), ROOT_POWERS));
      const bool arithmetic = in_word_list(p, ARITHMETIC_WORDS) && !root_of_a_place;
      const bool asked = capitals || arithmetic || is_rare(s.subject.index, p, rarity);
      if (!asked || doc_has_word_form(s.subject.index, doc, p) || abbreviates_own_words(s.subject.index, doc, p))
        continue;
      if (descriptive_ok && !capitals && !arithmetic && !head.contains(p)) continue;
      if (read && !arithmetic && !names_another_quantity(s, p)) continue;
      if (read && names_the_largest(s.subject.index.words, p)) continue;  // the asked head's check says it
      asks_about(s, written);
      return true;
    }
  }
  return false;
}

std::vector<std::string> sibling_keys(const FitState& s) {
  if (const auto held = s.subject.index.siblings.find(s.subject.procedure.key);
      held != s.subject.index.siblings.end() && s.subject.index.texts_of(s.subject.procedure))
    return held->second;
  return procedure_siblings(s.subject.index, s.subject.procedure);
}
}  // namespace

// Whether the word is a word of one of the capability's choices ("ball" of a ball or roller
// bearing): a value the question gives, not a word of what it asks.
bool is_choice_word(const Procedure& p, std::string_view word) {
  for (const InputSpec& in : p.inputs)
    for (const std::string& choice : in.choices)
      for (const std::string& w : phrase_words(choice))
        if (fold_word(w) == word) return true;
  return false;
}

// The first input whose words hold the word ("tight" of the allowable tight-side tension).
const InputSpec* input_with_word(const FitState& s, std::string_view word) {
  for (const InputSpec& in : s.subject.procedure.inputs)
    if (has_word_form(s.subject.index.words, input_words(s, in), word)) return &in;
  return nullptr;
}

bool is_given(const FitState& s, const InputSpec& in) {
  return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(),
                     [&](const auto& placed) { return placed.first == in.symbol; });
}

// Whether the word is the model's abbreviation of words that each say the asked result ("fos").
bool abbreviates_asked_words(const FitState& s, const WordSet& own, std::string_view word) {
  for (const Abbreviation& a : s.subject.index.words.abbreviations)
    if (a.written == word)
      return std::all_of(a.words.begin(), a.words.end(),
                         [&](const std::string& w) { return is_own_word(s.subject.index.words, own, fold_word(w)); });
  return false;
}

bool is_harmless_part(std::string_view part, const WordSet& own) {
  return text::count_chars(part) < kWordChars || is_stop_word(part) || is_list_noun(part) || own.contains(part);
}


bool is_asked_output(const FitState& s, const OutputSpec& out) {
  if (s.reading.target) return out.symbol == *s.reading.target;
  return std::find(s.asked.outputs.begin(), s.asked.outputs.end(), out.symbol) != s.asked.outputs.end();
}

// "constant EI" of a capability that assumes "constant EI along the beam": a word in capitals its
// assumptions write is no other thing the question asks about.
bool assumed(const Procedure& p, std::string_view written) {
  return std::ranges::any_of(p.assumptions, [&](const std::string& a) {
    return std::ranges::any_of(tokenize(a), [&](const Token& t) { return t.text == written; });
  });
}

void check_asked_part(FitState& s, float rarity) {
  const auto doc = document_of(s.subject.index, s.subject.procedure.key);
  if (!doc) return;
  const WordSet& own = capability_own_words(s);
  // Inside the words that ask, a word in capitals is checked as any asked word is (check_asked_span).
  const auto [verb, end] = asked_clause_verb(s);
  const std::size_t asked_from = s.asked.span.first + verb, asked_to = s.asked.span.first + end;
  for (std::size_t i = 0; i < s.asked.words.size(); ++i) {
    const Token& t = s.asked.words[i];
    if (t.kind != TokenKind::Word || !written_in_capitals(t.text) || own.contains(t.lower)) continue;
    if (result_read(s) && i >= asked_from && i < asked_to) continue;
    const std::string w = fold_word(t.lower);
    if (s.subject.index.idf.contains(w) && !doc_has_word_form(s.subject.index, *doc, w) &&
        !abbreviates_own_words(s.subject.index, *doc, w) && !assumed(s.subject.procedure, t.text)) {
      asks_about(s, t.lower);
      return;
    }
  }
  check_asked_span(s, asked_clause(s), *doc, rarity);
}
namespace {

// The first of the words the question says, as it says it: in full or by an abbreviation.
std::optional<std::string> first_said(const ModelWords& model_words, const WordSet& question_word_set,
                                      const std::vector<std::string>& words) {
  for (const std::string& w : words) {
    if (has_word_form(model_words, question_word_set, w)) return w;
    if (const auto written = abbreviation_said(model_words, question_word_set, w)) return std::string(*written);
  }
  return std::nullopt;
}

// "a hollow shaft" read by the solid shaft, "a thick cylinder" by the thin-walled vessel: the
// question says a word by which a variant tells itself from this capability, and none by which
// this one tells itself from it. Words of the asked quantity ("first" of "first critical speed")
// say what is asked, not what it is of.
bool check_contradicting_words(FitState& s, const WordSet& question_word_set, const std::optional<EndPair>& ends) {
  const auto variants = s.subject.index.variants.find(s.subject.procedure.key);
  if (variants == s.subject.index.variants.end()) return false;
  const WordSet asked = asked_head_words(s);
  const bool own_ends_said = ends && s.subject.index.ends_of(s.subject.procedure.key) == ends;
  for (const Variant& other : variants->second) {
    std::vector<std::string> theirs = other.theirs;
    std::erase_if(theirs, [&](const std::string& w) { return asked.contains(w); });
    const std::optional<std::string> said = first_said(s.subject.index.words, question_word_set, theirs);
    if (!said || first_said(s.subject.index.words, question_word_set, other.ours)) continue;
    // A variant that could not read the values stated could not read the question: its word then
    // describes the object ("a rotating shaft" of a Goodman check that gives sa and sm).
    const Procedure* variant = find_by(s.subject.model.procedures, &Procedure::name, other.name);
    if (variant && !could_read_values(s, *variant)) continue;
    // "fixed at A and simply supported at B": the word says one end, and the ends said are this
    // capability's, not the variant's
    if (own_ends_said && variant && s.subject.index.ends_of(variant->key) != ends) continue;
    s.reading.problems.push_back("the question says '" + *said + "', which tells " + other.name +
                                 " from this capability");
    s.reading.contradicted = true;
    return true;
  }
  return false;
}
}  // namespace


namespace {

// "a prop at B" of a propped cantilever: the question says the noun a participle of the name is made
// from ("propped": prop, "hinged": hinge), where both name the same point of a member.
bool says_the_stem_of(const PointWords& points, const WordSet& question_word_set, const std::string& participle) {
  const unsigned side = points.side_of(participle);
  if (side == 0 || !participle.ends_with("ed") || participle.size() < 5) return false;
  const auto said = [&](const std::string& stem) { return question_word_set.contains(stem) && points.side_of(stem) == side; };
  const std::string stem = participle.substr(0, participle.size() - 2);
  if (said(stem) || said(stem + "e")) return true;
  // a doubled last consonant ("propped": prop)
  return stem.size() >= 3 && stem.back() == stem[stem.size() - 2] && said(stem.substr(0, stem.size() - 1));
}

}  // namespace

namespace {

// Whether a word of the loading kind is the capability's: in its document, or standing for one of
// its inputs ("bending" of a stress).
bool loading_of_the_capability(const FitState& s, std::size_t doc, const WordSet& kind) {
  return std::ranges::any_of(kind, [&](const std::string& w) {
    return doc_has_word_form(s.subject.index, doc, w) ||
           std::ranges::any_of(s.subject.procedure.inputs,
                               [&](const InputSpec& in) { return stands_for_input(s, w, in, input_words(s, in)); });
  });
}

// The tokens of the words values are said with: each value's own words and those naming its quantity.
std::vector<bool> words_of_values(const FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  std::vector<bool> out(t.size(), false);
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number) continue;
    const ValuePhrase& phrase = s.subject.phrases.of(v);
    for (const WordPiece& piece : phrase.own) out[piece.token] = true;
    if (!phrase.quantities.empty())
      for (std::size_t k = phrase.first; k <= phrase.last && k < t.size(); ++k) out[k] = true;
  }
  return out;
}

// "Goodman, torsional stresses: alternating 80 MPa, ...": a kind of loading the question says of a
// capability that takes stresses, apart from the words of any value (the value's own gate judges
// those) and of the asked result, that none of the capability's texts and values is of, is a loading
// it does not take.
void check_loading_kinds(FitState& s) {
  const std::optional<std::size_t> doc = document_of(s.subject.index, s.subject.procedure.key);
  const auto takes_a_stress = [&](const InputSpec& in) {
    const Dimension* dim = dimension_of(s, in);
    return dim && *dim == kPressureDimension;
  };
  if (!doc || std::ranges::none_of(s.subject.procedure.inputs, takes_a_stress)) return;
  const std::vector<Token>& t = s.subject.tokens;
  std::optional<std::vector<bool>> of_values;  // read at the first loading word
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k].kind != TokenKind::Word) continue;
    const std::string& word = s.subject.phrases.folded[k];
    const WordSet* kind = loading_kind_of(s.subject.index.words, word);
    // the asked result's words are judged as what is asked ("by the maximum shear stress theory")
    if (!kind || (s.subject.phrases.in_asking_sentence(k) && s.asked.noun_words.contains(word))) continue;
    if (!of_values) of_values = words_of_values(s);
    if ((*of_values)[k] || loading_of_the_capability(s, *doc, *kind)) continue;
    s.reading.problems.push_back("the question says '" + t[k].lower + "', a loading no value of this capability is said to be of");
    s.reading.contradicted = true;
    return;
  }
}

}  // namespace

void check_distinguishing_words(FitState& s, const WordSet& question_word_set,
                                const std::optional<EndPair>& ends) {
  check_shape_letter(s);
  check_loading_kinds(s);
  check_section_shape(s, question_word_set);
  // "an encastre beam": ends the question holds the member by, this capability's and not the
  // sibling's, tell the two apart whatever name the question gives them
  const bool own_ends_said = ends && s.subject.index.ends_of(s.subject.procedure.key) == ends;
  if (check_contradicting_words(s, question_word_set, ends)) return;
  const std::vector<std::string> siblings = sibling_keys(s);
  if (siblings.size() < 2) return;
  const WordSet& own = s.subject.texts.distinctive_name_words;
  std::size_t looked = 0;
  for (const std::string& key : siblings) {
    if (key == s.subject.procedure.key) continue;
    if (looked++ == kMaxSiblings) return;
    const Procedure* other = s.subject.index.procedure(s.subject.model, key);
    if (!other) continue;
    std::optional<CapabilityTexts> read_texts;
    const CapabilityTexts& other_texts = texts_for(s.subject.index, s.subject.model, *other, read_texts);
    const WordSet& theirs = other_texts.distinctive_name_words;
    std::vector<std::string> differing;
    for (const std::string& w : own)
      if (theirs.empty() || !theirs.contains(w)) differing.push_back(w);
    if (differing.empty()) continue;
    std::sort(differing.begin(), differing.end());
    const std::optional<EndPair> other_ends = s.subject.index.ends_of(key);
    bool said = said_by_shape_letter(s, other_texts) || (own_ends_said && other_ends && other_ends != ends);
    for (const std::string& w : differing)
      said = said || has_word_form(s.subject.index.words, question_word_set, w) ||
             said_by_abbreviation(s.subject.index.words, question_word_set, w) ||
             says_the_stem_of(s.subject.index.words.points, question_word_set, w);
    if (said) continue;
    // A sibling that could not read the values stated ("vertices" for a composite of rectangles)
    // could not read the question: this capability need not be told from it.
    if (!could_read_values(s, *other)) continue;
    s.reading.problems.push_back("the question does not say '" + differing[0] + "', which tells this capability from " +
                                 other->name);
    return;
  }
}

AskedPhrase read_asked_phrase(FitState& s) {
  AskedPhrase asked;
  const NounPhrase& np = asked_clause_phrase(s);
  asked.head = np.head;
  asked.complement = np.complement;
  asked.remark = np.remark;
  asked.complement_is_place = in_word_list(np.opener, PLACE_COMPLEMENT_OPENERS);
  asked.complement_is_of = np.opener == "of";
  if (asked.head.empty()) s.reading.problems.push_back("the question does not say which quantity it asks for");
  for (const std::string& w : asked.head) add_distinctive_word(asked.words, w);
  for (const std::string& w : asked.complement) add_distinctive_word(asked.words, w);
  return asked;
}

void check_asked_against_inputs(FitState& s, const AskedPhrase& asked, std::size_t common) {
  if (!s.reading.target) return;
  // An input the question gives a value ("of length 3 m") is not what it asks for.
  const auto given = [&](const InputSpec& in) {
    return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(),
                       [&](const auto& placed) { return placed.first == in.symbol; });
  };
  // a complement that says where the result is asked ("in the left span") names no quantity asked
  WordSet head;
  for (const std::string& w : asked.head) add_distinctive_word(head, w);
  const WordSet& named = asked.complement_is_place ? head : asked.words;
  for (const InputSpec& in : s.subject.procedure.inputs)
    if (!given(in) && count_common_words(input_words(s, in), named) > common) {
      s.reading.problems.push_back("the asked quantity is the input " + in.symbol);
      return;
    }
}

WordSet complement_words(const CapabilityTexts& texts, const WordSet& own) {
  WordSet result = own;
  result.insert(texts.name_words.begin(), texts.name_words.end());
  for (const OutputTexts& o : texts.outputs) result.insert(o.words.begin(), o.words.end());
  for (const InputTexts& in : texts.inputs) result.insert(in.meaning_words.begin(), in.meaning_words.end());
  result.insert(texts.keyword_words.begin(), texts.keyword_words.end());
  return result;
}

std::optional<std::size_t> document_of(const QuestionIndex& index, std::string_view key) {
  const IndexDoc* doc = index.doc(key);
  if (doc == nullptr) return std::nullopt;
  return static_cast<std::size_t>(doc - index.docs.data());
}

bool abbreviates_own_words(const QuestionIndex& index, std::size_t doc, std::string_view word) {
  for (const Abbreviation& a : index.words.abbreviations) {
    if (a.written != word) continue;
    std::size_t held = 0;
    for (const std::string& w : a.words)
      if (doc_has_word_form(index, doc, fold_word(w))) ++held;
    return held >= 2;
  }
  return false;
}

bool says_no_part(const FitState& s, const std::string& word) {
  const ModelWords& words = s.subject.index.words;
  const EndWords& ends = words.ends;
  return words.neutral.contains(word) || words.verbs.contains(word) ||
         is_choice_word(s.subject.procedure, word) ||
         ends.conditions.contains(word) || ends.members.contains(word) || ends.nouns.contains(word) ||
         ends.described_members.contains(word) || ends.before_member.contains(word) ||
         ends.both_after.contains(word) || words.points.side_of(word) != 0 || words.points.generic.contains(word) ||
         words.points.heads.contains(word) || words.points.middle.contains(word) ||
         std::ranges::any_of(words.section_shapes, [&](const std::vector<std::string>& shape) { return has_folded(shape, word); }) ||
         words.same.contains(word) || num::starts_with_number_word(word);
}

namespace {

// "segment 2", "the thinner portion": a word of one of the parts a capability gives results by, which
// the reader of segments reads.
bool names_own_segment(const FitState& s, const std::string& word) {
  const SegmentWords& segments = s.subject.index.words.segments;
  if (!(segments.nouns.contains(word) || segments.first.contains(word) || segments.second.contains(word) ||
        segments.sizes.contains(word)))
    return false;
  return std::ranges::any_of(s.subject.texts.outputs, [&](const OutputTexts& o) {
    return std::ranges::any_of(o.meaning_words, [&](const std::string& w) {
      return w == segments.meaning_noun || segments.nouns.contains(w);
    });
  });
}

// "Ix of an I beam", "the area of a round bar": a section's results are a part's or a member's.
bool member_of_section(const FitState& s, const std::string& word) {
  const WordSet& name = s.subject.texts.name_word_set;
  return std::ranges::any_of(s.subject.index.words.section_nouns, [&](const std::string& w) { return name.contains(w); }) &&
         std::ranges::any_of(s.subject.index.value_terms.part_sizes,
                             [&](const PartSizes& sizes) { return has_folded(sizes.nouns, word); });
}

// Whether the word is one of a quantity's, by the model's names and phrases of its quantities.
bool word_of_a_quantity(const FitState& s, const std::string& word) {
  const ModelWords& words = s.subject.index.words;
  if (has_word_form(words, s.subject.index.quantity_words, word) || has_word_form(words, capability_quantity_words(s), word))
    return true;
  return std::ranges::any_of(s.subject.index.value_terms.quantities, [&](const NamedQuantity& q) {
    return std::ranges::any_of(q.phrases, [&](const WordRun& run) { return has_folded(run, word); });
  });
}

// "the smaller gear" of a capability whose results are a pinion's and a gear's: the results are told
// apart by their parts' names, not by size, so a size word before a part's noun names none of them.
bool size_of_a_part_untold(const FitState& s, const std::vector<std::string>& complement, std::size_t k) {
  const SegmentWords& segments = s.subject.index.words.segments;
  if (k + 1 >= complement.size() || !segments.sizes.contains(complement[k]) || names_own_segment(s, complement[k]))
    return false;
  const std::string part = fold_word(complement[k + 1]);
  const auto of_part = [&](const OutputTexts& o) { return o.words.contains(part); };
  return std::ranges::any_of(s.subject.texts.outputs, of_part) && !std::ranges::all_of(s.subject.texts.outputs, of_part);
}

// "a beam spanning 7 m": a word the model says stands for a word of one of the capability's inputs.
bool stands_for_an_input(const FitState& s, const std::string& word) {
  return std::ranges::any_of(s.subject.procedure.inputs,
                             [&](const InputSpec& in) { return stands_for_input(s, word, in, input_words(s, in)); });
}

// "Hoop stress in the gear?" of a hub on a shaft: the asked results are told apart by the capability's
// part nouns ("hub", "shaft"), and the word names a part none of them is of. `lone_noun`: the word is
// the only one the complement says something with.
bool another_part_than_the_asked(const FitState& s, const std::string& folded, bool lone_noun) {
  const CapabilityTexts& texts = s.subject.texts;
  const std::vector<OutputSpec>& outputs = s.subject.procedure.outputs;
  const auto has = [&](std::size_t o, const std::string& w) { return texts.outputs[o].words.contains(w); };
  bool told_by_part = false;
  for (std::size_t o = 0; o < outputs.size() && o < texts.outputs.size(); ++o) {
    if (!is_asked_output(s, outputs[o])) continue;
    if (has(o, folded)) return false;
    for (const std::string& part : texts.part_nouns)
      if (has(o, part))
        for (std::size_t other = 0; other < texts.outputs.size(); ++other)
          told_by_part = told_by_part || !has(other, part);
  }
  // a word of a quantity's name ("gear" of "gear ratio") names a part when it stands alone
  return told_by_part && !says_no_part(s, folded) && (lone_noun || !word_of_a_quantity(s, folded)) &&
         !names_own_segment(s, folded) && !member_of_section(s, folded) && !stands_for_an_input(s, folded);
}


// "the end caps", "the end plates": the word of a member's end before a thing names a part at that
// end, not the end itself.
bool names_a_part_at_an_end(const FitState& s, const std::vector<std::string>& complement, std::size_t k) {
  if (k + 1 >= complement.size()) return false;
  const ModelWords& words = s.subject.index.words;
  const std::string thing = fold_word(complement[k + 1]);
  return words.ends.both_noun.contains(fold_word(complement[k])) && words.neutral.contains(thing) &&
         !s.subject.texts.complement_words.contains(thing);
}

// With the result named and every value read, what it is asked of must still be the capability's:
// "the shear stress in the coupling bolts" is no shaft's, nor "the stress in the key".
void check_fully_read_complement(FitState& s, const AskedPhrase& asked, const WordSet& wanted_unit) {
  const auto doc = document_of(s.subject.index, s.subject.procedure.key);
  const WordSet& result = s.subject.texts.complement_words;
  const CapabilityTexts& texts = s.subject.texts;
  // a question that says "removed", "without" is refused by the check of such words, on its own words
  if (std::ranges::any_of(s.asked.words, [](const Token& t) { return in_word_list(t.lower, MEANING_CHANGING_WORDS); }))
    return;
  const bool lone_noun = std::ranges::count_if(asked.complement, [](const std::string& w) { return !is_stop_word(w); }) == 1;
  for (std::size_t k = 0; k < asked.complement.size(); ++k) {
    const std::string& word = asked.complement[k];
    if (size_of_a_part_untold(s, asked.complement, k)) {
      s.reading.problems.push_back("the question asks about the '" + word + " " + asked.complement[k + 1] +
                                   "', and this capability tells its results apart by their parts' names, not by '" +
                                   word + "'");
      say_asked_unread(s.reading, s.subject.index.words, asked.head);
      s.reading.unread_of = joined(asked.complement, " ");
      return;
    }
    if (names_a_part_at_an_end(s, asked.complement, k)) {
      const std::string part = word + " " + asked.complement[k + 1];
      s.reading.problems.push_back("the question asks about a result of '" + part + "', which this capability does not name");
      say_asked_unread(s.reading, s.subject.index.words, asked.head);
      s.reading.unread_of = joined(asked.complement, " ");
      return;
    }
    if (wanted_unit.contains(word) || s.subject.index.words.unknown_units.contains(word)) continue;
    if (!texts.shape_letter.empty() && shape_letter(word) == texts.shape_letter) continue;
    for (const std::string& part : hyphen_parts(word)) {
      // a reference ("relative to") is read by a check of its own
      if (part.size() <= 1 || is_stop_word(part) || is_list_noun(part) || in_word_list(part, MEASURED_FROM_WORDS))
        continue;
      const std::string folded = fold_word(part);
      const std::vector<std::string> forms = asked_forms(s.subject.index.words, part);
      if (!has_word_form(s.subject.index.words, result, part) && another_part_than_the_asked(s, folded, lone_noun)) {
        s.reading.problems.push_back("the question asks about a result of '" + part +
                                     "', and this capability tells its results apart by their parts' names");
        say_asked_unread(s.reading, s.subject.index.words, asked.head);
        s.reading.unread_of = joined(asked.complement, " ");
        return;
      }
      if (has_word_form(s.subject.index.words, result, part) ||
          std::ranges::any_of(forms, [&](const std::string& f) { return result.contains(f); }) ||
          texts.part_nouns.contains(folded) || texts.name_word_set.contains(folded) ||
          (doc && (doc_has_word_form(s.subject.index, *doc, folded) ||
                   abbreviates_own_words(s.subject.index, *doc, folded))))
        continue;
      // A part another fits into, of a capability of no fit ("the hub"), or a part it has no word of ("the
      // key"), is refused; a quantity's word ("moment of inertia") is the asked result's checks' to read.
      const bool another_part = receiving_part_of_no_fit(s, folded);
      if (!another_part && (word_of_a_quantity(s, folded) || says_no_part(s, folded) || member_of_section(s, folded) ||
                            names_own_segment(s, folded) || stands_for_an_input(s, folded)))
        continue;
      s.reading.problems.push_back("the question asks about a result of '" + part +
                                   "', which this capability does not name");
      say_asked_unread(s.reading, s.subject.index.words, asked.head);
      s.reading.unread_of = joined(asked.complement, " ");
      return;
    }
  }
}

// "What shear stress does the key see?": the subject between the auxiliary after the asked noun and
// a verb that closes the question and says its subject holds the result ("see", "carry"), which
// names what the result is asked of.
std::vector<std::string> subject_of_closing_verb(FitState& s) {
  const std::vector<Token>& t = asked_clause(s);
  const auto [verb, end] = find_question_verb(t);
  std::size_t aux = verb + 1;
  while (aux < end && aux < t.size() && !(t[aux].kind == TokenKind::Word && in_word_list(t[aux].lower, DO_VERBS))) ++aux;
  if (aux >= end || aux >= t.size() || aux == verb + 1 || end > t.size() || end < aux + 3) return {};
  if (!s.subject.index.words.asked.receiving_verbs.contains(fold_word(bare_lower(t[end - 1])))) return {};
  std::vector<std::string> subject;
  for (std::size_t i = aux + 1; i + 1 < end && i + 1 < t.size(); ++i) {
    if (t[i].kind != TokenKind::Word) return {};  // a value or a mark: no plain subject
    const std::string w = bare_lower(t[i]);
    if (!in_word_list(w, ARTICLE_WORDS)) subject.push_back(w);
  }
  return subject;
}

}  // namespace

void check_asked_complement(FitState& s, const AskedPhrase& asked) {
  if (asked.complement.empty()) {
    AskedPhrase of_subject = asked;
    of_subject.complement = subject_of_closing_verb(s);
    if (!of_subject.complement.empty() && result_named_and_values_read(s) && s.reading.problems.empty())
      check_fully_read_complement(s, of_subject, WordSet{});
    return;
  }
  WordSet wanted_unit;  // "power in kW": the unit the result is wanted in is no word of what it is of
  for (auto [i, end] = wanted_unit_tokens(s.asked.words); i < end; ++i)
    wanted_unit.insert(bare_lower(s.asked.words[i]));
  if (result_named_and_values_read(s)) {
    if (s.reading.problems.empty()) check_fully_read_complement(s, asked, wanted_unit);
    return;
  }
  // With the result read, a word of what it is of refuses only when it names another quantity:
  // "the tension in the left wire" is the tension in a cable, "of a steel bracket" the stress.
  const bool read = result_read(s);
  // the capability's own words as its texts hold them, unless the question adds to them
  const WordSet& own = capability_own_words(s);
  const bool held = &own == &s.subject.texts.own_and_largest_words;
  const WordSet added = held ? WordSet{} : complement_words(s.subject.texts, own);
  const WordSet& result = held ? s.subject.texts.complement_words : added;
  const std::string& own_shape = s.subject.texts.shape_letter;
  bool any_word = false, any_own = false;
  for (const std::string& word : asked.complement) {
    if (wanted_unit.contains(word)) continue;
    if (!own_shape.empty() && shape_letter(word) == own_shape) {
      any_own = true;
      continue;
    }
    for (const std::string& part : hyphen_parts(word)) {
      // "running in oil": the state of the rubbing surfaces says under what conditions, not of what thing
      if (is_stop_word(part) || is_list_noun(part) || s.subject.index.words.surface_state_of(fold_word(part))) continue;
      if (s.subject.index.words.unknown_units.contains(word)) break;  // "in psi": the unit wanted, read as unknown
      any_word = any_word || part.size() > 1;  // a lone letter names an axis or a point, not a thing
      // "about the pivot": a word may stand in for one of the capability's ("point")
      const std::vector<std::string> forms = asked_forms(s.subject.index.words, part);
      if (has_word_form(s.subject.index.words, result, part) ||
          std::ranges::any_of(forms, [&](const std::string& f) { return result.contains(f); })) {
        any_own = true;
        continue;
      }
      if (read && !names_another_quantity(s, part)) continue;
      s.reading.problems.push_back("the question asks about a result of '" + part +
                                   "', which this capability does not name");
      return;
    }
  }
  // A result read among values it cannot place, of a thing no word of the capability names ("the
  // throat of a fillet weld"), is not read as this capability's result.
  if (read && any_word && !any_own) {
    say_asked_unread(s.reading, s.subject.index.words, asked.head);
    s.reading.unread_of = joined(asked.complement, " ");
  }
}

void say_asked_unread(CandidateReading& reading, const ModelWords& words, const std::vector<std::string>& head) {
  if (const std::optional<AskedByVerb> by_verb = asked_by_verb(words, head)) {
    reading.unread_asked = by_verb->quantity;
    reading.unread_of = by_verb->of;
    return;
  }
  reading.unread_asked = asked_noun(words, head);
}

std::string asked_noun(const ModelWords& words, const std::vector<std::string>& head) {
  // "what central point load gives 10 mm ...": the asked noun ends before a verb after it
  auto verb = std::ranges::find_if(head, [&](const std::string& w) { return words.verbs.contains(fold_word(w)); });
  if (verb == head.begin()) verb = head.end();
  return joined(std::vector<std::string>(head.begin(), verb), " ");
}

WordSet read_capability_own_words(const ModelWords& words, const Procedure& p) {
  WordSet own = direction_words_of(words, p);
  add_vibration_words(words, own, p);
  for (const InputSpec& in : p.inputs) {
    own.insert(text::to_lower(in.symbol));
    for (const std::string& choice : in.choices)
      for (std::string& w : phrase_words(choice)) own.insert(fold_word(w));
  }
  for (const OutputSpec& o : p.outputs) {
    own.insert(text::to_lower(o.symbol));
    add_symbol_pieces(own, o.symbol);
  }
  return own;
}

}  // namespace mk::ask
