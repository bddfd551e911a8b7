/*
 * Reduces the question to folded terms, takes the last usable one as the key, and scores the
 * outputs whose meaning or symbol the key names. If it names none, the whole of p.outputs
 * competes. Without a key, the words of the sentence are compared with each output instead; with a
 * key that no output's words contain, the capability's name is tried last. A tie for the best
 * count gives no answer rather than the first output. Both sides go through fold_word, because
 * words are compared for exact equality.
 */
#include "ask/asked_output.h"

#include <algorithm>

#include "ask/reader_words.h"
#include "ask/words.h"
#include "text/utf8.h"

namespace mk::ask {
namespace {

bool is_asked_term(std::string_view w) { return !is_stop_word(w) && !is_list_noun(w); }

// The pieces of a hyphenated word follow the whole word, so the caller's scan from the back meets
// the last piece first: "cross-section" gives "cross-section", "cross", "section", less any that
// is_asked_term drops. Duplicates stay in and count again in the scoring.
std::vector<std::string> asked_terms(const std::vector<Token>& tokens) {
  std::vector<std::string> out;
  for (const std::string& a : asked_words(tokens)) {
    std::string f = fold_word(a);
    if (is_asked_term(f)) out.push_back(std::move(f));
    if (a.find('-') == std::string::npos) continue;
    for (std::string_view piece : split_pieces(a, '-'))
      if (std::string p = fold_word(piece); is_asked_term(p)) out.push_back(std::move(p));
  }
  return out;
}

// The meaning's words, then the folded pieces of the symbol when `pieces`, then the whole symbol.
WordSet output_words(const OutputSpec& out, bool pieces) {
  WordSet set;
  for (std::string& w : index_words(out.meaning)) set.insert(std::move(w));
  const std::string symbol = text::to_lower(out.symbol);
  if (pieces)
    for (std::string_view piece : split_pieces(symbol, '_')) set.insert(fold_word(piece));
  set.insert(fold_word(symbol));
  return set;
}

// The folded last head word of the noun phrase of a text, or empty.
std::string last_head_word(std::string_view text) {
  const std::vector<Token> tokens = tokenize(text);
  const NounPhrase np = read_noun_phrase(tokens, 0, tokens.size());
  return np.head.empty() ? std::string() : fold_word(np.head.back());
}

bool named_by(const OutputSpec& out, std::string_view key) {
  if (std::string head = last_head_word(out.meaning); !head.empty() && head == key) return true;
  const std::string symbol = text::to_lower(out.symbol);
  for (std::string_view piece : split_pieces(symbol, '_'))
    if (fold_word(piece) == key) return true;
  return false;
}

std::optional<std::string> by_capability_name(const Procedure& p, std::string_view key) {
  const std::vector<Token> tokens = tokenize(p.name);
  const NounPhrase np = read_noun_phrase(tokens, 0, tokens.size());
  if (np.head.empty() || fold_word(np.head.back()) != key || p.outputs.empty()) return std::nullopt;
  // The primary symbol is an answer only if an output really carries it. Failing that, a single
  // output is unambiguous, while several are not.
  for (const OutputSpec& o : p.outputs)
    if (o.symbol == p.primary) return p.primary;
  if (p.outputs.size() == 1) return p.outputs[0].symbol;
  return std::nullopt;
}

// Without a usable asked term: the words of the asked sentence against each output's short form.
std::optional<std::string> by_sentence_words(const Procedure& p, const std::vector<Token>& tokens) {
  const auto [verb, end] = find_question_verb(tokens);
  WordSet words;
  for (std::size_t i = verb; i < end && i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word) continue;
    std::string w = fold_word(bare_lower(tokens[i]));
    if (is_asked_term(w)) words.insert(std::move(w));
  }
  if (p.outputs.empty()) return std::nullopt;
  std::vector<std::pair<std::size_t, const std::string*>> counts;
  // The symbol is compared whole here, so a question word equal to just one piece of it adds
  // nothing. The stored pointers refer to symbols inside p.outputs.
  for (const OutputSpec& o : p.outputs) counts.emplace_back(count_common_words(words, output_words(o, false)), &o.symbol);
  if (counts.size() == 1) return counts[0].first > 0 ? std::optional(*counts[0].second) : std::nullopt;
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // The top count must beat the second outright. counts[1] exists, since the sizes 0 and 1 have
  // already returned.
  if (counts[0].first > 0 && counts[0].first > counts[1].first) return *counts[0].second;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> find_asked_output(const Procedure& p, const std::vector<Token>& tokens) {
  const std::vector<std::string> terms = asked_terms(tokens);
  const std::string* key = nullptr;
  if (terms.size() == 1) {
    key = &terms[0];
  } else {
    // With several terms, one-character ones are passed over as key, though they still count in
    // the scoring below; a lone term is taken at any length.
    for (auto it = terms.rbegin(); it != terms.rend(); ++it)
      if (text::count_chars(*it) >= 2) {
        key = &*it;
        break;
      }
  }
  if (!key) return by_sentence_words(p, tokens);

  std::vector<const OutputSpec*> candidates;
  for (const OutputSpec& o : p.outputs)
    if (named_by(o, *key)) candidates.push_back(&o);
  if (candidates.empty())
    for (const OutputSpec& o : p.outputs) candidates.push_back(&o);

  std::size_t best = 0, at_best = 0;
  const std::string* answer = nullptr;
  for (const OutputSpec* o : candidates) {
    const WordSet set = output_words(*o, true);
    if (!set.contains(*key)) continue;
    std::size_t count = 0;
    for (const std::string& t : terms) count += set.contains(t) ? 1 : 0;
    // The key is itself one of the terms, so a set that contains it counts at least 1. A higher
    // count resets at_best, which drops earlier ties.
    if (!answer || count > best) {
      best = count, at_best = 1, answer = &o->symbol;
    } else if (count == best) {
      ++at_best;
    }
  }
  if (answer) return at_best == 1 ? std::optional(*answer) : std::nullopt;
  return by_capability_name(p, *key);
}

}  // namespace mk::ask
