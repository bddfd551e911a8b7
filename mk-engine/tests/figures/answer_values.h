#pragma once
// A solved answer's values as the figure tests write them: name, unit, JSON value.
#include <string>
#include <utility>
#include <vector>

#include "figures/records.h"
#include "support/svg_checks.h"

namespace mk::figures::testing {

inline AnswerValue answer(std::string name, std::string unit, std::string json, std::string meaning = "") {
  return {std::move(name), std::move(unit), std::move(meaning), json_of(json)};
}

// The context of an answer with these values under a placeholder headline.
inline FigureContext context(std::vector<AnswerValue> answers) {
  FigureContext c;
  c.answers = std::move(answers);
  c.headline = "h";
  return c;
}

}  // namespace mk::figures::testing
