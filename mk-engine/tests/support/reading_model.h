#pragma once
// A test model with its question index, and one capability's reading of a question on it: the
// ground the tests of the reader's stages stand on.
#include <string>
#include <string_view>

#include "candidates/fit_capability.h"
#include "documented/documented_match.h"
#include "index/question_index.h"
#include "json/writer.h"
#include "support/text_model.h"

namespace mk::test_support {

// Built once per test file. The index refers into the model, so neither is copied or moved.
class ReadingModel {
 public:
  ReadingModel(const char* what, std::string_view text)
      : model_(load_text_model(what, text)), index_(ask::build_question_index(model_)) {}
  ReadingModel(const ReadingModel&) = delete;
  ReadingModel& operator=(const ReadingModel&) = delete;

  const Model& model() const { return model_; }
  const ask::QuestionIndex& index() const { return index_; }

  ask::CandidateReading fit(std::string_view key, std::string_view question) const {
    return ask::fit_capability(index_, model_, *find_procedure(model_.procedures, key), ask::tokenize(question));
  }

 private:
  Model model_;
  ask::QuestionIndex index_;
};

enum class IntMark { None, Suffix };

// The placed inputs as "symbol=json" joined by blanks; with IntMark::Suffix a whole number read
// as an integer is followed by "i", so a table can tell 3 from 3.0.
inline std::string placed_inputs(const ask::CandidateReading& r, IntMark mark = IntMark::None) {
  std::string out;
  for (const auto& [symbol, value] : r.inputs) {
    if (!out.empty()) out += ' ';
    out += symbol + "=" + json::to_text(ask::input_value_to_json(value));
    if (mark == IntMark::Suffix && value.kind() == InputValue::Kind::Int) out += "i";
  }
  return out;
}

}  // namespace mk::test_support
