/*
 * Turns the model's JSON terms into lookup tables, then finds which quantities a run of question
 * words names. Reading goes in a fixed order: quantities first, then the relations that refer to
 * them by position, then the turned phrase forms, and last the index by first word, which matching
 * depends on. To match, tokens are cut into folded pieces, the longest phrase is taken at each
 * token start, and the piece positions are turned back into token positions. Model phrases and
 * question words must be cut and folded alike, or they stop matching.
 */
#include "phrases/value_terms.h"

#include <algorithm>

#include "pack/model.h"
#include "text/utf8.h"
#include "words/kept_readings.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Null when the key is absent, so callers treat a missing field as optional. The pointer is good
// only while the entry lives.
const std::string* text_field(const json::Value& entry, std::string_view key) {
  const json::Value* v = entry.find(key);
  return v ? v->as_string() : nullptr;
}

// Flattens everything into single words: an entry of two words, or one with a hyphen, gives two
// separate words that each match alone. Where the words must stay together, phrase_list is used
// instead.
std::vector<std::string> folded_list(const json::Value& entry, std::string_view key) {
  std::vector<std::string> out;
  for (const std::string& s : read_text_list_field(entry, key))
    for (std::string& w : piece_words(text::to_lower(s))) out.push_back(std::move(w));
  return out;
}

// Words compared whole, however a question splits them: "counter-clockwise" and "counter clockwise"
// are "counterclockwise".
std::vector<std::string> joined_list(const json::Value& entry, std::string_view key) {
  std::vector<std::string> out;
  for (const std::string& s : read_text_list_field(entry, key)) {
    std::string word;
    for (char c : text::to_lower(s))
      if (c != '-' && c != ' ') word += c;
    // An entry of nothing but hyphens and spaces leaves an empty word, which is dropped.
    if (!word.empty()) out.push_back(std::move(word));
  }
  return out;
}

// Keeps each entry as one run, so its words match only in order. Entries with no word pieces are
// dropped, since phrase matching needs a first word.
std::vector<WordRun> phrase_list(const json::Value& entry, std::string_view key) {
  std::vector<WordRun> out;
  for (const std::string& phrase : read_text_list_field(entry, key)) {
    WordRun run = piece_words(text::to_lower(phrase));
    if (!run.empty()) out.push_back(std::move(run));
  }
  return out;
}

// Names compare exactly, with no folding, and the first of two equal names wins. The result is a
// position, so the quantities must all be read before anything calls this, and must not be
// reordered afterwards.
std::optional<std::size_t> quantity_named(const ValueTerms& terms, const std::string* name) {
  if (!name) return std::nullopt;
  for (std::size_t q = 0; q < terms.quantities.size(); ++q)
    if (terms.quantities[q].name == *name) return q;
  return std::nullopt;
}

// A missing field leaves its default and the entry is still kept, so one without phrases holds its
// position but is never named in a text.
NamedQuantity read_quantity(const json::Value& entry) {
  NamedQuantity q;
  if (const std::string* name = text_field(entry, "name")) q.name = *name;
  if (const std::string* symbol = text_field(entry, "symbol")) q.symbol = *symbol;
  for (const std::string& phrase : read_text_list_field(entry, "phrases")) {
    WordRun run = piece_words(text::to_lower(phrase));
    if (!run.empty()) q.phrases.push_back(std::move(run));
  }
  q.kinds = read_text_list_field(entry, "kinds");
  q.measured_in = read_text_list_field(entry, "measured_in");
  // The condition asks whether the field holds a boolean at all; the dereference then takes its
  // value, so a written false is read as well as a true.
  if (const json::Value* only = entry.find("named_only"); only && only->as_bool()) q.named_only = *only->as_bool();
  if (const json::Value* plain = entry.find("plain"); plain && plain->as_bool()) q.plain = *plain->as_bool();
  return q;
}

std::optional<RelationRule> rule_named(std::string_view rule) {
  if (rule == "scale") return RelationRule::Scale;
  if (rule == "complement") return RelationRule::Complement;
  if (rule == "twice_one_plus") return RelationRule::TwiceOnePlus;
  if (rule == "half_over_one_plus") return RelationRule::HalfOverOnePlus;
  if (rule == "ratio") return RelationRule::Ratio;
  return std::nullopt;
}

// Entries with a word-list rule fill their own part of the terms and return early; the rest are
// taken as relations between two quantities. A second entry of the same rule replaces the first
// for most word lists, but compound nouns, part sizes and relations add up.
void read_value_relation(ValueTerms& terms, const json::Value& entry) {
  const std::string* rule = text_field(entry, "rule");
  if (!rule) return;
  if (*rule == "extremes") {
    const json::Value* to = entry.find("to");
    const json::Array* pair = to ? to->as_array() : nullptr;
    if (!pair || pair->size() != 2) return;
    // Filled by position, so the order here must follow the struct's fields: most neighbours have
    // the same type and a swap would still compile. The first name in "to" becomes the amplitude
    // and the second the mean; a name that is not known leaves that one unset without dropping the
    // entry.
    terms.extremes = {folded_list(entry, "maximum"), folded_list(entry, "minimum"), folded_list(entry, "cycling"),
                      folded_list(entry, "negative"), folded_list(entry, "positive"),
                      quantity_named(terms, (*pair)[0].as_string()), quantity_named(terms, (*pair)[1].as_string()),
                      read_text_list_field(entry, "signed_kinds"), folded_list(entry, "signed_words"),
                      folded_list(entry, "onward")};
    return;
  }
  if (*rule == "shared") {
    // Also filled by position: six folded word lists, then the phrases kept whole, then the kinds
    // as written and the folded heads.
    terms.shared = {folded_list(entry, "words"),   folded_list(entry, "equally"),
                    folded_list(entry, "whole"),   folded_list(entry, "between"),
                    folded_list(entry, "per_part"), folded_list(entry, "together"),
                    phrase_list(entry, "whole_phrases"),
                    read_text_list_field(entry, "kinds"), folded_list(entry, "heads")};
    return;
  }
  if (*rule == "parallel") {
    terms.parallel = {read_text_list_field(entry, "kinds"), folded_list(entry, "unless"), folded_list(entry, "each")};
    return;
  }
  if (*rule == "plain_phrases") {
    terms.plain_phrases = phrase_list(entry, "phrases");
    return;
  }
  if (*rule == "phrase_forms") {
    terms.forms = {folded_list(entry, "fillers"), folded_list(entry, "inverting")};
    return;
  }
  if (*rule == "compound_nouns") {
    // Names that match no quantity are passed over, so the positions kept here are always valid
    // ones.
    for (const std::string& name : read_text_list_field(entry, "qualifying"))
      if (const auto q = quantity_named(terms, &name)) terms.compounds.qualifying.push_back(*q);
    for (std::string& head : folded_list(entry, "heads")) terms.compounds.heads.push_back(std::move(head));
    return;
  }
  if (*rule == "senses") {
    terms.senses = {joined_list(entry, "one"), joined_list(entry, "other")};
    return;
  }
  if (*rule == "part_size") {
    const std::string* size = text_field(entry, "size");
    terms.part_sizes.push_back({folded_list(entry, "nouns"), size ? *size : ""});
    return;
  }
  const auto kind = rule_named(*rule);
  const auto from = quantity_named(terms, text_field(entry, "from"));
  const auto to = quantity_named(terms, text_field(entry, "to"));
  // An unknown rule or an unknown quantity at either end drops the whole relation, so the stored
  // positions need no check later.
  if (!kind || !from || !to) return;
  const auto with = quantity_named(terms, text_field(entry, "with"));
  // The factor starts at 1, so a relation with none, or with one that is not a finite number,
  // carries the value over unchanged. Half the stroke as a crank radius is a scale with factor
  // 0.5.
  QuantityRelation r{*from, *to, *kind, 1.0, with, folded_list(entry, "when")};
  if (const json::Value* f = entry.find("factor"))
    if (const auto x = json::finite_number(*f)) r.factor = *x;
  // The three rules that compute with a second quantity are useless without it, so they are
  // dropped when "with" is absent or unknown. Scale and complement need only the one value.
  if (r.rule != RelationRule::Scale && r.rule != RelationRule::Complement && !r.with) return;
  terms.relations.push_back(std::move(r));
}

// The quantity of a phrase that names none.
constexpr std::size_t kNoQuantity = static_cast<std::size_t>(-1);

// How many pieces from `at` the phrase takes when written there, its own words in order, with at
// most a few fillers or articles between them; nothing when it is not written there. A phrase
// ends with a token: it never ends inside a hyphenated word.
constexpr std::size_t kMaxPhraseFillers = 3;

bool may_stand_inside(const PhraseForms& forms, const WordPiece& piece, const std::vector<WordPiece>& pieces,
                      std::size_t at) {
  // Only a piece that is its whole token may be skipped: a filler word that is half of a
  // hyphenated word belongs to that word.
  const bool whole_token = (at == 0 || pieces[at - 1].token != piece.token) &&
                           (at + 1 == pieces.size() || pieces[at + 1].token != piece.token);
  return whole_token && (in_word_list(piece.word, ARTICLE_WORDS) || has_folded(forms.fillers, piece.word));
}

// The phrase must not be empty, since the last check looks at the piece before `p`; the index
// holds no empty phrases. With "measured" as a filler, "interference on diameter" matches
// "interference measured on the diameter" and takes 5 pieces, 2 of them skipped.
std::optional<std::size_t> phrase_at(const PhraseForms& forms, const WordRun& phrase,
                                     const std::vector<WordPiece>& pieces, std::size_t at) {
  std::size_t p = at, skipped = 0;
  for (std::size_t k = 0; k < phrase.size(); ++k) {
    // Nothing is skipped before the first word, so a match starts exactly at `at`. The phrase's
    // own next word is tried before skipping, so a phrase may itself contain an article or filler.
    // The limit counts skips over the whole phrase, not for each gap.
    while (k > 0 && p < pieces.size() && pieces[p].word != phrase[k] && skipped < kMaxPhraseFillers &&
           may_stand_inside(forms, pieces[p], pieces, p))
      ++p, ++skipped;
    if (p >= pieces.size() || pieces[p].word != phrase[k]) return std::nullopt;
    ++p;
  }
  // The next piece belongs to the same token as the last one matched, so the phrase would stop in
  // the middle of a hyphenated word.
  if (p < pieces.size() && pieces[p].token == pieces[p - 1].token) return std::nullopt;
  return p - at;
}

// The longest phrase that starts at piece `at`: (its quantity, or kNoQuantity, and the pieces it takes).
std::optional<std::pair<std::size_t, std::size_t>> longest_at(const ValueTerms& terms,
                                                                const std::vector<WordPiece>& pieces, std::size_t at) {
  std::optional<std::pair<std::size_t, std::size_t>> best;
  std::size_t best_words = 0;
  auto consider = [&](std::size_t q, const WordRun& phrase) {
    // Length is counted in the phrase's own words, so skipped fillers do not make a match longer.
    // On a tie the earlier one stays, and as the index lists plain phrases last, a plain phrase
    // must be strictly longer to win over a quantity.
    if (best && phrase.size() <= best_words) return;
    if (const auto taken = phrase_at(terms.forms, phrase, pieces, at)) {
      best = std::make_pair(q, *taken);
      best_words = phrase.size();
    }
  };
  const auto starting = terms.by_first_word.find(pieces[at].word);
  if (starting == terms.by_first_word.end()) return best;
  for (const auto& [q, k] : starting->second) {
    // The index marks a plain phrase with the number of quantities, one past the last valid
    // position; here that becomes kNoQuantity.
    if (q == terms.quantities.size())
      consider(kNoQuantity, terms.plain_phrases[k]);
    else
      consider(q, terms.quantities[q].phrases[k]);
  }
  return best;
}

struct PieceHit {
  std::size_t quantity, first, count;  // pieces
  std::size_t head = 0;                // the pieces up to the head it qualifies, when it is a compound's
};

// The words a compound's head may stand among after the qualifying phrase: "mean coil diameter".
constexpr std::size_t kMaxCompoundWords = 2;

// "mean diameter", "amplitude ratio", "collar mean diameter": a qualifying quantity's phrase before a
// head, within the same noun, is a word of the head's name. Gives the pieces up to the head's end.
std::size_t head_qualified(const ValueTerms& terms, std::size_t quantity, const std::vector<WordPiece>& pieces,
                           std::size_t end) {
  // Zero means no head. It cannot be confused with a real result, which is one past a piece and so
  // at least 1.
  const std::vector<std::size_t>& qualifying = terms.compounds.qualifying;
  if (std::find(qualifying.begin(), qualifying.end(), quantity) == qualifying.end()) return 0;
  std::size_t words = 0;
  // The limit counts tokens, not pieces, so a hyphenated word is one. In "mean coil diameter",
  // "coil" brings the count to 1 and "diameter" is still reached; with two words between, the
  // count is 2 and the search ends before the head.
  for (std::size_t p = end; p < pieces.size() && words < kMaxCompoundWords; ++p) {
    // A connector ends the noun, so a head after it belongs to something else.
    if (in_word_list(pieces[p].word, CONNECTOR_WORDS)) return 0;
    if (has_folded(terms.compounds.heads, pieces[p].word)) {
      while (p + 1 < pieces.size() && pieces[p + 1].token == pieces[p].token) ++p;
      return p + 1;
    }
    if (p + 1 == pieces.size() || pieces[p + 1].token != pieces[p].token) ++words;
  }
  return 0;
}

// A plain phrase takes its pieces but gives no hit. That is how it hides the quantity words inside
// it: once "in the range of" is matched from "in", "range" is never tried.
std::vector<PieceHit> hits_in(const ValueTerms& terms, const std::vector<WordPiece>& pieces) {
  std::vector<PieceHit> out;
  for (std::size_t i = 0; i < pieces.size();) {
    // a phrase starts only where a token does
    const bool token_start = i == 0 || pieces[i].token != pieces[i - 1].token;
    const auto hit = token_start ? longest_at(terms, pieces, i) : std::nullopt;
    if (!hit) {
      ++i;
      continue;
    }
    if (hit->first != kNoQuantity)
      out.push_back({hit->first, i, hit->second, head_qualified(terms, hit->first, pieces, i + hit->second)});
    // Moves past the phrase only, not past the head it qualifies, so the head's own words can
    // still name a quantity and give a hit of their own.
    i += hit->second;
  }
  return out;
}

// "modulus of rigidity" is also written "rigidity modulus", and "stress range" "range of stress":
// a phrase whose two halves one joining word parts is also written turned about, and a phrase of
// two words is also written with the second first, joined by the first of the joining words.
std::vector<WordRun> turned_forms(const PhraseForms& forms, const WordRun& phrase) {
  std::vector<WordRun> out;
  std::optional<std::size_t> joint;
  // The first and last words are left out, so a joint always has words on both sides and neither
  // half is empty.
  for (std::size_t k = 1; k + 1 < phrase.size(); ++k)
    if (has_folded(forms.inverting, phrase[k])) {
      if (joint) return out;  // "modulus of elasticity in shear": more than one joint
      joint = k;
    }
  if (joint) {
    // The second half goes first and the joining word is dropped: {modulus, of, rigidity} gives
    // {rigidity, modulus}.
    WordRun turned(phrase.begin() + static_cast<std::ptrdiff_t>(*joint) + 1, phrase.end());
    turned.insert(turned.end(), phrase.begin(), phrase.begin() + static_cast<std::ptrdiff_t>(*joint));
    out.push_back(std::move(turned));
  } else if (phrase.size() == 2 && !forms.inverting.empty()) {
    // With "of" listed first, {stress, range} gives {range, of, stress}. Only the first joining
    // word is used, so the order of that list matters.
    out.push_back({phrase[1], forms.inverting.front(), phrase[0]});
  }
  return out;
}

// Only quantities get turned forms; plain phrases match as listed.
void add_turned_forms(ValueTerms& terms) {
  for (NamedQuantity& q : terms.quantities) {
    // Gathered apart and added afterwards, because growing q.phrases inside the loop over it would
    // invalidate the loop, and the new forms would be turned again.
    std::vector<WordRun> turned;
    for (const WordRun& phrase : q.phrases)
      for (WordRun& form : turned_forms(terms.forms, phrase)) turned.push_back(std::move(form));
    for (WordRun& form : turned)
      if (std::find(q.phrases.begin(), q.phrases.end(), form) == q.phrases.end()) q.phrases.push_back(std::move(form));
  }
}

// Stores positions, not phrases, so quantities and phrases must be complete by now: one added
// later would not be found, and a new quantity would make the mark for plain phrases name a real
// one.
void index_first_words(ValueTerms& terms) {
  const auto add = [&](std::size_t q, std::size_t k, const WordRun& phrase) {
    if (!phrase.empty()) terms.by_first_word[phrase.front()].emplace_back(q, k);
  };
  for (std::size_t q = 0; q < terms.quantities.size(); ++q)
    for (std::size_t k = 0; k < terms.quantities[q].phrases.size(); ++k) add(q, k, terms.quantities[q].phrases[k]);
  for (std::size_t k = 0; k < terms.plain_phrases.size(); ++k) add(terms.quantities.size(), k, terms.plain_phrases[k]);
}

}  // namespace

namespace {

// Marks and numbers drop out, and the words on either side of them join one run.
std::vector<std::string> read_piece_words(std::string_view lower) {
  std::vector<std::string> out;
  for (const Token& t : tokenize(lower)) {
    if (t.kind != TokenKind::Word) continue;
    const std::string bare = bare_lower(t);
    for (std::string_view dash : pieces_of(bare, '-'))
      for (std::string_view piece : pieces_of(dash, '_')) out.push_back(fold_word(piece));
  }
  return out;
}

}  // namespace

// Every fit reads the pieces of the same asked words again: they are kept as a model text's are
// (the lambda gives them a store of their own, apart from index_words').
std::vector<std::string> piece_words(std::string_view lower) {
  return kept_reading<std::vector<std::string>>(lower, [](std::string_view text) { return read_piece_words(text); });
}

// Cuts and folds as read_piece_words and word_pieces do; the three must change together.
std::vector<std::string> token_pieces(const Token& t) {
  std::vector<std::string> out;
  const std::string bare = bare_lower(t);
  if (bare.find_first_of("-_") == std::string::npos) {  // most words are one piece
    if (!bare.empty()) out.push_back(fold_word(bare));
    return out;
  }
  for (std::string_view dash : pieces_of(bare, '-'))
    for (std::string_view piece : pieces_of(dash, '_')) out.push_back(fold_word(piece));
  return out;
}

// `last` is one past the end and may lie beyond the tokens. Each piece keeps its token's position
// in the full list, not counted from `first`, so hits point straight into the caller's tokens.
std::vector<WordPiece> word_pieces(const std::vector<Token>& tokens, std::size_t first, std::size_t last) {
  std::vector<WordPiece> out;
  for (std::size_t i = first; i < last && i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word) continue;
    const std::string bare = bare_lower(tokens[i]);
    if (bare.find_first_of("-_") == std::string::npos) {  // most words are one piece
      if (!bare.empty()) out.push_back({fold_word(bare), i});
      continue;
    }
    for (std::string_view dash : pieces_of(bare, '-'))
      for (std::string_view piece : pieces_of(dash, '_')) out.push_back({fold_word(piece), i});
  }
  return out;
}

ValueTerms read_value_terms(const json::Value& terms) {
  ValueTerms out;
  if (const json::Value* list = terms.find("quantities"))
    if (const json::Array* a = list->as_array())
      for (const json::Value& entry : *a)
        if (entry.is_object()) out.quantities.push_back(read_quantity(entry));
  if (const json::Value* list = terms.find("value_relations"))
    if (const json::Array* a = list->as_array())
      for (const json::Value& entry : *a)
        if (entry.is_object()) read_value_relation(out, entry);
  // Waits until all relations are read, since the joining words come from one of them and may be
  // listed anywhere in the group. The index comes after, so that it covers the turned forms too.
  add_turned_forms(out);
  index_first_words(out);
  return out;
}

std::vector<QuantityHit> named_quantities(const ValueTerms& terms, const std::vector<Token>& tokens) {
  std::vector<QuantityHit> out;
  if (terms.empty()) return out;
  // Runs of consecutive Word tokens: a phrase never spans a mark or a number.
  for (std::size_t i = 0; i < tokens.size();) {
    if (tokens[i].kind != TokenKind::Word) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < tokens.size() && tokens[end].kind == TokenKind::Word) ++end;
    const std::vector<WordPiece> pieces = word_pieces(tokens, i, end);
    for (const PieceHit& h : hits_in(terms, pieces)) {
      // One past the last piece, up to the head's end for a compound. If "mean coil diameter" is
      // tokens 4 to 6 and "mean" qualifies, the head end is 3 and the hit spans tokens 4 to 6;
      // with no head it would be token 4 alone.
      const std::size_t last = h.head != 0 ? h.head : h.first + h.count;
      out.push_back({h.quantity, pieces[h.first].token, pieces[last - 1].token, h.head != 0});
    }
    i = end;
  }
  return out;
}

std::vector<std::size_t> quantities_in_text(const ValueTerms& terms, std::string_view text) {
  std::vector<std::size_t> out;
  if (terms.empty()) return out;
  const std::vector<Token> tokens = tokenize(text::to_lower(text));
  // A quantity that only qualifies a head counts here as well, since the compound mark is not
  // looked at.
  for (const QuantityHit& h : named_quantities(terms, tokens))
    if (std::find(out.begin(), out.end(), h.quantity) == out.end()) out.push_back(h.quantity);
  return out;
}

// Goes one way only: the reverse needs its own entry. The first listed relation wins, and its
// `when` words are left for the caller to check. The pointer lasts only while the relations are
// unchanged.
const QuantityRelation* relation_between(const ValueTerms& terms, std::size_t from, std::size_t to) {
  for (const QuantityRelation& r : terms.relations)
    if (r.from == from && r.to == to) return &r;
  return nullptr;
}

// Compares through same_word, whereas phrase_at needs the pieces to be equal. An empty list holds
// no word, so a word list the model leaves out simply never applies.
bool has_folded(const std::vector<std::string>& words, std::string_view word) {
  return std::ranges::any_of(words, [&](const std::string& w) { return same_word(w, word); });
}

}  // namespace mk::ask
