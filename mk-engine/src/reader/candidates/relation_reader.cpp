// The relation reader: what the whole question states (its situation tags, its stated
// quantities, the wording this reader does not read, the asked label), then one reading per
// relation among the best scored documents.
#include "candidates/relation_reader.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "num/number_text.h"
#include "placement/context_words.h"
#include "text/ascii.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Only relations among this many best-scored documents are read: each reading places every
// stated quantity again.
constexpr std::size_t kRelationDocLimit = 40;
// A stated quantity goes to a relation's symbol by its words when they fit it this many times
// better than any other; a quantity without such a place gives the relation no reading.
constexpr float kRelationPairRatio = 1.25f;
// Added to the score of the only symbol of a stated quantity's dimension: its unit then places it.
constexpr float kOnlyDimensionScore = 1.0f;
// A one-word wording is found as the start of a question word ("decelerat" in "decelerating")
// only from this many characters on: a shorter stem starts unrelated words too.
constexpr std::size_t kSingleWordPrefixMin = 6;

// A phrase of the model's terms that stands for a value the question does not write as a number.
// read_relation gives it to a symbol of the same kind and role.
struct ImpliedValue {
  std::string phrase, kind, role, unit;
  // NaN when the entry holds no finite number.
  double value;
};

// One number of the question with the unit read after it. A number without a unit keeps the
// default Dimension, so it can only go to a symbol whose kind has that dimension.
struct StatedQuantity {
  std::string text;
  std::vector<ContextWord> context;
  Dimension dimension;
};

// The kind and role a label phrase of the model names; asked_symbol looks for them among a
// relation's symbols.
struct AskedLabel {
  std::string kind, role;
};

// What is read once from the whole question.
struct Situation {
  std::vector<std::string> words;  // the question words
  // Problems of the question itself: read_relation copies them into each reading, and
  // read_situation hands them out at the end.
  std::vector<std::string> problems;
  // Filled from the context phrases and from the dimensions of the stated quantities. A relation's
  // requires_words, its excludes and the `unless` of its defaults are tested against it.
  WordSet tags;
  std::vector<StatedQuantity> stated;
  // The asked words, folded, without the stop words.
  WordSet asked;
  // Empty when no label phrase is found in the asked words, or when the longest ones found
  // disagree on kind or role.
  std::optional<AskedLabel> label;
  std::vector<std::string> leftover;  // asked words outside the label, sorted
};

// A missing member, or one that is not an array, gives a shared empty array, so callers can loop
// over the result unchecked. Otherwise the reference points into `terms` and lives no longer than
// it.
const json::Array& array_member(const json::Value& terms, std::string_view key) {
  static const json::Array empty;
  const json::Value* v = terms.find(key);
  const json::Array* a = v ? v->as_array() : nullptr;
  return a ? *a : empty;
}

// The fallback also stands in for a member that is there but is not a string.
std::string member_text(const json::Value& entry, std::string_view key, std::string_view fallback = "") {
  const json::Value* v = entry.find(key);
  const std::string* s = v ? v->as_string() : nullptr;
  return s ? *s : std::string(fallback);
}

// Reads the "implied" list of the terms. An entry without a role gets "plain", which then has to
// equal the symbol's role exactly: unlike in asked_symbol, "plain" is no wildcard here.
std::vector<ImpliedValue> implied_values(const json::Value& terms) {
  std::vector<ImpliedValue> out;
  for (const json::Value& e : array_member(terms, "implied")) {
    double value = std::nan("");
    if (const json::Value* v = e.find("value"))
      if (const json::Number* n = v->as_number())
        if (auto x = n->as_f64(); x && std::isfinite(*x)) value = *x;
    out.push_back({member_text(e, "phrase"), member_text(e, "kind"), member_text(e, "role", "plain"),
                   member_text(e, "unit"), value});
  }
  return out;
}

// The whole phrase is tried first. Only a phrase of one word may also match as the beginning of a
// question word; one of several words must be found as it stands.
bool found_with_prefix(std::string_view phrase, const std::vector<std::string>& words) {
  const std::vector<std::string> p = phrase_words(phrase);
  if (phrase_found(p, words)) return true;
  if (p.size() != 1 || p[0].size() < kSingleWordPrefixMin) return false;
  for (const std::string& w : words)
    if (w.starts_with(p[0])) return true;
  return false;
}

// Lets "sign" and "refine" wordings match by their beginning, while a context phrase has to be
// found whole before its tag is set.
void read_wording(const Model& model, const QuestionIndex& index, Situation& s) {
  const json::Value& terms = model.terms;
  // This assignment replaces the list, so it has to come before anything that appends to
  // s.problems.
  s.problems = unsupported_wordings(index, s.words);
  for (std::string_view list : {"sign", "refine"})
    for (const json::Value& e : array_member(terms, list))
      if (const std::string* t = e.as_string(); t && found_with_prefix(*t, s.words))
        s.problems.push_back("the wording '" + *t + "' is not read by this reader");
  for (const json::Value& e : array_member(terms, "context"))
    if (phrase_found(phrase_words(member_text(e, "phrase")), s.words)) s.tags.insert(member_text(e, "tag"));
}

// Collects each number with its unit and the words around it. A list token is reported as a
// problem and adds no quantity.
void read_stated_quantities(const std::vector<Token>& tokens, Situation& s) {
  for (std::size_t p = 0; p < tokens.size();) {
    const Token& t = tokens[p];
    if (t.kind == TokenKind::List) s.problems.push_back("a list of values");
    // A number right after "^" is an exponent and not a quantity of its own: in "x ^ 2" the 2 is
    // passed over.
    if (t.kind != TokenKind::Number || (p > 0 && tokens[p - 1].text == "^")) {
      ++p;
      continue;
    }
    StatedQuantity q{t.text, {}, Dimension{}};
    std::size_t span = 0;
    if (auto u = read_unit_after(tokens, p)) {
      q.text += " " + u->text;
      q.dimension = u->unit.dim;
      span = u->tokens;
    }
    // The span tells context_words how many tokens after the number belong to its unit.
    q.context = context_words(tokens, p, span);
    s.stated.push_back(std::move(q));
    // Steps over the number and its unit, so that a number inside the unit is not taken for
    // another quantity: at p = 4 with a unit of 2 tokens, reading goes on at 7.
    p += span + 1;
  }
}

void read_kind_tags(const Model& model, const json::Value& terms, Situation& s) {
  const json::Value* kind_tags = terms.find("kind_tags");
  const json::Object* o = kind_tags ? kind_tags->as_object() : nullptr;
  if (!o) return;
  for (const json::Member& m : *o) {
    const Dimension* dim = measured_dimension(model, m.key);
    if (!dim) continue;
    for (const StatedQuantity& q : s.stated)
      if (q.dimension == *dim) {
        const std::string* tag = m.value.as_string();
        s.tags.insert(tag ? *tag : std::string());
        // One quantity of the dimension is enough to set the tag.
        break;
      }
  }
  // These tags, whether set by words or by a dimension, become a problem of the question, since
  // this reader does not settle which state a quantity belongs to.
  for (const json::Value& e : array_member(terms, "role_default_tags")) {
    const std::string* tag = e.as_string();
    if (s.tags.contains(tag ? *tag : std::string()))
      s.problems.push_back("the wording sets which state a stated quantity belongs to");
  }
}

// Finds the label phrase that names the asked quantity: the longest phrase found in the asked
// words wins. The asked words it does not cover are left in s.leftover for read_relation to check
// against the target.
void read_asked_label(const Model& model, const ModelWords& words, const std::vector<Token>& tokens, Situation& s) {
  std::vector<std::string> sequence;
  const auto [verb, end] = find_question_verb(tokens);
  // Put in front of the asked words so that a label phrase beginning with "how" can be found.
  if (verb < tokens.size() && tokens[verb].lower == "how") sequence.push_back("how");
  // Words are split at hyphens, so a label phrase written with separate words also matches a
  // hyphenated one.
  for (const std::string& w : asked_words(words, tokens))
    for (std::string_view piece : pieces_of(w, '-')) sequence.emplace_back(piece);
  for (const std::string& w : sequence)
    if (std::string f = fold_word(w); !is_stop_word(f)) s.asked.insert(std::move(f));

  // Pointers into model.labels, sorted by phrase, kind and role, so the result does not depend on
  // the order in which the model holds its labels.
  std::vector<std::tuple<const std::string*, const std::string*, const std::string*>> labels;
  for (const auto& [phrase, label] : model.labels) labels.emplace_back(&phrase, &label.kind, &label.role);
  std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) {
    return std::tie(*std::get<0>(a), *std::get<1>(a), *std::get<2>(a)) <
           std::tie(*std::get<0>(b), *std::get<1>(b), *std::get<2>(b));
  });
  std::optional<AskedLabel> best;
  std::vector<std::string> best_words;
  bool conflict = false;
  for (const auto& [phrase, kind, role] : labels) {
    std::vector<std::string> p = phrase_words(*phrase);
    // A phrase shorter than the best so far can neither win nor cause a conflict.
    if (p.empty() || p.size() < best_words.size() || p.size() > sequence.size() || !phrase_found(p, sequence)) continue;
    if (p.size() > best_words.size() || !best) {
      best = AskedLabel{*kind, *role};
      best_words = std::move(p);
      // A longer phrase settles any conflict among shorter ones. If two phrases of one word
      // disagree and a phrase of two words is found later, the latter becomes the label.
      conflict = false;
    } else if (best->kind != *kind || best->role != *role) {
      // Two phrases of the same length that name different quantities leave the question without a
      // label, unless a longer one follows.
      conflict = true;
    }
  }
  WordSet label_words;
  for (const std::string& w : best_words) label_words.insert(fold_word(w));
  if (!conflict) s.label = best;
  for (const std::string& w : s.asked)
    if (!label_words.contains(w)) s.leftover.push_back(w);
  // Sorted because read_relation reports only the first word that does not fit, which should be
  // the same one on each run.
  std::sort(s.leftover.begin(), s.leftover.end());
}

// ---- one reading per relation ----

const RelationSymbol* asked_symbol(const Relation& relation, const Situation& s) {
  // Requires s.label to be set. A label with the role "plain" accepts a symbol of any role;
  // another role has to match exactly.
  std::vector<const RelationSymbol*> candidates;
  for (const RelationSymbol& sym : relation.symbols)
    if (sym.kind == s.label->kind && (s.label->role == "plain" || sym.role == s.label->role)) candidates.push_back(&sym);
  // A single candidate is taken without looking at its description.
  if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates[0];
  // Several candidates are told apart by how many asked words their descriptions share.
  std::vector<std::pair<std::size_t, const RelationSymbol*>> counts;
  for (const RelationSymbol* sym : candidates) {
    counts.emplace_back(count_common_words(word_set(index_words(sym->desc)), s.asked), sym);
  }
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // No shared word, or a tie for first place, gives no target: counts of 2 and 1 choose the first,
  // counts of 1 and 1 choose none.
  if (counts[0].first == 0 || counts[1].first == counts[0].first) return nullptr;
  return counts[0].second;
}

// The words by which a stated quantity may be recognised as this symbol: its description and each
// label phrase of its kind and role.
WordSet symbol_words(const Model& model, const RelationSymbol& sym) {
  WordSet set;
  add_index_words(set, sym.desc);
  for (const auto& [phrase, label] : model.labels)
    if (label.kind == sym.kind && label.role == sym.role) add_index_words(set, phrase);
  return set;
}

// The stated quantities placed on the other symbols; none when one of them has no clear place.
std::optional<PlacedValues> place_stated(const Model& model, const QuestionIndex& index, const Situation& s,
                                         const std::vector<const RelationSymbol*>& others) {
  // Kept in the order of `others`, since the column number of the score matrix indexes both.
  std::vector<WordSet> words;
  for (const RelationSymbol* o : others) words.push_back(symbol_words(model, *o));
  // One row per stated quantity, one column per symbol. A cell stays 0 where the dimensions differ
  // or the symbol's kind is unknown.
  ScoreMatrix m(s.stated.size(), std::vector<float>(others.size(), 0.0f));
  for (std::size_t r = 0; r < s.stated.size(); ++r) {
    std::size_t same_dimension = 0;
    for (const RelationSymbol* o : others)
      if (const Kind* k = find_kind(model, o->kind); k && k->dim == s.stated[r].dimension) ++same_dimension;
    for (std::size_t c = 0; c < others.size(); ++c) {
      const Kind* k = find_kind(model, others[c]->kind);
      if (!k || !(k->dim == s.stated[r].dimension)) continue;
      // With one symbol of the dimension, a context score of 0 becomes 1, so the unit alone can
      // place the value. With two, nothing is added and the words have to decide.
      m[r][c] = context_score(s.stated[r].context, words[c], index.idf) + (same_dimension == 1 ? kOnlyDimensionScore : 0.0f);
    }
  }
  const PairAssignment a = assign_clear_pairs(m, kRelationPairRatio);
  // A single quantity without a clear place drops the whole relation, so no stated value is
  // silently ignored.
  if (!a.rows_left.empty()) return std::nullopt;
  PlacedValues placed;
  // The value keeps its text and unit as written; nothing is converted here.
  for (const auto& [r, c] : a.pairs) placed.insert_or_assign(others[c]->name, InputValue::text(s.stated[r].text));
  return placed;
}

// The target's description, with the pieces of its kind and role as those of a symbol.
WordSet target_words(const RelationSymbol& target) {
  WordSet set = described_words(target.desc, target.kind);
  add_symbol_pieces(set, target.role);
  return set;
}

// Gives nothing when the relation does not suit the question: no clear target, an excluded tag, or
// a stated quantity without a place. Lesser gaps are recorded in the reading as needs and
// problems.
std::optional<CandidateReading> read_relation(const Model& model, const QuestionIndex& index, const Relation& relation,
                                              float score, const Situation& s, const std::vector<ImpliedValue>& implied) {
  const RelationSymbol* target = asked_symbol(relation, s);
  if (!target) return std::nullopt;
  CandidateReading reading;
  reading.key = relation.key;
  reading.target = target->name;
  reading.score = score;
  // A required tag that is not stated leaves the reading in place with a problem, while an
  // excluded tag below discards it.
  for (const std::string& tag : relation.requires_words)
    if (!s.tags.contains(tag)) reading.problems.push_back("the situation '" + text::with_blanks(tag) + "' is not stated");
  for (const std::string& tag : relation.excludes)
    if (s.tags.contains(tag)) return std::nullopt;

  std::vector<const RelationSymbol*> others;
  for (const RelationSymbol& sym : relation.symbols)
    if (sym.name != target->name) others.push_back(&sym);
  std::optional<PlacedValues> placed = place_stated(model, index, s, others);
  if (!placed) return std::nullopt;
  // Runs after the stated quantities are placed, so an implied value only fills a symbol they left
  // empty and never replaces a written one.
  for (const ImpliedValue& v : implied) {
    if (!phrase_found(phrase_words(v.phrase), s.words)) continue;
    for (const RelationSymbol* o : others)
      if (o->kind == v.kind && o->role == v.role && !placed->contains(o->name)) {
        placed->insert_or_assign(o->name, InputValue::text(num::float_repr(v.value) + " " + v.unit));
        // Each phrase fills one symbol, the first free one. A second phrase of the same kind and
        // role goes to the next free symbol.
        break;
      }
  }
  for (const RelationSymbol* o : others) {
    if (placed->contains(o->name)) continue;
    // A symbol with a default is still needed when the question sets one of the default's `unless`
    // tags, because the default does not hold in that situation.
    bool needed = !o->default_value;
    if (o->default_value)
      for (const std::string& tag : o->default_value->unless) needed = needed || s.tags.contains(tag);
    if (needed) reading.needs.push_back(o->name);
  }
  // Walks the relation's symbols rather than `placed`, so that the inputs come out in the
  // relation's own order.
  for (const RelationSymbol& sym : relation.symbols)
    if (auto it = placed->find(sym.name); it != placed->end()) {
      reading.inputs.emplace_back(sym.name, std::move(it->second));
      // Its value has been moved out, so the entry must not be found again.
      placed->erase(it);
    }
  // Copied and not moved, as the next relation needs the same problems.
  reading.problems.insert(reading.problems.end(), s.problems.begin(), s.problems.end());
  const WordSet own = target_words(*target);
  for (const std::string& w : s.leftover)
    if (!own.contains(w) && !is_list_noun(w)) {
      reading.problems.push_back("the asked '" + w + "' is not part of " + target->desc);
      // One word that does not fit is enough to make the reading incomplete, so the rest are not
      // listed.
      break;
    }
  return reading;
}

}  // namespace

// Entries that are not strings are skipped, so a position in the result can differ from the
// position in the terms.
std::vector<std::pair<std::string, std::vector<std::string>>> read_unsupported_wordings(const json::Value& terms) {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (const json::Value& e : array_member(terms, "unsupported"))
    if (const std::string* t = e.as_string()) out.emplace_back(*t, phrase_words(*t));
  return out;
}

std::vector<std::string> unsupported_wordings(const QuestionIndex& index, const std::vector<std::string>& words) {
  // only a wording whose first word is said can be said: the others are not read at all
  std::vector<std::size_t> opened;
  // The index maps a first word to positions in index.unsupported_wordings.
  for (const std::string& w : words)
    if (const auto it = index.unsupported_by_first.find(w); it != index.unsupported_by_first.end())
      opened.insert(opened.end(), it->second.begin(), it->second.end());
  // A word said twice opens the same wordings twice. Sorting puts them back in listed order and
  // lets unique drop the repeats: 5, 2, 5 becomes 2, 5.
  std::ranges::sort(opened);
  opened.erase(std::unique(opened.begin(), opened.end()), opened.end());
  std::vector<std::string> out;
  for (const std::size_t i : opened)
    if (const auto& [wording, phrase] = index.unsupported_wordings[i]; phrase_found(phrase, words))
      out.push_back("the wording '" + wording + "' is not read by this reader");
  return out;
}

// The four reading steps build on one another: read_wording starts the problem list, and
// read_kind_tags needs the quantities and tags found before it. Relations are read only once the
// situation is complete.
SituationReading read_situation(const Model& model, const QuestionIndex& index, const std::vector<Token>& tokens,
                                const std::vector<DocScore>& scores) {
  Situation s;
  s.words = question_words(tokens);
  read_wording(model, index, s);
  read_stated_quantities(tokens, s);
  read_kind_tags(model, model.terms, s);
  read_asked_label(model, index.words, tokens, s);

  SituationReading out;
  if (s.label) {
    const std::vector<ImpliedValue> implied = implied_values(model.terms);
    // The limit counts documents of any sort, so those that are no relation use it up too.
    for (std::size_t i = 0; i < scores.size() && i < kRelationDocLimit; ++i) {
      const std::string& key = index.docs[scores[i].doc].key;
      const Relation* relation = find_relation(model.relations, key);
      if (!relation) continue;
      if (auto reading = read_relation(model, index, *relation, scores[i].score, s, implied))
        out.readings.push_back(std::move(*reading));
    }
  } else {
    // Without a label no relation is tried, and this problem says why there are no readings.
    s.problems.push_back("the asked quantity is not named");
  }
  // Moved out only now, because read_relation copies from this list.
  out.question_problems = std::move(s.problems);
  return out;
}

}  // namespace mk::ask
