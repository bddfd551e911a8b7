// Question tables checked on what the reader made of each question: the capability, the inputs
// it read (compared in SI), the outcome, and either one output against a value worked out by hand
// or words the refusal's message must hold.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "json/reader.h"
#include "lib/question_answer.h"
#include "model_support/question_inputs.h"
#include "support/response_field.h"

namespace me::test {

inline constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

struct AnsweredRow {
  const char* question;
  const char* capability;
  const char* inputs;  // JSON object; quantities as texts with any unit, compared in SI
  const char* outcome;
  const char* output;  // an answer: the output checked ("" for the primary one); a refusal: words of its message
  double value;        // worked by hand, in the unit the answer gives the output in; kRefused for a refusal
};

// The answer's value of one output: the primary "value", the entry of "values" so named, or one
// element of a list output ("support_moments_kNm[1]").
inline double answered_value(const mk::json::Value& response, std::string_view output) {
  const mk::json::Value* answer = response.find("answer");
  if (!answer) return std::nan("");
  std::size_t element = SIZE_MAX;
  if (const std::size_t open = output.find('['); open != std::string_view::npos && output.back() == ']') {
    element = std::stoul(std::string(output.substr(open + 1, output.size() - open - 2)));
    output = output.substr(0, open);
  }
  const mk::json::Value* v = output.empty() ? answer->find("value") : answer_output(response, output);
  if (v && element != SIZE_MAX) {
    const auto* list = v->as_array();
    v = list && element < list->size() ? &(*list)[element] : nullptr;
  }
  return v ? json_number(*v) : std::nan("");
}

// Empty when the response is what the row expects, else what differs.
inline std::string row_difference(const AnsweredRow& row, const mk::json::Value& r) {
  using mk::test_support::response_field;
  std::string why;
  const auto expected = mk::json::parse(row.inputs);
  if (!expected.ok()) return "bad expected inputs";
  if (response_field(r, "capability") != row.capability) why += " capability " + response_field(r, "capability") + ";";
  if (const mk::json::Value* inputs = r.find("inputs")) why += input_difference(*inputs, *expected);
  if (response_field(r, "outcome") != row.outcome) why += " outcome " + response_field(r, "outcome") + ";";
  if (std::isnan(row.value)) {
    if (response_field(r, "message").find(row.output) == std::string::npos)
      why += " message does not say '" + std::string(row.output) + "';";
  } else {
    const double got = answered_value(r, row.output);
    if (!(std::fabs(got - row.value) <= 1e-6 * std::fabs(row.value)))
      why += " " + std::string(*row.output ? row.output : "value") + " " + std::to_string(got) + ";";
  }
  if (!why.empty()) why += " message: " + response_field(r, "message");
  return why;
}

inline void expect_answered(const std::vector<AnsweredRow>& rows) {
  for (const AnsweredRow& row : rows) {
    SCOPED_TRACE(row.question);
    const std::string why = row_difference(row, me::answer_question(row.question));
    EXPECT_TRUE(why.empty()) << why;
  }
}

}  // namespace me::test
