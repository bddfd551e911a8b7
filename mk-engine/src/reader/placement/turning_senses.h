#pragma once
// A value whose own words give the sense it turns in ("rotated 25 degrees clockwise", "a clockwise
// rotation of 40 deg", "30 deg CW") placed on an input whose meaning says which sense is positive
// ("rotation of the axes, counterclockwise from x"): said in the other sense, it is taken with its
// sign turned and the reading says so. A sense the reader cannot tie to one such value, or one
// said of a value already negative, leaves the input empty: never a value of either sign.
#include <optional>
#include <string>
#include <vector>

#include "phrases/value_terms.h"
#include "placement/fit_stage.h"

namespace mk::ask {

// The words of either sense (SenseWord, value_terms.h) the tokens write.
std::vector<SenseWord> sense_words(const TurningSenses& senses, const std::vector<Token>& tokens);
// The same of the question whose phrases are `phrases`, read once per question.
const std::vector<SenseWord>& said_sense_words(const TurningSenses& senses, const ValuePhrases& phrases,
                                               const std::vector<Token>& tokens);

// The sense a meaning says its quantity is measured positive in; none when it says none or both.
std::optional<bool> meaning_sense(const TurningSenses& senses, const std::string& meaning);
inline std::optional<bool> input_sense(const TurningSenses& senses, const InputSpec& input) {
  return meaning_sense(senses, input.meaning);
}

// Whether some input of the procedure is measured in a sense.
bool has_turning_input(const TurningSenses& senses, const Procedure& procedure);

// After the signed values are read.
void read_turning_senses(FitState& state);

}  // namespace mk::ask
