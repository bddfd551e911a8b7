#pragma once
// The records the figure code passes around: one solve's answer as a flat list, the quantity a
// series plots, the declared inputs, a number a sweep may vary, and what every figure kind reads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "json/value.h"
#include "pack/model.h"
#include "util/find.h"

namespace mk::figures {

// One answer quantity of a solve.
struct AnswerValue {
  std::string name;
  std::string unit;     // "1" for a plain number
  std::string meaning;  // empty when the model gives none
  json::Value value;
};

// A whole output (no index) or one entry of a list output.
struct SeriesRef {
  std::string name;
  std::optional<std::uint64_t> index;  // set for an entry, counted from 0

  static SeriesRef output(std::string n) { return {std::move(n), std::nullopt}; }
  static SeriesRef entry(std::string n, std::uint64_t i) { return {std::move(n), i}; }
  bool is_entry() const { return index.has_value(); }
  bool operator==(const SeriesRef&) const = default;
};

// One declared input of the capability, as figures need it.
struct FigureInput {
  std::optional<double> min;
  std::optional<double> max;
  std::optional<InputSpec> spec;
  std::string name;
  std::string meaning;
  std::string type;  // "number" when the input declares no type
  std::string unit;
  std::vector<std::string> choices;
};

// The first declared input of this name; nullptr when there is none.
inline const FigureInput* input_named(const std::vector<FigureInput>& inputs, std::string_view name) {
  return find_by(inputs, &FigureInput::name, name);
}

// The request's inputs in the request's order.
using RequestInputs = std::vector<std::pair<std::string, InputValue>>;

// One number in the user's inputs that a sweep may vary.
struct SweepCandidate {
  std::optional<std::uint64_t> entry;
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> step;
  std::optional<std::uint64_t> row_length;
  std::string input;
  std::string written_unit;
  std::string label;
  std::string unit;
  std::vector<double> values;
  std::vector<SeriesRef> series;
  std::optional<std::string> source_text;
  std::pair<std::uint64_t, std::uint64_t> span{0, 0};
  std::optional<std::string> shade_by;
  std::optional<std::vector<double>> samples;
  double value = 0;
  bool integer = false;
  bool signed_ = false;
  bool positive = false;
  bool stepwise = false;
  // The size of the range swept around a value entered as 0: the largest magnitude among the
  // inputs of its kind (the other entries of its list, for an entry), in its own unit; 1 where
  // it has no such company and no unit.
  double reach = 1;
};

// The colours of the categories a page's figures shade or fill by (the values of a text answer
// such as "yes" and "no"): a category takes the next colour when a figure first shows it and
// keeps that colour in every later figure of the page.
class CategoryColours {
 public:
  // The category's colour number (0 for the first colour), given now when it is new.
  std::size_t number_of(const std::string& category) {
    for (std::size_t i = 0; i < categories_.size(); ++i)
      if (categories_[i] == category) return i;
    categories_.push_back(category);
    return categories_.size() - 1;
  }
  const std::vector<std::string>& in_order() const { return categories_; }

 private:
  std::vector<std::string> categories_;
};

// What every figure kind reads about the request and its first solve.
struct FigureContext {
  std::string main_output;
  std::vector<AnswerValue> answers;
  std::vector<SeriesRef> series;
  std::string headline;
  std::vector<FigureInput> inputs;
  std::optional<std::string> text_answer;
  RequestInputs request_inputs;
  // Filled as the kinds draw, though they read the rest of the context only.
  mutable CategoryColours category_colours;
};

}  // namespace mk::figures
