/*
 * Builds a ModelWords, the word lists a question is read with, from the "words" object of a
 * model's terms. read_model_words takes one group or list at a time and hands it to a small
 * reader, which fetches values through the typed helpers at the top. Those helpers pass null along
 * and skip values of another type, so a group that is left out gives empty lists, empty texts and
 * zeros instead of an error. The order of the reads matters in places: the largest places need the
 * member ends, and the placing words need the fits, to be read before them. Some lists are stored
 * as written and others folded, so a lookup has to bring its word in the form its list was stored
 * in.
 */
#include "words/model_words.h"

#include <algorithm>
#include <array>
#include <bit>

#include "words/word_keys.h"
#include "phrases/value_terms.h"
#include "text/utf8.h"
#include "tokens/token.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {


// The keys are read as the shape word_shapes.txt declares: each reading below takes the shapes it
// reads, so a key read as another shape does not compile.
template <WordShape S>
concept ObjectShape = S == WordShape::Object || S == WordShape::Named || S == WordShape::NamedNumbers;
template <WordShape S>
concept TextListShape = S == WordShape::List || S == WordShape::Names;
// Shapes read by text_rows as a list of lists. The shape says nothing here of how long a row is,
// so the code that takes the rows checks their size itself.
template <WordShape S>
concept RowsShape = S == WordShape::Groups || S == WordShape::Rows || S == WordShape::KindRows ||
                    S == WordShape::Pairs || S == WordShape::NamePairs || S == WordShape::NamedRows ||
                    S == WordShape::NamedPlaces;
template <WordShape S>
concept TextShape = S == WordShape::Text || S == WordShape::Name || S == WordShape::Kind;

// Null in gives null out, so calls can be nested (a group inside a group) without a check between
// them.
template <WordShape S>
  requires ObjectShape<S>
const json::Value* under(const json::Value* object, WordKey<S> key) {
  return object ? object->find(key.name) : nullptr;
}

// The texts of a list, in order; anything else in it is passed over.
std::vector<std::string> texts(const json::Value* list) {
  // A null list, or a value that is not an array, gives an empty result. Entries that are not
  // texts are dropped, so the places of the later ones move up.
  std::vector<std::string> out;
  if (const json::Array* a = list ? list->as_array() : nullptr)
    for (const json::Value& e : *a)
      if (const std::string* t = e.as_string()) out.push_back(*t);
  return out;
}

template <WordShape S>
  requires TextListShape<S>
std::vector<std::string> texts(const json::Value* object, WordKey<S> key) {
  return texts(object ? object->find(key.name) : nullptr);
}

// The words are kept exactly as the model writes them. Where a list must match folded words
// whatever its spelling, folded_words is used instead.
WordSet listed_words(const json::Value* object, WordKey<WordShape::List> key) {
  const std::vector<std::string> words = texts(object, key);
  return WordSet(words.begin(), words.end());
}

// The lists of texts of a list of lists, in order.
template <WordShape S>
  requires RowsShape<S>
std::vector<std::vector<std::string>> text_rows(const json::Value* object, WordKey<S> key) {
  // An inner list with no texts stays as an empty row, while an entry that is not a list is
  // dropped. Row sizes count only the texts, so a row of two texts and a number has size 2 in the
  // callers' checks.
  std::vector<std::vector<std::string>> out;
  const json::Value* list = object ? object->find(key.name) : nullptr;
  if (const json::Array* a = list ? list->as_array() : nullptr)
    for (const json::Value& e : *a)
      if (e.as_array()) out.push_back(texts(&e));
  return out;
}

// A row keeps its place, empty or not, so an index into the result is also an index into the rows.
std::vector<WordSet> rows_of_words(const std::vector<std::vector<std::string>>& rows) {
  std::vector<WordSet> out;
  for (const std::vector<std::string>& row : rows) out.emplace_back(row.begin(), row.end());
  return out;
}

// A missing key and a value that is not a text both give an empty text, which callers cannot tell
// from one written empty.
template <WordShape S>
  requires TextShape<S>
std::string text_at(const json::Value* object, WordKey<S> key) {
  const json::Value* v = object ? object->find(key.name) : nullptr;
  const std::string* t = v ? v->as_string() : nullptr;
  return t ? *t : std::string();
}

// The number under a name of an object of numbers, or a key of the shape Number.
double number_at(const json::Value* object, std::string_view name) {
  // A missing or non-finite number reads as 0, so a caller cannot tell it from a written 0.
  const json::Value* v = object ? object->find(name) : nullptr;
  return v ? json::finite_number(*v).value_or(0.0) : 0.0;
}

double number_at(const json::Value* object, WordKey<WordShape::Number> key) { return number_at(object, key.name); }

// "long": length, span: each row's first word and the words after it.
WordMap<std::vector<std::string>> rows_by_head(const std::vector<std::vector<std::string>>& rows) {
  // When two rows begin with the same word the first is kept and the later one ignored. A row of
  // one word is kept too, with nothing after it.
  WordMap<std::vector<std::string>> out;
  for (const std::vector<std::string>& row : rows)
    if (!row.empty()) out.emplace(row.front(), std::vector<std::string>(row.begin() + 1, row.end()));
  return out;
}

// Links do not run on from group to group: from the groups a, b and b, c, the word a gets b, b
// gets a and c, and c gets b. A word alone in its group gets no entry, and a pair found in two
// groups is listed twice.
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
WordSet single_words(const std::vector<std::string>& list, LoadKind kind,
                     std::vector<std::pair<std::vector<std::string>, LoadKind>>& phrases) {
  // Words are not folded here, so a lookup by folded word finds only entries the list already
  // spells that way. Phrases are appended, which lets several lists with different kinds share one
  // vector.
  WordSet out;
  for (const std::string& entry : list) {
    std::vector<std::string> words;
    for (std::string_view w : pieces_of(entry, ' ')) words.emplace_back(w);
    if (words.size() == 1) out.insert(words.front());
    if (words.size() >= 2) phrases.emplace_back(std::move(words), kind);
  }
  return out;
}

// The uniform, varying and point lists share out.phrases, where each phrase carries its kind. The
// other lists go into their sets entry by entry, so an entry of several words stays one element
// there.
LoadWords load_words(const json::Value* l) {
  LoadWords out;
  out.uniform = single_words(texts(l, word_keys::loads::uniform_words), LoadKind::Uniform, out.phrases);
  out.spread = listed_words(l, word_keys::loads::spread_words);
  out.varying = single_words(texts(l, word_keys::loads::varying_words), LoadKind::Varying, out.phrases);
  out.point = single_words(texts(l, word_keys::loads::point_words), LoadKind::Point, out.phrases);
  out.partial = listed_words(l, word_keys::loads::partial_words);
  out.cover = listed_words(l, word_keys::loads::cover_words);
  out.part = listed_words(l, word_keys::loads::part_words);
  out.borne = listed_words(l, word_keys::loads::borne_words);
  return out;
}

}  // namespace

// The order decides for a word found in more than one list: varying wins over uniform, and uniform
// over point. Only single words are looked up; the phrases of several words are not consulted.
LoadKind LoadWords::kind_said(std::string_view folded_word) const {
  if (varying.contains(folded_word)) return LoadKind::Varying;
  if (uniform.contains(folded_word)) return LoadKind::Uniform;
  if (point.contains(folded_word)) return LoadKind::Point;
  return LoadKind::Unsaid;
}

// The result is the row's place in the model's list of surface states, counted from 0. A word in
// two rows gives the earlier one, so the order of the rows is part of their meaning.
std::optional<std::size_t> ModelWords::surface_state_of(std::string_view folded_word) const {
  for (std::size_t k = 0; k < surface_states.size(); ++k)
    if (surface_states[k].contains(folded_word)) return k;
  return std::nullopt;
}

namespace {

// The values are matched to the fields of MeasureWords by position. Many neighbours have the same
// type, so swapping two of them would still compile and would silently exchange their words; a new
// field needs its value at the same place in both.
MeasureWords measure_words(const json::Value* m) {
  namespace k = word_keys::measures;
  return {rows_by_head(text_rows(m, k::measure_words)),
          listed_words(m, k::nouns),
          listed_words(m, k::counts),
          text_at(m, k::diameter_noun),
          text_at(m, k::radius_noun),
          listed_words(m, k::hollow_words),
          listed_words(m, k::outer_words),
          listed_words(m, k::inner_words),
          listed_words(m, k::wall_words),
          listed_words(m, k::strand_words),
          texts(m, k::symbol_sizes),
          text_rows(m, k::symbol_sides),
          texts(m, k::size_pair_order)};
}

// Whether the word is `noun` or a measure word standing for it.
bool names_noun(const MeasureWords& m, std::string_view word, const std::string& noun) {
  // A noun the model leaves out is empty and must match nothing; without this test an empty word
  // would count as naming it.
  if (noun.empty()) return false;
  if (word == noun) return true;
  // nouns_of goes from a measure word to the nouns it stands for, so with the row "long",
  // "length", "span" the word "long" names both "length" and "span".
  const auto it = m.nouns_of.find(word);
  return it != m.nouns_of.end() && std::find(it->second.begin(), it->second.end(), noun) != it->second.end();
}

// Matched to the fields of ThreadWords by position. The largest size is 0 when the model gives
// none.
ThreadWords thread_words(const json::Value* t) {
  namespace k = word_keys::threads;
  return {text_at(t, k::prefix), text_at(t, k::unit), text_at(t, k::note), number_at(t, k::largest_size),
          listed_words(t, k::inputs)};
}

// Each side's bit, by the side's name; at most as many sides as a mask holds bits.
WordMap<unsigned> side_bits(const json::Value* sides) {
  // The sides get bits 1, 2, 4 and so on in the order they are written. The shift is worked out
  // before the entry goes in, and a repeated name does not grow the map, so the bits have no gaps.
  // The limit of 32 keeps the shift within the width of the mask.
  WordMap<unsigned> out;
  if (const json::Object* o = sides ? sides->as_object() : nullptr)
    for (const json::Member& m : *o)
      if (out.size() < 32) out.emplace(m.key, 1u << out.size());
  return out;
}

// Names that are not sides add nothing, so 0 means that none of them was known. Callers test for
// that.
unsigned bits_of(const WordMap<unsigned>& bits, const std::vector<std::string>& names) {
  unsigned out = 0;
  for (const std::string& name : names)
    if (const auto it = bits.find(name); it != bits.end()) out |= it->second;
  return out;
}

// Fills only the fields for the middle of a span in a PointWords the caller has begun. Rows of
// two_words that are not exactly two texts are passed over.
void read_middle_of_span(const json::Value* m, PointWords& out) {
  namespace k = word_keys::points::middle_of_span;
  out.middle = listed_words(m, k::one_word);
  for (const std::vector<std::string>& pair : text_rows(m, k::two_words))
    if (pair.size() == 2) out.middle_split.emplace_back(pair[0], pair[1]);
  out.centre = listed_words(m, k::centre_words);
  out.centre_of = listed_words(m, k::centre_of);
  out.fractions = listed_words(m, k::fractions);
}

PointWords point_words(const json::Value* p) {
  namespace k = word_keys::points;
  PointWords out;
  const json::Value* sides = under(p, k::sides);
  // Read before anything else because every mask below is made from these bits, and the size of
  // `opposite` comes from them as well.
  const WordMap<unsigned> bits = side_bits(sides);
  // Bits are joined with or, so a word listed under two sides stands for both of them.
  if (const json::Object* o = sides ? sides->as_object() : nullptr)
    for (const json::Member& m : *o)
      if (const auto bit = bits.find(m.key); bit != bits.end())
        for (const std::string& word : texts(&m.value)) out.sides[word] |= bit->second;
  // Indexed by the number of a side's bit, not by its mask: the side with bit 4 has its opposites
  // at index 2. A side with no stated opposite keeps 0.
  out.opposite.assign(bits.size(), 0u);
  for (const std::vector<std::string>& pair : text_rows(p, k::opposite)) {
    if (pair.size() != 2) continue;
    // One name goes into each call, so a and b hold at most one bit. Zero has to be turned away
    // here, because countr_zero of 0 is the full width of the mask and would index past the end of
    // `opposite`.
    const unsigned a = bits_of(bits, {pair[0]}), b = bits_of(bits, {pair[1]});
    if (a == 0 || b == 0) continue;
    // Written in both directions, so the model states a pair once. With a = 1 and b = 4, index 0
    // gains 4 and index 2 gains 1.
    out.opposite[static_cast<std::size_t>(std::countr_zero(a))] |= b;
    out.opposite[static_cast<std::size_t>(std::countr_zero(b))] |= a;
  }
  out.axes = bits_of(bits, texts(p, k::axes));
  // The place in this list is the letter side_of looks up, the first being "a". A name that is no
  // side still pushes 0, which keeps the letters after it in step.
  for (const std::string& name : texts(p, k::labels)) out.labels.push_back(bits_of(bits, {name}));
  out.generic = listed_words(p, k::generic);
  out.heads = listed_words(p, k::heads);
  for (const std::vector<std::string>& line : text_rows(p, k::axis_lines)) out.axis_lines.push_back(word_set(line));
  out.beside = listed_words(p, k::beside);
  const json::Value* lone = under(p, k::lone_support::group);
  out.lone_support = bits_of(bits, {text_at(lone, k::lone_support::side_name)});
  out.support = text_at(lone, k::lone_support::word);
  const json::Value* span = under(p, k::span_input::group);
  out.span_kind = text_at(span, k::span_input::kind);
  out.span_nouns = listed_words(span, k::span_input::nouns);
  read_middle_of_span(under(p, k::middle_of_span::group), out);
  return out;
}

// Entries of one or more words, each cut at its blanks, its words folded.
std::vector<std::vector<std::string>> word_runs(const std::vector<std::string>& list) {
  // Empty pieces are skipped and an entry with no words is dropped, so a run in the result has at
  // least one word and its first word can be read without a check.
  std::vector<std::vector<std::string>> out;
  for (const std::string& entry : list) {
    std::vector<std::string> words;
    for (std::string_view w : pieces_of(entry, ' '))
      if (!w.empty()) words.push_back(fold_word(w));
    if (!words.empty()) out.push_back(std::move(words));
  }
  return out;
}

TurningWords turning_words(const json::Value* t) {
  namespace k = word_keys::turning_points;
  TurningWords out;
  const json::Value* points = under(t, k::points);
  if (const json::Object* o = points ? points->as_object() : nullptr)
    for (const json::Member& m : *o) {
      // The degrees sit in a second object under the same name as the point, and a point with no
      // entry there gets 0. A point without words could not be recognised in a question and is
      // left out.
      TurningPoint point{m.key, number_at(under(t, k::degrees), m.key), word_runs(texts(&m.value))};
      if (!point.words.empty()) out.points.push_back(std::move(point));
    }
  out.after = word_runs(texts(t, k::after));
  out.before = word_runs(texts(t, k::before));
  return out;
}

// Each condition's number, from 1, and the words that name it; the members and choices that name
// two conditions, each a row of its words and the two conditions' names.
EndWords end_words(const json::Value* e) {
  namespace k = word_keys::member_ends;
  EndWords out;
  WordMap<int> numbers;
  const json::Value* conditions = under(e, k::conditions);
  if (const json::Object* o = conditions ? conditions->as_object() : nullptr)
    for (const json::Member& m : *o) {
      // Numbers start at 1 and names are pushed in the same order, so the name of condition n is
      // condition_names[n - 1]. largest_places finds the numbers again from that list and depends
      // on this.
      const int number = static_cast<int>(numbers.size()) + 1;
      if (numbers.emplace(m.key, number).second) out.condition_names.push_back(m.key);
      // The first condition to list a word keeps it; the same word under a later condition is
      // ignored.
      for (const std::string& word : texts(&m.value)) out.conditions.emplace(word, number);
    }
  // Uses `numbers`, so it may be called only after the loop above has filled it. A row must be a
  // name and two known conditions; other rows are dropped. The two numbers stay in the order
  // written, and the first row for a name wins.
  const auto pairs = [&](WordKey<WordShape::NamedRows> rows) {
    WordMap<std::pair<int, int>> found;
    for (const std::vector<std::string>& row : text_rows(e, rows))
      if (row.size() == 3 && numbers.contains(row[1]) && numbers.contains(row[2]))
        found.emplace(row[0], std::pair{numbers.at(row[1]), numbers.at(row[2])});
    return found;
  };
  out.nouns = listed_words(e, k::nouns);
  out.both_after = listed_words(e, k::both_after);
  out.both_noun = listed_words(e, k::both_noun);
  out.before_member = listed_words(e, k::before_member);
  out.described_members = listed_words(e, k::described_members);
  out.inner_points = listed_words(e, k::inner_points);
  out.members = pairs(k::members);
  out.choices = pairs(k::choices);
  // A name that is not one of the conditions leaves out.unheld at the value it starts with.
  if (const auto unheld = numbers.find(text_at(e, k::unheld)); unheld != numbers.end()) out.unheld = unheld->second;
  // Choices go in before members, and the stable sort below keeps that order among names with the
  // same number of words.
  for (const WordMap<std::pair<int, int>>* named : {&out.choices, &out.members})
    for (const auto& [name, ends] : *named) {
      std::vector<std::string> words;
      for (std::string_view w : pieces_of(name, ' ')) words.emplace_back(w);
      out.names.emplace_back(std::move(words), ends);
    }
  // Names with more words come first, so a search from the front meets a long name before a
  // shorter one contained in it.
  std::stable_sort(out.names.begin(), out.names.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return out;
}

// Each place as its two conditions by name, the result's word and the place's word.
LargestPlaces largest_places(const json::Value* l, const ModelWords& read) {
  // `read` is the ModelWords still being filled: its condition names must already be there, and
  // word_forms sees only what was read before this call.
  LargestPlaces out;
  namespace k = word_keys::member_ends::largest_at;
  const std::string largest = fold_word(text_at(l, k::word));
  if (!largest.empty()) out.largest = word_forms(read, largest);
  const std::vector<std::string>& names = read.ends.condition_names;
  // Gives the same 1-based numbers as end_words. An unknown name comes out as one more than the
  // count, for example 4 when there are 3 conditions, and the size test in the loop drops its row.
  const auto number = [&](const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
  };
  for (const std::vector<std::string>& row : text_rows(l, k::places)) {
    if (row.size() != 4) continue;
    const int a = number(row[0]), b = number(row[1]);
    if (a > static_cast<int>(names.size()) || b > static_cast<int>(names.size())) continue;
    // The lower number goes first, so a row naming conditions 3 and 1 is stored as 1 and 3. A
    // lookup has to order its pair in the same way.
    out.places.push_back({{std::min(a, b), std::max(a, b)}, fold_word(row[2]), fold_word(row[3])});
  }
  return out;
}

HeldWords held_words(const json::Value* h) {
  namespace k = word_keys::held_members;
  return {listed_words(h, k::held_words), listed_words(h, k::speed_words), text_at(h, k::unit)};
}

PressureReferenceWords pressure_reference_words(const json::Value* r) {
  namespace k = word_keys::pressure_references;
  return {listed_words(r, k::gauge_words), listed_words(r, k::atmosphere_units)};
}

ThreadStartWords thread_start_words(const json::Value* t) {
  namespace k = word_keys::thread_starts;
  return {listed_words(t, k::start_words), listed_words(t, k::many_words), text_at(t, k::lead_word)};
}

TurnWords turn_words(const json::Value* t) {
  namespace k = word_keys::turns_of_an_angle;
  return {listed_words(t, k::turn_words), listed_words(t, k::describing), text_at(t, k::unit)};
}

// Filled by position, like the other word groups here. The stems, the phrases for every or the
// lowest mode and the rows of mode_order stay in the model's order, while the rest of the lists
// become sets.
VibrationWords vibration_words(const json::Value* v) {
  namespace k = word_keys::vibration;
  return {text_at(v, k::undamped_word),
          listed_words(v, k::undamped_results),
          text_at(v, k::damping_word),
          texts(v, k::frequency_stems),
          texts(v, k::every_mode),
          texts(v, k::lowest_mode),
          rows_of_words(text_rows(v, k::mode_order)),
          listed_words(v, k::last_mode),
          listed_words(v, k::mode_nouns)};
}

// Lowers the case but does not fold, so these words are to be compared with lowered words and not
// with folded ones.
std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> out;
  const std::string lower = text::to_lower(text);
  for (std::string_view w : pieces_of(lower, ' '))
    if (!w.empty()) out.emplace_back(w);
  return out;
}

// Rows of the words of an input's meaning and then the phrases that say it is zero.
std::vector<StatedZero> stated_zeros(const std::vector<std::vector<std::string>>& rows) {
  // A row needs an input and at least one phrase. Phrases without words are dropped, and so is a
  // row whose input has none; places in the result can therefore differ from places in the model's
  // list.
  std::vector<StatedZero> out;
  for (const std::vector<std::string>& row : rows) {
    if (row.size() < 2) continue;
    StatedZero zero{words_of(row.front()), {}};
    for (auto phrase = row.begin() + 1; phrase != row.end(); ++phrase)
      if (std::vector<std::string> words = words_of(*phrase); !words.empty()) zero.phrases.push_back(std::move(words));
    if (!zero.input.empty()) out.push_back(std::move(zero));
  }
  return out;
}

// Kept as a list, so two rows for the same short form both stay, in the model's order. A row with
// nothing after its first text is dropped.
std::vector<Abbreviation> abbreviations(const std::vector<std::vector<std::string>>& rows) {
  std::vector<Abbreviation> out;
  for (const std::vector<std::string>& row : rows)
    if (row.size() >= 2) out.push_back({row.front(), std::vector<std::string>(row.begin() + 1, row.end())});
  return out;
}

// Only the words after the symbol are lowered and folded. The symbol itself keeps its letter case.
std::vector<Abbreviation> stated_symbols(const std::vector<std::vector<std::string>>& rows) {
  std::vector<Abbreviation> out = abbreviations(rows);
  for (Abbreviation& a : out)
    for (std::string& w : a.words) w = fold_word(text::to_lower(w));
  return out;
}

SupportWords support_words(const json::Value* s) {
  namespace k = word_keys::at_supports;
  return {listed_words(s, k::places), listed_words(s, k::results), text_at(s, k::moment_word),
          text_at(s, k::moment_qualifier)};
}

// The sizes go through same_words, so any word of a group leads to the others in it.
SegmentWords segment_words(const json::Value* s) {
  namespace k = word_keys::segments;
  return {listed_words(s, k::nouns), listed_words(s, k::first_words), listed_words(s, k::second_words),
          text_at(s, k::meaning_noun), same_words(text_rows(s, k::sizes))};
}

// Stand-ins keyed by the folded word, as the asked terms they are looked up with are folded.
AskedWords asked_words_of(const json::Value* a) {
  namespace k = word_keys::asked;
  AskedWords out;
  for (auto& [word, results] : rows_by_head(text_rows(a, k::stand_ins))) out.stand_ins.emplace(fold_word(word), results);
  out.other_quantities = listed_words(a, k::other_quantities);
  out.case_nouns = listed_words(a, k::case_nouns);
  out.unsaid_qualifiers = listed_words(a, k::unsaid_qualifiers);
  out.receiving_verbs = listed_words(a, k::receiving_verbs);
  // Keyed by the letter's name, as a symbol's letter is folded ("τ", "tau_xy": tau).
  for (auto& [letter, words] : rows_by_head(text_rows(a, k::symbol_quantities)))
    out.symbol_quantities.emplace(fold_word(letter), words);
  // Each pair is entered both ways, and appending lets one word have several opposites when it
  // stands in several pairs.
  for (const std::vector<std::string>& pair : text_rows(a, k::opposites))
    if (pair.size() == 2) {
      out.opposites[fold_word(pair[0])].push_back(fold_word(pair[1]));
      out.opposites[fold_word(pair[1])].push_back(fold_word(pair[0]));
    }
  const json::Value* least = under(a, k::least_required::group);
  out.least_word = text_at(least, k::least_required::least_word);
  out.result_word = text_at(least, k::least_required::result_word);
  out.least_nouns = listed_words(least, k::least_required::nouns);
  for (auto& [kind, nouns] : rows_by_head(text_rows(a, k::kind_nouns))) out.kind_nouns.emplace(kind, nouns);
  return out;
}

// Rows of a direction's words: one word alone may name it in a meaning; a phrase only says it.
std::vector<DirectionWords> direction_words(const std::vector<std::vector<std::string>>& rows) {
  // The row "up", "straight up" gives held = up, and said = both entries, the second as two words.
  // Single words are in both lists, so `said` alone covers every way of saying the direction.
  std::vector<DirectionWords> out;
  for (const std::vector<std::string>& row : rows) {
    DirectionWords direction;
    for (const std::string& entry : row) {
      std::vector<std::string> words = words_of(entry);
      if (words.empty()) continue;
      if (words.size() == 1) direction.held.insert(words.front());
      direction.said.push_back(std::move(words));
    }
    // A row made only of phrases has no word to be known by in a meaning and is dropped, which
    // moves the later directions up by one place.
    if (!direction.held.empty()) out.push_back(std::move(direction));
  }
  return out;
}

// A phrase as the tokens the question reader cuts it into, each word folded and each mark as it
// is: "along +x" is "along", "+", "x".
std::vector<std::string> token_words_of(std::string_view phrase) {
  // Going through tokenize and token_word gives the phrase the same cuts and folding as a
  // question's tokens, so the two can be compared word for word. Cutting at blanks would leave
  // "+x" in one piece.
  std::vector<std::string> out;
  for (const Token& t : tokenize(phrase)) out.push_back(token_word(t));
  return out;
}

std::vector<std::vector<std::string>> token_runs(const std::vector<std::string>& list) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& entry : list)
    if (std::vector<std::string> run = token_words_of(entry); !run.empty()) out.push_back(std::move(run));
  return out;
}

// For lists looked up by folded word: the model may write any form of a word, and forms that fold
// alike become one entry.
WordSet folded_words(const std::vector<std::string>& list) {
  WordSet out;
  for (const std::string& w : list) out.insert(fold_word(w));
  return out;
}

// Each name's ways of saying it, with the degrees the name stands for.
std::vector<std::pair<double, std::vector<std::vector<std::string>>>> named_angles(const json::Value* group) {
  namespace k = word_keys::plane_directions::senses;
  // Degrees and phrases are joined through the name they share, and the name itself is not kept. A
  // name without degrees gets 0, and one with no phrases is left out.
  std::vector<std::pair<double, std::vector<std::vector<std::string>>>> out;
  const json::Value* said = under(group, k::said);
  if (const json::Object* o = said ? said->as_object() : nullptr)
    for (const json::Member& m : *o)
      if (auto runs = token_runs(texts(&m.value)); !runs.empty())
        out.emplace_back(number_at(under(group, k::degrees), m.key), std::move(runs));
  return out;
}

PlaneWords plane_words(const json::Value* p) {
  namespace k = word_keys::plane_directions;
  PlaneWords out;
  for (auto& [degrees, said] : named_angles(under(p, k::senses::group))) out.senses.push_back({degrees, std::move(said)});
  const json::Value* refs = under(p, k::references::group);
  const std::vector<std::string> clockwise = texts(refs, k::references::clockwise_names);
  const json::Value* said = under(refs, k::references::said);
  if (const json::Object* o = said ? said->as_object() : nullptr)
    for (const json::Member& m : *o) {
      // The names listed as clockwise get the factor -1 and the others +1, so the direction of
      // turning is kept apart from the reference's own degrees.
      const bool turns_back = std::find(clockwise.begin(), clockwise.end(), m.key) != clockwise.end();
      AngleReference ref{number_at(under(refs, k::references::degrees), m.key), turns_back ? -1.0 : 1.0,
                         token_runs(texts(&m.value))};
      if (!ref.said.empty()) out.references.push_back(std::move(ref));
    }
  out.fillers = folded_words(texts(p, k::fillers));
  out.angle_leads = token_runs(texts(p, k::angle_leads));
  out.angle_unit = text_at(p, k::unit);
  out.magnitudes = folded_words(texts(p, k::magnitudes));
  out.angles = folded_words(texts(p, k::angles));
  // Rows are kept even when empty, so a component's place in the list stays the one the model gave
  // it.
  for (const std::vector<std::string>& row : text_rows(p, k::components)) {
    std::vector<std::string> words;
    for (const std::string& w : row) words.push_back(fold_word(w));
    out.components.push_back(std::move(words));
  }
  for (const std::string& w : texts(p, k::coordinates)) out.coordinates.push_back(fold_word(w));
  out.about = folded_words(texts(p, k::about_words));
  out.centre = folded_words(texts(p, k::centre_words));
  return out;
}

}  // namespace

// A side's own words come before the letter labels, so a letter that is also listed as a word
// keeps the meaning from the list. The result is a mask, 0 when the word names no side.
unsigned PointWords::side_of(std::string_view word) const {
  if (const auto it = sides.find(word); it != sides.end()) return it->second;
  // With four labels "a" reads labels[0] and "d" reads labels[3], while "e" finds nothing. The
  // test against 'a' has to come before the subtraction, since a negative difference cast to
  // size_t would become a huge index.
  if (word.size() == 1 && word[0] >= 'a' && static_cast<std::size_t>(word[0] - 'a') < labels.size())
    return labels[static_cast<std::size_t>(word[0] - 'a')];
  return 0;
}

// Joins the opposites of all the sides in the mask. If bits 1 and 2 are opposite each other, 1
// gives 2 and 3 gives 3. `opposite` has at most 32 entries because side_bits stops there, which
// keeps the shift in range.
unsigned PointWords::opposite_of(unsigned sides) const {
  unsigned out = 0;
  for (std::size_t k = 0; k < opposite.size(); ++k)
    if (sides & (1u << k)) out |= opposite[k];
  return out;
}

bool MeasureWords::names_diameter(std::string_view word) const { return names_noun(*this, word, diameter); }
bool MeasureWords::names_radius(std::string_view word) const { return names_noun(*this, word, radius); }

// Gives 1 for outer, -1 for inner and 0 for neither. A word counts if it is in the side's set or
// stands for a noun that is, and outer is tried first, so it wins when a word fits both.
int MeasureWords::side_named(const std::string& word) const {
  const auto names = [&](const WordSet& side) {
    if (side.contains(word)) return true;
    const auto found = nouns_of.find(word);
    return found != nouns_of.end() && std::ranges::any_of(found->second, [&](const std::string& n) { return side.contains(n); });
  };
  return names(outer) ? 1 : names(inner) ? -1 : 0;
}

// Words are folded from their bare form, while other tokens such as marks and numbers keep their
// lowered text. Model phrases and question tokens must both go through here to match.
std::string token_word(const Token& t) { return t.kind == TokenKind::Word ? fold_word(bare_lower(t)) : t.lower; }

// Every word of every text under a part of the model's words, folded.
void add_all_words(WordSet& out, const json::Value* part) {
  // Walks down through lists and objects to any depth. Only values are read: the keys of an object
  // are names within the model and add no words, and numbers and other values are passed over.
  if (!part) return;
  if (const std::string* text = part->as_string()) {
    for (std::string& w : piece_words(text::to_lower(*text))) out.insert(fold_word(w));
  } else if (const json::Array* list = part->as_array()) {
    for (const json::Value& v : *list) add_all_words(out, &v);
  } else if (const json::Object* object = part->as_object()) {
    for (const json::Member& m : *object) add_all_words(out, &m.value);
  }
}

// The parts of the model's words whose words place a value by where it is or what it is of.
constexpr std::array<std::string_view, 16> kPlacingParts = {
    word_keys::points::group.name,         word_keys::member_ends::group.name,    word_keys::at_supports::group.name,
    word_keys::segments::group.name,       word_keys::loads::group.name,          word_keys::object_kinds.name,
    word_keys::fitted_parts::group.name,   word_keys::held_members::group.name,   word_keys::choice_nouns.name,
    word_keys::section_shapes.name,        word_keys::turning_points::group.name, word_keys::thread_starts::group.name,
    word_keys::turns_of_an_angle::group.name, word_keys::plane_directions::group.name,
    word_keys::vibration::group.name,      word_keys::surface_states.name};

namespace {
// Groups of words, each word folded.
std::vector<WordSet> folded_groups(const std::vector<std::vector<std::string>>& groups) {
  // An empty group still gets its place, so indexes such as the one surface_state_of returns stay
  // those of the model's list.
  std::vector<WordSet> out;
  for (const std::vector<std::string>& group : groups) {
    WordSet folded;
    for (const std::string& word : group) folded.insert(fold_word(word));
    out.push_back(std::move(folded));
  }
  return out;
}
}  // namespace

ModelWords read_model_words(const json::Value& terms) {
  // May be null when the terms have no "words"; the helpers all accept that, and the result is
  // then a ModelWords without words.
  const json::Value* words = terms.find("words");
  ModelWords out;
  out.loads = load_words(under(words, word_keys::loads::group));
  // The uniform-load words name the same thing, however a question says it.
  std::vector<std::vector<std::string>> same = text_rows(words, word_keys::same);
  // The whole entries are added as one more group, phrases of several words included, so the
  // uniform-load entries become one another's same words without the model listing them twice.
  same.push_back(texts(under(words, word_keys::loads::group), word_keys::loads::uniform_words));
  out.same = same_words(same);
  out.measures = measure_words(under(words, word_keys::measures::group));
  // Has to be read before the placing words are gathered below, because that step takes
  // out.fits.interface away again.
  const json::Value* fits = under(words, word_keys::fitted_parts::group);
  out.fits = {text_at(fits, word_keys::fitted_parts::noun), listed_words(fits, word_keys::fitted_parts::fitted),
              listed_words(fits, word_keys::fitted_parts::receiving)};
  out.object_kinds = rows_by_head(text_rows(words, word_keys::object_kinds));
  out.choice_nouns = rows_by_head(text_rows(words, word_keys::choice_nouns));
  out.threads = thread_words(under(words, word_keys::threads::group));
  out.points = point_words(under(words, word_keys::points::group));
  out.turning = turning_words(under(words, word_keys::turning_points::group));
  out.ends = end_words(under(words, word_keys::member_ends::group));
  // Must follow the line that sets out.ends, since the rows name conditions that are looked up
  // there.
  out.largest_at =
      largest_places(under(under(words, word_keys::member_ends::group), word_keys::member_ends::largest_at::group), out);
  out.held = held_words(under(words, word_keys::held_members::group));
  out.pressure_references = pressure_reference_words(under(words, word_keys::pressure_references::group));
  out.thread_starts = thread_start_words(under(words, word_keys::thread_starts::group));
  out.turns = turn_words(under(words, word_keys::turns_of_an_angle::group));
  out.vibration = vibration_words(under(words, word_keys::vibration::group));
  out.stated_zeros = stated_zeros(text_rows(words, word_keys::stated_zeros));
  // The index holds pairs of places, z in stated_zeros and k in its phrases, keyed by the phrase's
  // first word. Adding, dropping or sorting stated zeros after this loop would leave the pairs
  // pointing at the wrong phrases.
  for (std::size_t z = 0; z < out.stated_zeros.size(); ++z)
    for (std::size_t k = 0; k < out.stated_zeros[z].phrases.size(); ++k)
      if (const std::vector<std::string>& phrase = out.stated_zeros[z].phrases[k]; !phrase.empty())
        out.zero_phrases_by_first_word[phrase.front()].push_back({z, k});
  out.abbreviations = abbreviations(text_rows(words, word_keys::abbreviations));
  out.stated_symbols = stated_symbols(text_rows(words, word_keys::stated_symbols));
  out.lead_fillers = listed_words(words, word_keys::lead_fillers);
  out.unknown_units = listed_words(words, word_keys::unknown_units);
  for (const std::vector<std::string>& pair : text_rows(words, word_keys::unit_marks))
    if (pair.size() == 2) out.unit_marks[pair[0]] = pair[1];
  for (const std::string& word : texts(words, word_keys::neutral)) out.neutral.insert(fold_word(word));
  for (const std::string& word : texts(words, word_keys::verbs)) out.verbs.insert(fold_word(word));
  for (const std::string& word : texts(words, word_keys::reading_verbs)) out.reading_verbs.insert(fold_word(word));
  for (const std::string& word : texts(words, word_keys::combined_meanings)) out.combined_meanings.insert(fold_word(word));
  for (const std::string& word : texts(words, word_keys::combining_words)) out.combining_words.insert(fold_word(word));
  // The parts differ in shape, so they are fetched by bare name and walked whole. A part the model
  // leaves out is null and adds nothing.
  for (std::string_view part : kPlacingParts) add_all_words(out.placing, words ? words->find(part) : nullptr);
  // "interface pressure" is the pressure between fitted parts, which a fit's own name says: of any
  // other capability's input it names another quantity
  out.placing.erase(out.fits.interface);
  add_all_words(out.sizing, under(words, word_keys::measures::group));
  // The row is taken by value so that it can be folded in place. Its first text stays as written,
  // and at least two more must follow it: a row of two texts is dropped.
  for (std::vector<std::string> row : text_rows(words, word_keys::stand_for)) {
    for (std::size_t k = 1; k < row.size(); ++k) row[k] = fold_word(row[k]);
    if (row.size() > 2) out.stand_for.push_back(std::move(row));
  }
  out.companion_remarks = texts(words, word_keys::companion_remarks);
  for (const std::string& object : texts(words, word_keys::unmodelled_objects))
    if (std::vector<std::string> w = phrase_words(object); !w.empty()) out.unmodelled_objects.push_back(std::move(w));
  for (const std::string& part : texts(words, word_keys::unmodelled_parts))
    if (std::vector<std::string> w = phrase_words(part); !w.empty()) out.unmodelled_parts.push_back(std::move(w));
  // Kept as plain rows, neither folded nor turned into sets, so the order within a row is
  // preserved for whoever reads it.
  out.section_shapes = text_rows(words, word_keys::section_shapes);
  out.surface_states = folded_groups(text_rows(words, word_keys::surface_states));
  out.loading_kinds = folded_groups(text_rows(words, word_keys::loading_kinds));
  out.comparatives = folded_groups(text_rows(words, word_keys::comparatives));
  for (const std::string& word : texts(words, word_keys::section_nouns)) out.section_nouns.insert(fold_word(word));
  out.round_section_shape = text_at(words, word_keys::round_section_shape);
  for (const std::string& word : texts(words, word_keys::designation_words)) out.designation_words.insert(fold_word(word));
  out.support = support_words(under(words, word_keys::at_supports::group));
  out.segments = segment_words(under(words, word_keys::segments::group));
  out.asked = asked_words_of(under(words, word_keys::asked::group));
  // Read from rows straight under "words", while the plane directions on the next line have a
  // group of their own and are cut into tokens, marks included.
  out.directions = direction_words(text_rows(words, word_keys::directions));
  out.plane = plane_words(under(words, word_keys::plane_directions::group));
  return out;
}

}  // namespace mk::ask
