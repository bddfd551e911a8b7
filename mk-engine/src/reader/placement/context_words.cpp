#include "placement/context_words.h"

#include <algorithm>
#include <cmath>

#include "words/reader_english.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kWordsBefore = 6;
constexpr std::size_t kWordsAfter = 3;
// The words just before a value name it most surely ("a span of 3 m"); this many count in full.
constexpr std::size_t kNearWordsBefore = 2;
constexpr float kNearBeforeWeight = 1.0f;
// Words further back may belong to an earlier phrase, so they count a little less.
constexpr float kFarBeforeWeight = 0.8f;
// The one word right after a value is most often its noun ("30 teeth"), so it counts most.
constexpr float kFirstAfterWeight = 1.5f;
// Later words after a value more often start the next phrase, so they count half.
constexpr float kLaterAfterWeight = 0.5f;
// A word the index does not know is weighed as an ordinary word.
constexpr float kUnknownWordWeight = 1.0f;
// However common a known word, it counts at least this much where an input holds it.
constexpr float kMinWordWeight = 0.5f;

bool stops_context(const Token& t) {
  return t.kind == TokenKind::Number || t.kind == TokenKind::List || ends_value_words(t);
}

// "a 51-tooth gear": an article just before a value opens the phrase the value sizes, so the
// words before the article are said of something else ("a 17-tooth pinion driving").
bool opens_phrase(const Token& t) {
  return t.kind == TokenKind::Word && in_word_list(t.lower, ARTICLE_WORDS);
}

void append_word(std::vector<ContextWord>& out, const Token& t, float weight) {
  for (std::string_view piece : pieces_of(t.lower, '-')) {
    std::string f = fold_word(without_apostrophes(piece));
    // "σx of 90 MPa": the symbol a Greek word is typeset for is a word of that value too.
    for (std::string& spelt : greek_symbol_spellings(piece))
      if (spelt != f) out.push_back({std::move(spelt), weight});
    if (!f.empty() && !is_stop_word(f)) out.push_back({std::move(f), weight});
  }
}

template <class Pred>
std::vector<const InputSpec*> free_inputs(const std::vector<InputSpec>& inputs, const PlacedValues& placed,
                                          Pred of_class) {
  std::vector<const InputSpec*> out;
  for (const InputSpec& in : inputs)
    if (of_class(in) && !placed.contains(in.symbol)) {
      if (out.empty()) out.reserve(inputs.size());  // one allocation, and none when no input is free
      out.push_back(&in);
    }
  return out;
}

}  // namespace

bool opens_next_value(const Token& t) {
  if (t.kind == TokenKind::Symbol && t.text == ":") return true;  // "r of 2: transmissibility?"
  return t.kind == TokenKind::Word && in_word_list(t.lower, NEXT_VALUE_OPENERS);
}

bool ends_value_words(const Token& t) {
  return (t.kind == TokenKind::Symbol && in_word_list(t.text, VALUE_END_MARKS)) || t.lower == "and";
}

namespace {

// "250 mm along x by 400 mm along y": a joint of two sizes right before a number parts the words of
// the size before it from those of the size after it.
bool joins_sizes_at(const std::vector<Token>& tokens, std::size_t p) {
  return p + 1 < tokens.size() && tokens[p].kind == TokenKind::Word && in_word_list(tokens[p].lower, SIZE_JOINTS) &&
         tokens[p + 1].kind == TokenKind::Number;
}

}  // namespace

std::vector<ContextWord> context_words(const std::vector<Token>& tokens, std::size_t at, std::size_t span,
                                       std::size_t first, std::size_t last) {
  std::vector<ContextWord> out;
  std::size_t taken = 0;
  // "12 kN/m over its full length (E 200 GPa)": the bracket a value stands in opens its words
  int closed = 0;
  for (std::size_t p = std::min(at, tokens.size()); p > first && taken < kWordsBefore; --p) {
    const Token& t = tokens[p - 1];
    if (stops_context(t) || (p == at && opens_phrase(t)) || joins_sizes_at(tokens, p - 1)) break;
    if (t.kind == TokenKind::Symbol && t.text == ")") ++closed;
    if (t.kind == TokenKind::Symbol && t.text == "(" && closed-- == 0) break;
    if (t.kind != TokenKind::Word) continue;
    ++taken;
    append_word(out, t, taken <= kNearWordsBefore ? kNearBeforeWeight : kFarBeforeWeight);
  }
  taken = 0;
  for (std::size_t p = at + span + 1; p < std::min(tokens.size(), last) && taken < kWordsAfter; ++p) {
    const Token& t = tokens[p];
    if (stops_context(t) || opens_next_value(t) || joins_sizes_at(tokens, p)) break;
    if (t.kind != TokenKind::Word) continue;
    ++taken;
    append_word(out, t, taken == 1 ? kFirstAfterWeight : kLaterAfterWeight);
  }
  return out;
}

float context_score(const std::vector<ContextWord>& words, const WordSet& set, const WordMap<float>& weights) {
  if (words.empty() || set.empty()) return 0.0f;
  float score = 0.0f;
  std::vector<std::string_view> counted;
  for (const ContextWord& w : words) {
    if (!set.contains(w.word)) continue;
    if (std::find(counted.begin(), counted.end(), w.word) != counted.end()) continue;
    counted.push_back(w.word);
    float f = kUnknownWordWeight;
    if (auto it = weights.find(w.word); it != weights.end()) f = std::max(it->second, kMinWordWeight);
    score = score + w.weight * f;
  }
  return score;
}

PairAssignment assign_clear_pairs(const ScoreMatrix& scores, float ratio) {
  PairAssignment out;
  const std::size_t rows = scores.size(), cols = rows ? scores[0].size() : 0;
  std::vector<bool> row_free(rows, true), row_blocked(rows, false), col_free(cols, true), col_blocked(cols, false);
  auto rival = [](float best_other, float x) { return std::isnan(x) ? best_other : std::max(best_other, x); };
  for (std::size_t pass = 0; rows && cols && pass < rows + cols; ++pass) {
    std::size_t br = 0, bc = 0;
    float best = 0.0f;
    for (std::size_t r = 0; r < rows; ++r) {
      if (!row_free[r] || row_blocked[r]) continue;
      for (std::size_t c = 0; c < cols; ++c)
        if (col_free[c] && !col_blocked[c] && scores[r][c] > best) best = scores[r][c], br = r, bc = c;
    }
    if (!(best > 0.0f)) break;
    float row_rival = 0.0f, col_rival = 0.0f;
    for (std::size_t c = 0; c < cols; ++c)
      if (c != bc) row_rival = rival(row_rival, scores[br][c]);
    if (row_rival * ratio > best) {
      row_blocked[br] = true;
      continue;
    }
    for (std::size_t r = 0; r < rows; ++r)
      if (r != br) col_rival = rival(col_rival, scores[r][bc]);
    if (col_rival * ratio > best) {
      col_blocked[bc] = true;
      continue;
    }
    out.pairs.emplace_back(br, bc);
    row_free[br] = false;
    col_free[bc] = false;
  }
  for (std::size_t r = 0; r < rows; ++r)
    if (row_free[r]) out.rows_left.push_back(r);
  for (std::size_t c = 0; c < cols; ++c)
    if (col_free[c]) out.columns_left.push_back(c);
  return out;
}

bool is_list_input(const InputSpec& in) {
  return same_word(in.type, "vector") || same_word(in.type, "matrix") || same_word(in.type, "edges");
}
bool is_number_input(const InputSpec& in) {
  return in.type.empty() || same_word(in.type, "number") || same_word(in.type, "integer");
}
bool is_word_input(const InputSpec& in) { return same_word(in.type, "choice") || same_word(in.type, "text"); }

std::vector<const InputSpec*> free_list_inputs(const std::vector<InputSpec>& inputs, const PlacedValues& placed) {
  return free_inputs(inputs, placed, is_list_input);
}
std::vector<const InputSpec*> free_number_inputs(const std::vector<InputSpec>& inputs, const PlacedValues& placed) {
  return free_inputs(inputs, placed, is_number_input);
}
std::vector<const InputSpec*> free_choice_inputs(const std::vector<InputSpec>& inputs, const PlacedValues& placed) {
  return free_inputs(inputs, placed, [](const InputSpec& in) { return same_word(in.type, "choice"); });
}

}  // namespace mk::ask
