#include "ask/asked_output.h"

#include <algorithm>

#include "ask/reader_words.h"
#include "ask/words.h"
#include "text/utf8.h"

namespace mk::ask {
namespace {

bool is_asked_term(std::string_view w) { return !is_stop_word(w) && !is_list_noun(w); }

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

bool named_by(const OutputSpec& out, std::string_view key) {
  if (const auto head = folded_head(meaning_tokens(out.meaning)); !head.empty() && head.back() == key) return true;
  WordSet pieces;
  add_symbol_pieces(pieces, out.symbol);
  return pieces.contains(key);
}

std::optional<std::string> by_capability_name(const Procedure& p, std::string_view key) {
  const std::vector<std::string> head = folded_head(tokenize(p.name));
  if (head.empty() || head.back() != key || p.outputs.empty()) return std::nullopt;
  if (find_output(p, p.primary)) return p.primary;
  if (p.outputs.size() == 1) return p.outputs[0].symbol;
  return std::nullopt;
}

// Whether a word is one of the head words of the capability's name.
bool names_the_capability(const Procedure& p, std::string_view key) {
  const std::vector<std::string> head = folded_head(tokenize(p.name));
  return std::find(head.begin(), head.end(), key) != head.end();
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
  for (const OutputSpec& o : p.outputs) counts.emplace_back(count_common_words(words, output_words(o, false)), &o.symbol);
  if (counts.size() == 1) return counts[0].first > 0 ? std::optional(*counts[0].second) : std::nullopt;
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (counts[0].first > 0 && counts[0].first > counts[1].first) return *counts[0].second;
  return std::nullopt;
}

// Of outputs the asked words name equally, the one whose meaning says least beyond them ("natural
// frequency" is the natural frequency, not the natural circular frequency); on a further tie the
// main result when it is among them, else none.
std::optional<std::string> closest_named(const Procedure& p, const std::vector<std::string>& named,
                                         const std::vector<std::string>& terms) {
  std::vector<std::string> closest;
  std::size_t fewest = 0;
  for (const std::string& symbol : named) {
    const OutputSpec* out = find_output(p, symbol);
    std::size_t beyond = 0;
    for (const std::string& w : index_words(out ? out->meaning : std::string()))
      beyond += std::find(terms.begin(), terms.end(), w) == terms.end() ? 1 : 0;
    if (closest.empty() || beyond < fewest) {
      closest = {symbol};
      fewest = beyond;
    } else if (beyond == fewest) {
      closest.push_back(symbol);
    }
  }
  if (closest.size() == 1) return closest[0];
  if (std::find(closest.begin(), closest.end(), p.primary) != closest.end()) return p.primary;
  return std::nullopt;
}

// The key term: the only asked term, else the last one of at least two characters.
const std::string* key_term(const std::vector<std::string>& terms) {
  if (terms.size() == 1) return &terms[0];
  for (auto it = terms.rbegin(); it != terms.rend(); ++it)
    if (text::count_chars(*it) >= 2) return &*it;
  return nullptr;
}

// The outputs named by the key term that hold the most asked terms, in output order.
std::vector<std::string> best_named_outputs(const Procedure& p, const std::vector<std::string>& terms,
                                            const std::string& key) {
  std::vector<const OutputSpec*> candidates;
  for (const OutputSpec& o : p.outputs)
    if (named_by(o, key)) candidates.push_back(&o);
  if (candidates.empty())
    for (const OutputSpec& o : p.outputs) candidates.push_back(&o);

  std::size_t best = 0;
  std::vector<std::string> answer;
  for (const OutputSpec* o : candidates) {
    const WordSet set = output_words(*o, true);
    if (!set.contains(key)) continue;
    std::size_t count = 0;
    for (const std::string& t : terms) count += set.contains(t) ? 1 : 0;
    if (answer.empty() || count > best) {
      best = count;
      answer = {o->symbol};
    } else if (count == best) {
      answer.push_back(o->symbol);
    }
  }
  return answer;
}

}  // namespace

std::optional<std::string> find_asked_output(const Procedure& p, const std::vector<Token>& tokens) {
  const std::vector<std::string> terms = asked_terms(tokens);
  const std::string* key = key_term(terms);
  if (!key) return by_sentence_words(p, tokens);
  const std::vector<std::string> named = best_named_outputs(p, terms, *key);
  if (named.size() == 1) return named[0];
  if (!named.empty()) return closest_named(p, named, terms);
  return by_capability_name(p, *key);
}

std::vector<std::string> find_asked_outputs(const Procedure& p, const std::vector<Token>& tokens) {
  const auto [verb, end] = find_question_verb(tokens);
  const Token what{"what", "what", 0.0, true, TokenKind::Word};
  std::vector<std::string> out;
  std::size_t from = question_verb_at(tokens, verb) ? verb + 1 : verb;
  for (std::size_t i = from; i <= end && i <= tokens.size(); ++i) {
    if (i < end && i < tokens.size() && tokens[i].lower != "and" && tokens[i].text != ",") continue;
    std::vector<Token> part{what};
    part.insert(part.end(), tokens.begin() + static_cast<std::ptrdiff_t>(from),
                tokens.begin() + static_cast<std::ptrdiff_t>(std::min(i, tokens.size())));
    from = i + 1;
    const std::vector<std::string> terms = asked_terms(part);
    const std::string* key = key_term(terms);
    std::vector<std::string> named;
    if (key) named = best_named_outputs(p, terms, *key);
    if (key && named.empty())
      if (auto primary = by_capability_name(p, *key)) named.push_back(std::move(*primary));
    // A part that asks for what the capability's name says it gives ("the stresses" of a plane
    // stress transformation) asks for all its outputs.
    if (key && named.empty() && names_the_capability(p, *key))
      for (const OutputSpec& o : p.outputs) named.push_back(o.symbol);
    if (named.empty()) break;
    for (std::string& symbol : named)
      if (std::find(out.begin(), out.end(), symbol) == out.end()) out.push_back(std::move(symbol));
  }
  return out;
}

}  // namespace mk::ask
