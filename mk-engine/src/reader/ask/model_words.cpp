/*
 * Reads the "words" part of a JSON value into a ModelWords, the word tables that the rest of the
 * reader looks things up in. Small helpers turn a missing key or a value of the wrong type into an
 * empty result, so a model that leaves a part out gets empty tables, not an error. One function
 * reads each larger part, and read_model_words calls them in an order that matters where one table
 * is built from another. The lookup methods of LoadWords, PointWords and MeasureWords then answer
 * from the filled tables.
 */
#include "ask/model_words.h"

#include <algorithm>
#include <array>
#include <bit>

#include "ask/reader_words.h"
#include "ask/token.h"
#include "ask/value_terms.h"
#include "ask/words.h"
#include "text/utf8.h"

namespace mk::ask {
namespace {

// A null object gives null back, so lookups can be nested without a check at each step.
const json::Value* under(const json::Value* object, std::string_view key) {
  return object ? object->find(key) : nullptr;
}

// The texts of a list, in order; anything else in it is passed over.
std::vector<std::string> texts(const json::Value* list) {
  std::vector<std::string> out;
  if (const json::Array* a = list ? list->as_array() : nullptr)
    for (const json::Value& e : *a)
      if (const std::string* t = e.as_string()) out.push_back(*t);
  return out;
}

// Words go in as written, neither lower-cased nor folded. A set that is looked up with folded
// words therefore needs its list written in folded form; folded_words below does the folding
// itself.
WordSet listed_words(const json::Value* list) {
  const std::vector<std::string> words = texts(list);
  return WordSet(words.begin(), words.end());
}

// The lists of texts of a list of lists, in order.
std::vector<std::vector<std::string>> text_rows(const json::Value* list) {
  // An inner list without texts still gives an empty row, which is why callers that index into a
  // row check its size first.
  std::vector<std::vector<std::string>> out;
  if (const json::Array* a = list ? list->as_array() : nullptr)
    for (const json::Value& e : *a)
      if (e.as_array()) out.push_back(texts(&e));
  return out;
}

// A row without texts becomes an empty set and is not dropped, so set k still belongs to row k of
// text_rows.
std::vector<WordSet> rows_of_words(const json::Value* list) {
  std::vector<WordSet> out;
  for (const std::vector<std::string>& row : text_rows(list)) out.emplace_back(row.begin(), row.end());
  return out;
}

// A missing key, a value that is not text and an empty text all come back as the empty string, so
// callers that care test for empty.
std::string text_at(const json::Value* object, std::string_view key) {
  const json::Value* v = under(object, key);
  const std::string* t = v ? v->as_string() : nullptr;
  return t ? *t : std::string();
}

// A missing or non-finite number reads as 0.0, which callers cannot tell from a stated zero.
double number_at(const json::Value* object, std::string_view key) {
  const json::Value* v = under(object, key);
  return v ? json::finite_number(*v).value_or(0.0) : 0.0;
}

// "long": length, span: each row's first word and the words after it.
WordMap<std::vector<std::string>> rows_by_head(const json::Value* list) {
  // When two rows start with the same word, emplace keeps the first and ignores the later one. A
  // row of one word is kept with an empty list.
  WordMap<std::vector<std::string>> out;
  for (std::vector<std::string>& row : text_rows(list))
    if (!row.empty()) out.emplace(row.front(), std::vector<std::string>(row.begin() + 1, row.end()));
  return out;
}

// Each word is keyed to the others of its group: the group a, b, c gives a: b, c; b: a, c; and c:
// a, b. A word in several groups gathers the words of them all, and may then hold one of them
// twice.
WordMap<std::vector<std::string>> same_words(const std::vector<std::vector<std::string>>& groups) {
  WordMap<std::vector<std::string>> out;
  for (const std::vector<std::string>& group : groups)
    for (const std::string& word : group)
      for (const std::string& other : group)
        if (other != word) out[word].push_back(other);
  return out;
}

// The entries of a list that are one word; those of several words go to `phrases` with the kind
// they say.
WordSet single_words(const json::Value* list, LoadKind kind,
                     std::vector<std::pair<std::vector<std::string>, LoadKind>>& phrases) {
  WordSet out;
  for (const std::string& entry : texts(list)) {
    std::vector<std::string> words;
    for (std::string_view w : split_pieces(entry, ' ')) words.emplace_back(w);
    if (words.size() == 1) out.insert(words.front());
    if (words.size() >= 2) phrases.emplace_back(std::move(words), kind);
  }
  return out;
}

LoadWords load_words(const json::Value* l) {
  // The three single_words calls share one phrase list, so phrases stand in the order uniform,
  // varying, point, each with its kind beside it.
  LoadWords out;
  out.uniform = single_words(under(l, "uniform_words"), LoadKind::Uniform, out.phrases);
  out.spread = listed_words(under(l, "spread_words"));
  out.varying = single_words(under(l, "varying_words"), LoadKind::Varying, out.phrases);
  out.point = single_words(under(l, "point_words"), LoadKind::Point, out.phrases);
  out.partial = listed_words(under(l, "partial_words"));
  out.cover = listed_words(under(l, "cover_words"));
  out.part = listed_words(under(l, "part_words"));
  return out;
}

}  // namespace

// The order of the tests settles a word listed under more than one kind: varying wins over
// uniform, and uniform over point. Phrases of several words are not looked at here.
LoadKind LoadWords::kind_said(std::string_view folded_word) const {
  if (varying.contains(folded_word)) return LoadKind::Varying;
  if (uniform.contains(folded_word)) return LoadKind::Uniform;
  if (point.contains(folded_word)) return LoadKind::Point;
  return LoadKind::Unsaid;
}

namespace {

MeasureWords measure_words(const json::Value* m) {
  // The values are matched to the fields of MeasureWords by position. A field added or moved in
  // the struct must be added or moved here too, or lists of the same type would change places
  // unnoticed. The other readers that return a braced list depend on the same match.
  return {rows_by_head(under(m, "measure_words")), listed_words(under(m, "nouns")),
          listed_words(under(m, "counts")),        text_at(m, "diameter_noun"),
          text_at(m, "radius_noun"),               listed_words(under(m, "hollow_words")),
          listed_words(under(m, "outer_words")),   listed_words(under(m, "inner_words")),
          listed_words(under(m, "wall_words")),    listed_words(under(m, "strand_words")),
          texts(under(m, "symbol_sizes")),
          text_rows(under(m, "symbol_sides")),     texts(under(m, "size_pair_order"))};
}

// Whether the word is `noun` or a measure word standing for it.
bool names_noun(const MeasureWords& m, std::string_view word, const std::string& noun) {
  // A model that gives no noun must match nothing; without this test an empty word would equal the
  // empty noun.
  if (noun.empty()) return false;
  if (word == noun) return true;
  const auto it = m.nouns_of.find(word);
  return it != m.nouns_of.end() && std::find(it->second.begin(), it->second.end(), noun) != it->second.end();
}

ThreadWords thread_words(const json::Value* t) {
  return {text_at(t, "prefix"), text_at(t, "unit"), text_at(t, "note"), number_at(t, "largest_size"),
          listed_words(under(t, "inputs"))};
}

// Each side's bit, by the side's name; at most as many sides as a mask holds bits.
WordMap<unsigned> side_bits(const json::Value* sides) {
  // The map's size before the insert picks the bit, so the first three names get 1, 2 and 4. A
  // repeated name adds nothing and uses up no bit. The limit also keeps the shift below 32, where
  // it would be undefined for a 32-bit unsigned.
  WordMap<unsigned> out;
  if (const json::Object* o = sides ? sides->as_object() : nullptr)
    for (const json::Member& m : *o)
      if (out.size() < 32) out.emplace(m.key, 1u << out.size());
  return out;
}

// Unknown names add no bits, so a result of 0 means that none of the names is a side.
unsigned bits_of(const WordMap<unsigned>& bits, const std::vector<std::string>& names) {
  unsigned out = 0;
  for (const std::string& name : names)
    if (const auto it = bits.find(name); it != bits.end()) out |= it->second;
  return out;
}

void read_middle_of_span(const json::Value* m, PointWords& out) {
  out.middle = listed_words(under(m, "one_word"));
  for (const std::vector<std::string>& pair : text_rows(under(m, "two_words")))
    if (pair.size() == 2) out.middle_split.emplace_back(pair[0], pair[1]);
  out.centre = listed_words(under(m, "centre_words"));
  out.centre_of = listed_words(under(m, "centre_of"));
  out.fractions = listed_words(under(m, "fractions"));
}

PointWords point_words(const json::Value* p) {
  // Sides are held as bit masks throughout: side_bits gives each side its bit, and the words,
  // opposites, axes and labels below are all stated in those bits. They must therefore use the
  // same `bits` map.
  PointWords out;
  const json::Value* sides = under(p, "sides");
  const WordMap<unsigned> bits = side_bits(sides);
  if (const json::Object* o = sides ? sides->as_object() : nullptr)
    for (const json::Member& m : *o)
      if (const auto bit = bits.find(m.key); bit != bits.end())
        for (const std::string& word : texts(&m.value)) out.sides[word] |= bit->second;
  // Indexed by a side's bit position, not by its mask, with one entry for each side that has a
  // bit.
  out.opposite.assign(bits.size(), 0u);
  for (const std::vector<std::string>& pair : text_rows(under(p, "opposite"))) {
    if (pair.size() != 2) continue;
    const unsigned a = bits_of(bits, {pair[0]}), b = bits_of(bits, {pair[1]});
    // An unknown side has no bit to count to: countr_zero(0) gives the full width of the type, 32
    // for a 32-bit unsigned, which lies past the end of `opposite`.
    if (a == 0 || b == 0) continue;
    // Both directions are recorded. With a = 1 and b = 4, opposite[0] gains 4 and opposite[2]
    // gains 1. A side named in several pairs gathers all its opposites.
    out.opposite[static_cast<std::size_t>(std::countr_zero(a))] |= b;
    out.opposite[static_cast<std::size_t>(std::countr_zero(b))] |= a;
  }
  out.axes = bits_of(bits, texts(under(p, "axes")));
  // An unknown name still pushes a 0, because side_of finds a label by its place; dropping it
  // would shift the letters after it.
  for (const std::string& name : texts(under(p, "labels"))) out.labels.push_back(bits_of(bits, {name}));
  out.generic = listed_words(under(p, "generic"));
  out.heads = listed_words(under(p, "heads"));
  out.beside = listed_words(under(p, "beside"));
  const json::Value* lone = under(p, "lone_support");
  out.lone_support = bits_of(bits, {text_at(lone, "side_name")});
  out.support = text_at(lone, "word");
  const json::Value* span = under(p, "span_input");
  out.span_kind = text_at(span, "kind");
  out.span_nouns = listed_words(under(span, "nouns"));
  read_middle_of_span(under(p, "middle_of_span"), out);
  return out;
}

// Entries of one or more words, each cut at its blanks, its words folded.
std::vector<std::vector<std::string>> word_runs(const json::Value* list) {
  // Unlike listed_words, this folds the words, and it skips the empty pieces left by repeated
  // blanks, so an entry of blanks gives no run.
  std::vector<std::vector<std::string>> out;
  for (const std::string& entry : texts(list)) {
    std::vector<std::string> words;
    for (std::string_view w : split_pieces(entry, ' '))
      if (!w.empty()) words.push_back(fold_word(w));
    if (!words.empty()) out.push_back(std::move(words));
  }
  return out;
}

TurningWords turning_words(const json::Value* t) {
  TurningWords out;
  const json::Value* points = under(t, "points");
  if (const json::Object* o = points ? points->as_object() : nullptr)
    for (const json::Member& m : *o) {
      // The degrees come from a separate object under the same key as the words. A point with no
      // entry there stands at 0 degrees.
      TurningPoint point{m.key, number_at(under(t, "degrees"), m.key), word_runs(&m.value)};
      if (!point.words.empty()) out.points.push_back(std::move(point));
    }
  out.after = word_runs(under(t, "after"));
  out.before = word_runs(under(t, "before"));
  return out;
}

// Each condition's number, from 1, and the words that name it; the members and choices that name
// two conditions, each a row of its words and the two conditions' names.
EndWords end_words(const json::Value* e) {
  EndWords out;
  WordMap<int> numbers;
  const json::Value* conditions = under(e, "conditions");
  if (const json::Object* o = conditions ? conditions->as_object() : nullptr)
    for (const json::Member& m : *o) {
      const int number = static_cast<int>(numbers.size()) + 1;
      // The condition numbered n has its name at index n - 1, and largest_places depends on that
      // to turn names back into numbers.
      if (numbers.emplace(m.key, number).second) out.condition_names.push_back(m.key);
      for (const std::string& word : texts(&m.value)) out.conditions.emplace(word, number);
    }
  // Rows that are not three texts long, or that name an unknown condition, are passed over, so the
  // `at` calls cannot miss. The two numbers stay in the row's order: with "fixed" as 1 and "free"
  // as 3, a row "cantilever", "fixed", "free" gives (1, 3).
  const auto pairs = [&](const json::Value* rows) {
    WordMap<std::pair<int, int>> found;
    for (const std::vector<std::string>& row : text_rows(rows))
      if (row.size() == 3 && numbers.contains(row[1]) && numbers.contains(row[2]))
        found.emplace(row[0], std::pair{numbers.at(row[1]), numbers.at(row[2])});
    return found;
  };
  out.nouns = listed_words(under(e, "nouns"));
  out.both_after = listed_words(under(e, "both_after"));
  out.both_noun = listed_words(under(e, "both_noun"));
  out.before_member = listed_words(under(e, "before_member"));
  out.described_members = listed_words(under(e, "described_members"));
  out.members = pairs(under(e, "members"));
  out.choices = pairs(under(e, "choices"));
  // Choices and members are joined in one list of names, choices first, with each name cut into
  // its words.
  for (const WordMap<std::pair<int, int>>* named : {&out.choices, &out.members})
    for (const auto& [name, ends] : *named) {
      std::vector<std::string> words;
      for (std::string_view w : split_pieces(name, ' ')) words.emplace_back(w);
      out.names.emplace_back(std::move(words), ends);
    }
  // Longer names come first, so a search from the front meets a three-word name before a shorter
  // one contained in it. The sort is stable, which keeps choices ahead of members that have as
  // many words.
  std::stable_sort(out.names.begin(), out.names.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return out;
}

// Each place as its two conditions by name, the result's word and the place's word.
LargestPlaces largest_places(const json::Value* l, const ModelWords& read) {
  LargestPlaces out;
  const std::string largest = fold_word(text_at(l, "word"));
  if (!largest.empty()) out.largest = word_forms(read, largest);
  const std::vector<std::string>& names = read.ends.condition_names;
  // An unknown name finds the end of the list and so gets one more than the number of conditions.
  // With three conditions the known names give 1 to 3 and an unknown one gives 4, which the test
  // in the loop below rejects.
  const auto number = [&](const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
  };
  for (const std::vector<std::string>& row : text_rows(under(l, "places"))) {
    if (row.size() != 4) continue;
    const int a = number(row[0]), b = number(row[1]);
    if (a > static_cast<int>(names.size()) || b > static_cast<int>(names.size())) continue;
    // The smaller number goes first, so "free", "fixed" and "fixed", "free" make the same place. A
    // pair compared with it has to be put in that order too.
    out.places.push_back({{std::min(a, b), std::max(a, b)}, fold_word(row[2]), fold_word(row[3])});
  }
  return out;
}

HeldWords held_words(const json::Value* h) {
  return {listed_words(under(h, "held_words")), listed_words(under(h, "speed_words")), text_at(h, "unit")};
}

ThreadStartWords thread_start_words(const json::Value* t) {
  return {listed_words(under(t, "start_words")), listed_words(under(t, "many_words")), text_at(t, "lead_word")};
}

TurnWords turn_words(const json::Value* t) {
  return {listed_words(under(t, "turn_words")), listed_words(under(t, "describing")), text_at(t, "unit")};
}

VibrationWords vibration_words(const json::Value* v) {
  return {text_at(v, "undamped_word"),        listed_words(under(v, "undamped_results")),
          text_at(v, "damping_word"),         texts(under(v, "frequency_stems")),
          texts(under(v, "every_mode")),      texts(under(v, "lowest_mode")),
          rows_of_words(under(v, "mode_order")), listed_words(under(v, "last_mode"))};
}

// Lower-cases but does not fold, the reverse of word_runs. The pieces are views into `lower`, so
// it must be a named string that lives through the loop.
std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> out;
  const std::string lower = text::to_lower(text);
  for (std::string_view w : split_pieces(lower, ' '))
    if (!w.empty()) out.emplace_back(w);
  return out;
}

// Rows of the words of an input's meaning and then the phrases that say it is zero.
std::vector<StatedZero> stated_zeros(const json::Value* rows) {
  std::vector<StatedZero> out;
  for (const std::vector<std::string>& row : text_rows(rows)) {
    // A row needs the input's meaning and at least one phrase after it. Blank phrases are left
    // out, and a row whose meaning is blank is dropped below.
    if (row.size() < 2) continue;
    StatedZero zero{words_of(row.front()), {}};
    for (auto phrase = row.begin() + 1; phrase != row.end(); ++phrase)
      if (std::vector<std::string> words = words_of(*phrase); !words.empty()) zero.phrases.push_back(std::move(words));
    if (!zero.input.empty()) out.push_back(std::move(zero));
  }
  return out;
}

std::vector<Abbreviation> abbreviations(const json::Value* rows) {
  std::vector<Abbreviation> out;
  for (std::vector<std::string>& row : text_rows(rows))
    if (row.size() >= 2) out.push_back({row.front(), std::vector<std::string>(row.begin() + 1, row.end())});
  return out;
}

std::vector<Abbreviation> stated_symbols(const json::Value* rows) {
  // The rows are read as abbreviations are, then the words after the head are lower-cased and
  // folded. The head stays as written, so symbols that differ only in case remain apart.
  std::vector<Abbreviation> out = abbreviations(rows);
  for (Abbreviation& a : out)
    for (std::string& w : a.words) w = fold_word(text::to_lower(w));
  return out;
}

SupportWords support_words(const json::Value* s) {
  return {listed_words(under(s, "places")), listed_words(under(s, "results")), text_at(s, "moment_word"),
          text_at(s, "moment_qualifier")};
}

SegmentWords segment_words(const json::Value* s) {
  return {listed_words(under(s, "nouns")), listed_words(under(s, "first_words")),
          listed_words(under(s, "second_words")), text_at(s, "meaning_noun")};
}

// Stand-ins keyed by the folded word, as the asked terms they are looked up with are folded.
AskedWords asked_words_of(const json::Value* a) {
  AskedWords out;
  for (auto& [word, results] : rows_by_head(under(a, "stand_ins"))) out.stand_ins.emplace(fold_word(word), results);
  out.other_quantities = listed_words(under(a, "other_quantities"));
  out.unsaid_qualifiers = listed_words(under(a, "unsaid_qualifiers"));
  // Keyed by the letter's name, as a symbol's letter is folded ("τ", "tau_xy": tau).
  for (auto& [letter, words] : rows_by_head(under(a, "symbol_quantities"))) out.symbol_quantities.emplace(fold_word(letter), words);
  for (const std::vector<std::string>& pair : text_rows(under(a, "opposites")))
    if (pair.size() == 2) {
      // Entered both ways, so either word of the pair leads to the other. A word in several pairs
      // gathers all its opposites.
      out.opposites[fold_word(pair[0])].push_back(fold_word(pair[1]));
      out.opposites[fold_word(pair[1])].push_back(fold_word(pair[0]));
    }
  const json::Value* least = under(a, "least_required");
  out.least_word = text_at(least, "least_word");
  out.result_word = text_at(least, "result_word");
  out.least_nouns = listed_words(under(least, "nouns"));
  // The key is the kind as the model writes it, not folded like the keys of the tables above.
  for (auto& [kind, nouns] : rows_by_head(under(a, "kind_nouns"))) out.kind_nouns.emplace(kind, nouns);
  return out;
}

// Rows of a direction's words: one word alone may name it in a meaning; a phrase only says it.
std::vector<DirectionWords> direction_words(const json::Value* rows) {
  std::vector<DirectionWords> out;
  for (const std::vector<std::string>& row : text_rows(rows)) {
    DirectionWords direction;
    for (const std::string& entry : row) {
      std::vector<std::string> words = words_of(entry);
      if (words.empty()) continue;
      // A single word goes into both `held` and `said`, a phrase into `said` alone. The row
      // "vertical", "up and down" holds "vertical" and says both.
      if (words.size() == 1) direction.held.insert(words.front());
      direction.said.push_back(std::move(words));
    }
    // A row made up of phrases alone leaves `held` empty and is dropped, since no word could then
    // find the direction in a meaning.
    if (!direction.held.empty()) out.push_back(std::move(direction));
  }
  return out;
}

// A phrase as the tokens the question reader cuts it into, each word folded and each mark as it
// is: "along +x" is "along", "+", "x".
std::vector<std::string> token_words_of(std::string_view phrase) {
  std::vector<std::string> out;
  for (const Token& t : tokenize(phrase)) out.push_back(token_word(t));
  return out;
}

std::vector<std::vector<std::string>> token_runs(const json::Value* list) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& entry : texts(list))
    if (std::vector<std::string> run = token_words_of(entry); !run.empty()) out.push_back(std::move(run));
  return out;
}

WordSet folded_words(const json::Value* list) {
  WordSet out;
  for (const std::string& w : texts(list)) out.insert(fold_word(w));
  return out;
}

// Each name's ways of saying it, with the degrees the name stands for.
std::vector<std::pair<double, std::vector<std::vector<std::string>>>> named_angles(const json::Value* group) {
  // The names themselves are not kept: a name just joins its phrases under "said" to its number
  // under "degrees". A name without a usable phrase is left out, and one without a number gets 0.
  std::vector<std::pair<double, std::vector<std::vector<std::string>>>> out;
  const json::Value* said = under(group, "said");
  if (const json::Object* o = said ? said->as_object() : nullptr)
    for (const json::Member& m : *o)
      if (auto runs = token_runs(&m.value); !runs.empty())
        out.emplace_back(number_at(under(group, "degrees"), m.key), std::move(runs));
  return out;
}

PlaneWords plane_words(const json::Value* p) {
  PlaneWords out;
  for (auto& [degrees, said] : named_angles(under(p, "senses"))) out.senses.push_back({degrees, std::move(said)});
  const json::Value* refs = under(p, "references");
  const std::vector<std::string> clockwise = texts(under(refs, "clockwise_names"));
  const json::Value* said = under(refs, "said");
  if (const json::Object* o = said ? said->as_object() : nullptr)
    for (const json::Member& m : *o) {
      // The names in "clockwise_names" mark references whose angles turn the other way; they carry
      // -1.0 and the rest 1.0.
      const bool turns_back = std::find(clockwise.begin(), clockwise.end(), m.key) != clockwise.end();
      AngleReference ref{number_at(under(refs, "degrees"), m.key), turns_back ? -1.0 : 1.0,
                         token_runs(&m.value)};
      if (!ref.said.empty()) out.references.push_back(std::move(ref));
    }
  out.fillers = folded_words(under(p, "fillers"));
  out.angle_leads = token_runs(under(p, "angle_leads"));
  out.angle_unit = text_at(p, "unit");
  out.magnitudes = folded_words(under(p, "magnitudes"));
  out.angles = folded_words(under(p, "angles"));
  for (const std::vector<std::string>& row : text_rows(under(p, "components"))) {
    std::vector<std::string> words;
    for (const std::string& w : row) words.push_back(fold_word(w));
    out.components.push_back(std::move(words));
  }
  // A list and not a set, so the coordinates keep the order in which the model gives them.
  for (const std::string& w : texts(under(p, "coordinates"))) out.coordinates.push_back(fold_word(w));
  out.about = folded_words(under(p, "about_words"));
  out.centre = folded_words(under(p, "centre_words"));
  return out;
}

}  // namespace

unsigned PointWords::side_of(std::string_view word) const {
  // A listed word is tried before the label letters, so a single letter that the model lists under
  // a side means that side.
  if (const auto it = sides.find(word); it != sides.end()) return it->second;
  // A single letter from 'a' on is an index into the labels: with three labels, "c" gives
  // labels[2], while "d" falls through to 0. Testing for 'a' first keeps the subtraction from
  // going negative and turning into a huge index.
  if (word.size() == 1 && word[0] >= 'a' && static_cast<std::size_t>(word[0] - 'a') < labels.size())
    return labels[static_cast<std::size_t>(word[0] - 'a')];
  return 0;
}

// The union of the opposites of the sides set in the mask: for 5, which is bits 0 and 2, it joins
// opposite[0] and opposite[2]. side_bits stops at 32 sides, which bounds the shift.
unsigned PointWords::opposite_of(unsigned sides) const {
  unsigned out = 0;
  for (std::size_t k = 0; k < opposite.size(); ++k)
    if (sides & (1u << k)) out |= opposite[k];
  return out;
}

bool MeasureWords::names_diameter(std::string_view word) const { return names_noun(*this, word, diameter); }
bool MeasureWords::names_radius(std::string_view word) const { return names_noun(*this, word, radius); }

// Words are folded, while a mark or number keeps its lower-case text. token_words_of uses this for
// the model's phrases, so question tokens compared with them need the same treatment.
std::string token_word(const Token& t) { return t.kind == TokenKind::Word ? fold_word(bare_lower(t)) : t.lower; }

// Every word of every text under a part of the model's words, folded.
void add_all_words(WordSet& out, const json::Value* part) {
  if (!part) return;
  if (const std::string* text = part->as_string()) {
    for (std::string& w : piece_words(text::to_lower(*text))) out.insert(fold_word(w));
  } else if (const json::Array* list = part->as_array()) {
    for (const json::Value& v : *list) add_all_words(out, &v);
  } else if (const json::Object* object = part->as_object()) {
    // Only the values are followed, not the keys: a side's or condition's name gets in just where
    // it also stands as a text. Numbers and other values match no branch and add nothing.
    for (const json::Member& m : *object) add_all_words(out, &m.value);
  }
}

// The parts of the model's words whose words place a value by where it is or what it is of.
constexpr std::array<std::string_view, 16> kPlacingParts = {
    "points", "member_ends", "at_supports", "segments", "loads", "object_kinds", "fitted_parts", "held_members",
    "choice_nouns", "section_shapes", "turning_points", "thread_starts", "turns_of_an_angle", "plane_directions",
    "same", "vibration"};

ModelWords read_model_words(const json::Value& terms) {
  // When the model has no "words", this is null and the readers below leave their tables empty.
  const json::Value* words = terms.find("words");
  ModelWords out;
  out.loads = load_words(under(words, "loads"));
  // The uniform-load words name the same thing, however a question says it.
  std::vector<std::vector<std::string>> same = text_rows(under(words, "same"));
  // Added before same_words runs, so that the uniform-load words become one more group of words
  // with the same meaning.
  same.push_back(texts(under(under(words, "loads"), "uniform_words")));
  out.same = same_words(same);
  out.measures = measure_words(under(words, "measures"));
  const json::Value* fits = under(words, "fitted_parts");
  out.fits = {text_at(fits, "noun"), listed_words(under(fits, "fitted")), listed_words(under(fits, "receiving"))};
  out.object_kinds = rows_by_head(under(words, "object_kinds"));
  out.choice_nouns = rows_by_head(under(words, "choice_nouns"));
  out.threads = thread_words(under(words, "threads"));
  out.points = point_words(under(words, "points"));
  out.turning = turning_words(under(words, "turning_points"));
  out.ends = end_words(under(words, "member_ends"));
  // `out` is passed while it is still being filled. The end conditions must already be read, as
  // their names give the places their numbers, and word_forms is handed just the tables read so
  // far.
  out.largest_at = largest_places(under(under(words, "member_ends"), "largest_at"), out);
  out.held = held_words(under(words, "held_members"));
  out.thread_starts = thread_start_words(under(words, "thread_starts"));
  out.turns = turn_words(under(words, "turns_of_an_angle"));
  out.vibration = vibration_words(under(words, "vibration"));
  out.stated_zeros = stated_zeros(under(words, "stated_zeros"));
  // The first words of the phrases are also gathered in one set, so a single lookup can tell
  // whether a word may start a phrase for zero.
  for (const StatedZero& zero : out.stated_zeros)
    for (const std::vector<std::string>& phrase : zero.phrases)
      if (!phrase.empty()) out.zero_first_words.insert(phrase.front());
  out.abbreviations = abbreviations(under(words, "abbreviations"));
  out.stated_symbols = stated_symbols(under(words, "stated_symbols"));
  out.lead_fillers = listed_words(under(words, "lead_fillers"));
  out.unknown_units = listed_words(under(words, "unknown_units"));
  for (const std::string& word : texts(under(words, "neutral"))) out.neutral.insert(fold_word(word));
  for (const std::string& word : texts(under(words, "verbs"))) out.verbs.insert(fold_word(word));
  // These two sets are built from the raw JSON and not from the tables above, so they hold folded
  // words however a part is laid out. The words of "measures" go into `sizing`, since that part is
  // not among the placing ones.
  for (std::string_view part : kPlacingParts) add_all_words(out.placing, under(words, part));
  add_all_words(out.sizing, under(words, "measures"));
  for (std::vector<std::string> row : text_rows(under(words, "stand_for"))) {
    // Folding starts at the second entry and leaves the head as the model writes it. A row needs
    // the head and at least two words after it, so a row of two is dropped.
    for (std::size_t k = 1; k < row.size(); ++k) row[k] = fold_word(row[k]);
    if (row.size() > 2) out.stand_for.push_back(std::move(row));
  }
  out.companion_remarks = texts(under(words, "companion_remarks"));
  for (const std::string& object : texts(under(words, "unmodelled_objects")))
    if (std::vector<std::string> w = phrase_words(object); !w.empty()) out.unmodelled_objects.push_back(std::move(w));
  // Rows are kept as written and in order, unfolded and with no check on their length, so a user
  // of them has to allow for an empty row.
  out.section_shapes = text_rows(under(words, "section_shapes"));
  out.support = support_words(under(words, "at_supports"));
  out.segments = segment_words(under(words, "segments"));
  out.asked = asked_words_of(under(words, "asked"));
  out.directions = direction_words(under(words, "directions"));
  out.plane = plane_words(under(words, "plane_directions"));
  return out;
}

}  // namespace mk::ask
