#pragma once
// The conditions a member's two ends are held in, as words say them: of both ends at once ("pinned
// at both ends", "fixed-fixed"), of each end ("fixed at the base and free at the top"), or by the
// name of a member that has them ("a cantilever", "simply supported", "a propped cantilever"). The
// conditions and the names are the model's words (EndWords); a condition is its number from 1.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pack/model.h"
#include "words/model_words.h"

namespace mk::ask {

struct QuestionIndex;

// Two conditions, the smaller number first.
using EndPair = std::pair<int, int>;

// The condition a word names: its number, or 0 for none.
int end_condition(const EndWords& e, std::string_view w);

// The ends the words (question_words of a question or of a capability's name) say: those said of
// both ends, else those of the one member the words name, when it has the end they say ("the fixed
// end of a cantilever"). None when the words say none, or disagree.
std::optional<EndPair> member_ends(const EndWords& e, const std::vector<std::string>& words);

// The two conditions a choice names: "fixed-free", "pinned-pinned", "simply-supported",
// "cantilever".
std::optional<EndPair> choice_ends(const EndWords& e, std::string_view choice);

// Whether a choice names other ends than `said`, those the question holds the member by:
// "cantilever", written in "a propped cantilever", is no choice of a cantilever's ends.
bool names_other_ends(const EndWords& e, const std::optional<EndPair>& said, std::string_view choice);

// The ends a procedure's name says its member has ("Cantilever with ..."), unless it takes them as
// a choice.
std::optional<EndPair> ends_named(const EndWords& e, const Procedure& p);

// The group a capability's topic is in: "beams" of "beams / simply supported beams".
std::string_view topic_group(std::string_view topic);

// Whether the capability's member has these ends and its topic is in the group of `topic`'s.
bool holds_member_of_group(const QuestionIndex& index, const Procedure& p, const EndPair& ends, std::string_view topic);

// The ends by the names of their conditions: "fixed-free".
std::string ends_text(const EndWords& e, const EndPair& ends);

}  // namespace mk::ask
