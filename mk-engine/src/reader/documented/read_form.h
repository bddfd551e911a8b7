#pragma once
// A worked form of the model read into a documented question, its value slots confirmed by
// the form's checks.
#include <optional>

#include "documented/documented_question.h"
#include "json/value.h"
#include "pack/model.h"

namespace mk::ask {

std::optional<DocumentedQuestion> read_form(const json::Value& form, const Model& model);

}  // namespace mk::ask
