#pragma once
// Positions measured from a named point. An input's meaning names the point it is measured from
// ("distance of the load from the fixed end", "angle of the left cable above the horizontal"); a
// question names the point it measures a value from ("0.4 m from the free end", "30 deg with the
// vertical"). A value measured from the input's own point is taken as written; from the other end
// of the same span it is converted (a = L - x; 90 deg - x from the other axis) and the reading
// says so; from any other point it is refused, naming the input and the point it is measured from.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/model.h"
#include "placement/fit_stage.h"
#include "tokens/token.h"

namespace mk::ask {

// The point a question measures a value from, read after the value and its unit.
struct QuestionPoint {
  std::vector<std::string> words;  // folded, without articles; a label "A" or "B" in lower case
  std::string written;             // as the question writes it ("the free end")
  std::size_t from;                // the token of "from" (or "with", "to", "above", "below")
  std::size_t end;                 // the token after the point's words
};
std::optional<QuestionPoint> question_point(const PointWords& points, const std::vector<Token>& tokens, std::size_t at,
                                            std::size_t span);

// The label of the end a side word names: "A" for the left end, "B" for the right one; empty for
// any other word.
std::string end_label(const PointWords& points, std::string_view word);

// Whether the input is a position measured from a point its meaning names; of an input of the
// procedure being read, as read once per model.
bool is_position_input(const InputSpec& input);
bool is_position_input(const FitState& s, const InputSpec& input);

// The one position of a number the capability reads, measured along its span; none when it has
// no span or several positions. Of the procedure being read, as read once per model.
const InputSpec* lone_position(const PointWords& points, const Procedure& procedure);
const InputSpec* lone_position(const FitState& s);

// The input a position's other end is measured against, and a total load spread over: the one
// length of the capability that is no position and whose meaning says span or length ("span",
// "length of the cantilever"); none when there is no such input or more than one.
const InputSpec* span_input(const PointWords& points, const Procedure& procedure);
const InputSpec* span_input(const FitState& s);

enum class PointRelation { Same, Opposite, Other };
// How the point a question names stands to the point a position input is measured from.
PointRelation point_relation(const PointWords& points, const QuestionPoint& point, const InputSpec& input);

// After every value is placed: each position the question measures from another point than its
// input's own is converted or refused (its value taken away, so no form shows it).
void read_positions(FitState& s);

// The sides (as PointWords::side_of gives them) of the point the input is measured from: 0 when
// the point names no side; none when the input is no position.
std::optional<unsigned> measured_from_sides(const PointWords& points, const InputSpec& input);

// Whether the token is a point's capital letter written alone ("B" of "support B").
bool is_label(const Token& t);

// Whether the word names a point of a member: a side, an end or support, its middle.
bool names_a_point(const PointWords& points, std::string_view word);

}  // namespace mk::ask
