#pragma once
// A value given for each of several equal parts ("four springs of 20 kN/m each", "two equal
// spans of 4 m", "10 kN/m on both spans"): the parts are combined into the input's value where
// the capability takes their total or their list, and never read as one part.
#include <optional>
#include <string>
#include <vector>

#include "placement/fit_stage.h"
#include "tokens/text_readers.h"
#include "tokens/token.h"

namespace mk::ask {

struct CountedParts {
  std::size_t count = 0;  // 0: as many as the parts of the list beside it ("on each span")
  std::optional<std::size_t> count_token;  // the number that counts them ("3 identical bolts")
  std::string noun;     // the parts' noun, folded ("spring", "span"); empty when not written
  std::string written;  // how the question counts them ("four springs", "both spans")
};

// How many a count word says: 2 for "two" or "both", ..., 12 for "twelve"; 0 for any other word.
std::size_t count_word_value(std::string_view word);

// A plural noun ("springs", "spans", "bolts"), read plainly by its ending.
bool is_plural_noun(const Token& t);

// The unit a list input's entries are written in, from its meaning ("span lengths in m").
std::optional<Unit> list_unit(const InputSpec& in);

// The unit a plain input's meaning states its numbers in, and the number x, written in `written`,
// in that unit ("stress range
// in MPa", "..., MPa"); nothing when the meaning states none or one of another kind.
std::optional<Unit> stated_unit(const InputSpec& in);
std::optional<double> in_stated_unit(const std::optional<Unit>& stated, double x, const UnitReading& written);

// The number x, written in `written` (or with no unit), in the unit the entries of the list input
// are written in ("span lengths in m"); nothing when the units do not agree.
std::optional<double> in_list_unit(const InputSpec& in, double x, const std::optional<UnitReading>& written);

// The parts the value at `value` (with `span` unit tokens after it) is given for each of.
std::optional<CountedParts> counted_parts(const std::vector<Token>& tokens, std::size_t value, std::size_t span);

// A number given for each of several parts on an empty list input that takes it: the list of
// that many equal entries. Run before the numbers are placed by their words; the numbers that
// count parts are taken here, so none is read as a value of its own.
void place_counted_lists(FitState& state);

// A number placed on a single input that the question gives for each of several parts is that
// part's value where the question asks for each part ("torque for each bolt"); otherwise it is a
// problem. Parts side by side that add up to the input (springs under one mass) are added by
// add_up_parts_side_by_side (fit_values.h).
void combine_counted_values(FitState& state);

}  // namespace mk::ask
