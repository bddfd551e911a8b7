#pragma once
// The unit a question wants its result in ("… in Hz", "… in rpm") names the output it asks for
// when the capability gives the same quantity in several forms.
#include <optional>
#include <string>
#include <vector>

#include "pack/model.h"
#include "tokens/token.h"
#include "units/dimension.h"

namespace mk::ask {

// The dimension of an output's value: its kind's, else that of the unit its symbol ends with
// ("sigma_max_MPa"), else none.
Dimension output_dimension(const Model& model, const OutputSpec& out);

// The one output of the procedure that the unit written after "in" names: by the unit its symbol
// ends with ("N_cr_rpm" for "in rpm"), else by its dimension ("f_n" for "in Hz" beside the circular
// frequency in rad/s). Nothing when the question wants no unit or the unit names no single output.
// `words` is the question with its stated values blanked, so a value's own unit is never read.
std::optional<std::string> output_in_wanted_unit(const Model& model, const Procedure& procedure,
                                                 const std::vector<Token>& words);

// "Reaction at the left support in N?" of a result given only in kN: the unit the question wants
// (as written) and the one the output is given in, when both measure the same quantity on
// different scales; nothing otherwise.
std::optional<std::pair<std::string, std::string>> wanted_unit_not_given(const OutputSpec& out,
                                                                         const std::vector<Token>& words);

// "[MPa]": a unit alone in square brackets, the unit a result is wanted in, as written; none otherwise.
std::optional<std::string> unit_in_square_brackets(const Token& token);

// The tokens [from, to) of the unit the question wants its result in, without the "in" before
// it; (0, 0) when it wants none. They say how the result is written, not which result is asked:
// "/" of "rad/s" is no operator the question asks about.
std::pair<std::size_t, std::size_t> wanted_unit_tokens(const std::vector<Token>& words);

// "(Hz)", "(in Hz)", "(give answer in microstrain)": a remark in brackets at the question's end on
// the unit its result is wanted in, words of no number before "in" and a unit that fills the
// brackets. `open` and `close` are its brackets, `unit_at` the "in" or "(" right before the unit.
struct UnitRemark {
  std::size_t open = 0, unit_at = 0, close = 0;
};
std::optional<UnitRemark> unit_remark_at_end(const std::vector<Token>& words);

}  // namespace mk::ask
