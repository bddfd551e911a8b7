// Table rows of solve requests by key and inputs: those that solve to exact outputs, those
// refused with an exact message, and documented forms whose checks change the outputs.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/writer.h"
#include "model_support/expected_output.h"
#include "model_support/request_text.h"
#include "model_support/solve_client.h"

namespace me::test {

// {"key": key, "inputs": {inputs}}: `inputs` is the members' JSON text, units in the texts.
inline std::string request(const char* key, const std::string& inputs) {
  return std::string(R"({"key":")") + key + R"(","inputs":{)" + inputs + "}}";
}

// One input: its symbol and its text as the user writes it ("50 MPa", "0.3", "300, 500").
using Inputs = std::vector<std::pair<const char*, const char*>>;

// The inputs with each change's text in place of the text of the input of its symbol.
inline Inputs replaced(Inputs inputs, const Inputs& changes) {
  for (const auto& [symbol, text] : changes)
    for (auto& input : inputs)
      if (std::string_view(input.first) == symbol) input.second = text;
  return inputs;
}

inline std::string request(const char* key, const Inputs& inputs) { return request_text(key, inputs); }

inline Response solve(const char* key, const Inputs& inputs) { return solve(request(key, inputs)); }

inline void expect_number(const mk::json::Value& v, double expected, const std::string& what) {
  ASSERT_TRUE(v.is_number()) << what;
  EXPECT_EQ(*v.as_number()->as_f64(), expected) << what;
}

// The answer's outputs are exactly these, in this order, to the last bit.
inline void expect_answer_outputs(const Response& r, const Expected& expected) {
  ASSERT_EQ(r.values.size(), expected.size());
  for (std::size_t i = 0; i < r.values.size(); ++i) {
    const auto& [name, value] = r.values[i];
    const ExpectedOutput& want = expected[i];
    EXPECT_EQ(name, want.name);
    if (want.text) {
      ASSERT_TRUE(value.as_string()) << name;
      EXPECT_EQ(*value.as_string(), want.text);
      continue;
    }
    if (!want.is_list) {
      expect_number(value, want.number, name);
      continue;
    }
    const mk::json::Array* list = value.as_array();
    ASSERT_NE(list, nullptr) << name;
    ASSERT_EQ(list->size(), want.list.size()) << name;
    for (std::size_t k = 0; k < list->size(); ++k)
      expect_number((*list)[k], want.list[k], name + "[" + std::to_string(k) + "]");
  }
}

// The request is answered SOLVED with exactly these outputs, in this order, to the last bit;
// where `primary` names one of them, the answer's value repeats it.
inline void expect_solves(const std::string& request_text, const Expected& expected, const char* primary) {
  SCOPED_TRACE(request_text);
  Response r = solve(request_text);
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  expect_answer_outputs(r, expected);
  for (const ExpectedOutput& want : expected)
    if (primary && std::string_view(want.name) == primary) {
      EXPECT_EQ(r.value, want.number);
    }
}

inline void expect_solves(const std::string& request_text, const Expected& expected) {
  expect_solves(request_text, expected, nullptr);
}

// The request is answered INVALID_INPUT with exactly this message.
inline void expect_refused(const std::string& request_text, const std::string& message) {
  SCOPED_TRACE(request_text);
  Response r = solve(request_text);
  EXPECT_EQ(r.outcome, "INVALID_INPUT");
  EXPECT_EQ(r.message, message);
}

// A solve request by key and inputs, either the members' JSON text or (symbol, text) pairs,
// and every output it solves to, in the capability's order.
template <class In>
struct SolveRow {
  const char* key;
  In inputs;
  Expected values;
  const char* primary = nullptr;  // the output the answer's value repeats, where it is checked
};
using RequestSolves = SolveRow<std::string>;
using Solves = SolveRow<Inputs>;

template <class In>
void expect_solves_of(const SolveRow<In>& row) {
  expect_solves(request(row.key, row.inputs), row.values, row.primary);
}
inline void expect_solves(const RequestSolves& row) { expect_solves_of(row); }
inline void expect_solves(const Solves& row) { expect_solves_of(row); }

// A solve request refused with exactly this INVALID_INPUT message.
template <class In>
struct RefusalRow {
  const char* key;
  In inputs;
  const char* message = nullptr;
};
using RequestRefusal = RefusalRow<std::string>;
using Refuses = RefusalRow<Inputs>;

inline void expect_refused(const RequestRefusal& row) { expect_refused(request(row.key, row.inputs), row.message); }
inline void expect_refuses(const Refuses& row) { expect_refused(request(row.key, row.inputs), row.message); }

// Each output of an answer as the answer writes it: a number, a list or a text.
inline std::vector<std::string> output_texts(const Response& r) {
  std::vector<std::string> texts;
  for (const auto& [name, value] : r.values) {
    std::string text;
    mk::json::write(text, value);
    texts.push_back(std::move(text));
  }
  return texts;
}

// A documented form, its inputs either the members' JSON text or (symbol, text) pairs.
template <class In>
struct DocumentedForm {
  const char* key;
  In inputs;
  std::vector<In> checks;                // each changes one input: the outputs change
  std::vector<In> same_outputs = {};     // each changes an input the outputs do not depend on
  const char* may_refuse = nullptr;      // a check may be refused with a message holding this
  bool primary_is_list = false;          // else the answer's value repeats a number output
};

// The form solves; each check solves to other outputs, each of same_outputs to the same.
template <class In>
void expect_form_of(const DocumentedForm<In>& form) {
  const std::string form_request = request(form.key, form.inputs);
  SCOPED_TRACE(form_request);
  Response base = solve(form_request);
  ASSERT_EQ(base.outcome, "SOLVED") << base.message;
  if (!form.primary_is_list) {
    ASSERT_TRUE(base.value.has_value());
  }
  for (const In& check : form.checks) {
    const std::string check_request = request(form.key, check);
    SCOPED_TRACE(check_request);
    Response changed = solve(check_request);
    if (form.may_refuse && changed.outcome == "INVALID_INPUT") {
      EXPECT_NE(changed.message.find(form.may_refuse), std::string::npos) << changed.message;
      continue;
    }
    ASSERT_EQ(changed.outcome, "SOLVED") << changed.message;
    EXPECT_NE(output_texts(changed), output_texts(base));
  }
  for (const In& check : form.same_outputs) {
    const std::string check_request = request(form.key, check);
    SCOPED_TRACE(check_request);
    Response changed = solve(check_request);
    ASSERT_EQ(changed.outcome, "SOLVED") << changed.message;
    EXPECT_EQ(output_texts(changed), output_texts(base));
  }
}
inline void expect_form(const DocumentedForm<std::string>& form) { expect_form_of(form); }
inline void expect_form(const DocumentedForm<Inputs>& form) { expect_form_of(form); }

}  // namespace me::test
