#pragma once
// The model's own texts (meanings, choices, names) are read again for every capability fitted to a
// question: what a reading gives of each short text is kept, per thread, and copied out. The store
// is emptied when full, so texts read from questions never make it grow without end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tokens/token.h"
#include "words/word_set.h"
#include "words/words.h"

namespace mk::ask {

inline constexpr std::size_t kKeptTexts = 4096;
inline constexpr std::size_t kLongestKeptText = 256;

// `read(text)`, kept for the next call with the same short text. Each reading (each `Read`) keeps
// its own store, so `read` is a lambda: each lambda is a type of its own, where two functions of one
// signature would share a store and give each other's readings.
template <class Result, class Read>
Result kept_reading(std::string_view text, const Read& read) {
  static_assert(std::is_class_v<Read>, "pass the reading as a lambda, which keeps a store of its own");
  if (text.size() > kLongestKeptText) return read(text);
  thread_local WordMap<Result> kept;
  if (const auto it = kept.find(text); it != kept.end()) return it->second;
  Result result = read(text);
  if (kept.size() >= kKeptTexts) kept.clear();
  kept.emplace(std::string(text), result);
  return result;
}

// Every capability fitted to a question reads the asked words of the same runs of its words again
// (its asked clause, each part of it). While a QuestionBeingRead lives on this thread, what such a
// reading gives is kept with the run it was read from; the stores are emptied when the next
// question is read, so a reading never outlives the question or the model words it was read with.
class QuestionBeingRead {
 public:
  QuestionBeingRead() {
    if (depth()++ == 0) ++question();
  }
  ~QuestionBeingRead() { --depth(); }
  QuestionBeingRead(const QuestionBeingRead&) = delete;
  QuestionBeingRead& operator=(const QuestionBeingRead&) = delete;

  static bool reading() { return depth() > 0; }
  static std::uint64_t current() { return question(); }

 private:
  static std::size_t& depth() {
    thread_local std::size_t d = 0;
    return d;
  }
  static std::uint64_t& question() {
    thread_local std::uint64_t q = 0;
    return q;
  }
};

// The most runs of words one reading keeps for a question; past them the store starts again.
inline constexpr std::size_t kKeptRuns = 256;

// A cheap summary of what same_run compares: runs that read alike share it, so a kept run is
// compared token by token only when its summary is the one looked for.
inline std::uint64_t run_summary(const std::vector<Token>& tokens) {
  std::uint64_t h = tokens.size();
  for (const Token& t : tokens) {
    const std::uint64_t first = t.text.empty() ? 0 : static_cast<unsigned char>(t.text.front());
    const std::uint64_t last = t.text.empty() ? 0 : static_cast<unsigned char>(t.text.back());
    h = h * 0x100000001b3ULL ^ (t.text.size() << 18 | first << 10 | last << 2 | static_cast<std::uint64_t>(t.kind) << 1 |
                                 (t.space_before ? 1 : 0));
  }
  return h;
}

// Whether two runs of tokens read alike: the same words, marks and spacing.
inline bool same_run(const std::vector<Token>& a, const std::vector<Token>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].space_before != b[i].space_before || !same_word(a[i].text, b[i].text) ||
        !same_word(a[i].lower, b[i].lower))
      return false;
  return true;
}

// `read()` of the run `tokens` (from `span.first` to `span.second`, where the reading takes a part of
// it) with the model's `words`, kept for the question being read; read afresh outside one. The
// reading must look at no more of a token than same_run compares.
template <class Result, class Read>
Result kept_for_question(const void* words, const std::vector<Token>& tokens, std::pair<std::size_t, std::size_t> span,
                         const Read& read) {
  if (!QuestionBeingRead::reading()) return read();
  struct Kept {
    const void* words;
    std::vector<Token> tokens;
    std::pair<std::size_t, std::size_t> span;
    Result result;
  };
  thread_local std::vector<Kept> kept;
  thread_local std::vector<std::uint64_t> summaries;  // run_summary of each kept run, in step with `kept`
  thread_local std::uint64_t kept_for = 0;
  if (kept_for != QuestionBeingRead::current() || kept.size() >= kKeptRuns) {
    kept.clear();
    summaries.clear();
    kept_for = QuestionBeingRead::current();
  }
  const std::uint64_t summary = run_summary(tokens);
  // latest first: a run is most often read again by the fit that read it last
  for (std::size_t i = summaries.size(); i-- > 0;)
    if (summaries[i] == summary && kept[i].words == words && kept[i].span == span && same_run(kept[i].tokens, tokens))
      return kept[i].result;
  Result result = read();
  kept.push_back({words, tokens, span, result});
  summaries.push_back(summary);
  return result;
}

// The same of the whole run.
template <class Result, class Read>
Result kept_for_question(const void* words, const std::vector<Token>& tokens, const Read& read) {
  return kept_for_question<Result>(words, tokens, {0, tokens.size()}, read);
}

}  // namespace mk::ask
