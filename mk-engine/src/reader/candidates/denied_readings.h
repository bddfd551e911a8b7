#pragma once
// What the question's words say that a capability's own texts deny: a load of another kind than
// the capability takes ("a triangular load" of a point-load beam), a load per unit area on a member
// that takes its load along its length or at a point, a member longer than the span between its
// supports (it overhangs them), or a method another capability is named by ("Dunkerley"). A reading
// so denied is kept, with why in `denied`, and is never shown as what the question looks like
// (choose_reading): when every close reading is denied, the question is outside what the program
// answers.
#include <string>
#include <vector>

#include "pack/model.h"
#include "placement/fit_stage.h"

namespace mk::ask {

// Whether the capability is of a member held at its ends, or takes loads along a member.
bool is_member_capability(const Model& model, const QuestionIndex& index, const Procedure& p);

// ... and of one span: not one that takes a list of spans (a continuous beam), whose intermediate
// supports are its own.
bool is_single_member_capability(const Model& model, const QuestionIndex& index, const Procedure& p);

// After the stated values are placed: the loads and the span the question gives that the
// capability denies, each a sentence in the reading's `denied`.
void note_denied_loads_and_span(FitState& s);

// Every method of the model's names, in lower case, with its name as written: a capitalised word
// that stands after the first word of some name. Read once with the index (its `methods`).
std::vector<std::pair<std::string, std::string>> model_methods(const Model& model);

// The method words of a procedure's name, as written: its capitalised words after the first, and a
// first word that stands after the first in another name ("Dunkerley" of "First critical speed of
// a shaft with several disks (Dunkerley)", "Goodman" of "DE-Goodman", "Euler" of "Euler buckling
// load"). Read once with the index (its `method_words`).
std::vector<std::string> method_words(const std::vector<std::pair<std::string, std::string>>& methods, const Procedure& p);

// A method the question names (of the lower-case `said` words) that some procedure's name holds and
// this one's does not: why the capability is denied, or empty.
std::string method_denied(const QuestionIndex& index, const Procedure& p, const std::vector<std::string>& said);

// "the Euler critical load" read by a name of two methods ("Johnson parabola / Euler"): the question
// names fewer of its methods, and only those, that `other`'s name gives: why the capability is
// denied beside `other`, or empty.
std::string methods_narrowed(const QuestionIndex& index, const Procedure& p, const Procedure& other,
                             const std::vector<std::string>& said);

}  // namespace mk::ask
