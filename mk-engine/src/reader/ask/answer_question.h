#pragma once
// The question reader's entry: a question written in words answered through one capability of
// the model, or given an outcome that says why no single reading was found.
#include <cstddef>
#include <string_view>
#include <vector>

#include "candidates/reading.h"
#include "candidates/term_match.h"
#include "index/question_index.h"
#include "json/value.h"
#include "pack/model.h"
#include "tokens/token.h"

namespace mk::ask {

inline constexpr std::size_t kMaxQuestionChars = 2000;
inline constexpr std::size_t kMaxQuestionTokens = 399;
inline constexpr std::size_t kMaxDocumentedMatches = 16;
inline constexpr std::size_t kMaxQueryWords = 60;
// A capability is read as a candidate while its word score is at least this share of the
// best one: lower, its words overlap the question only by chance.
inline constexpr float kCandidateShare = 0.3f;
// At most this many candidates are fitted: each fit reads the whole question again.
inline constexpr std::size_t kMaxCandidates = 12;
inline constexpr std::size_t kMaxDebugReadings = 8;

// The reader's response object (see reader_response.h); never fails. Diagnostic lines go to
// standard error when MK_ASK_DEBUG is exactly "1".
json::Value answer_question(const Model& model, std::string_view question);
// The same with the record's index given: for a record that does not change, whose index the
// caller looked up once, so no question checks the record again.
json::Value answer_question(const Model& model, const QuestionIndex& index, std::string_view question);

// The word reader's query: each distinct folded word that is no stop word, weight 1.
Query exact_word_terms(const std::vector<Token>& tokens, std::size_t start, std::size_t end);

// Score descending, then key ascending; stable.
void sort_readings(std::vector<CandidateReading>& readings);

// The first meaning-changing word of the question's words, or empty.
std::string_view meaning_changing_word(const std::vector<std::string>& words);

// One trace line of a reading, without its newline.
std::string debug_line(const CandidateReading& reading);

}  // namespace mk::ask
