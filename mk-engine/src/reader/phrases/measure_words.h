#pragma once
// Words that say which measure a number is without the noun an input is described by: "2 m long"
// is a length, "60 mm across" an outer diameter, "OD 60 mm" too, "a 51-tooth gear" counts teeth.
#include <string>
#include <string_view>
#include <vector>

#include "pack/model.h"
#include "placement/context_words.h"
#include "tokens/token.h"
#include "words/model_words.h"

namespace mk::ask {

// Adds to a value's context words the nouns its measure words stand for, each with the weight of
// the word it stands for.
void add_measure_nouns(const MeasureWords& measures, std::vector<ContextWord>& words);

// Whether the folded word is the noun of a measure ("length", "radius", "thickness").
bool is_measure_noun(const MeasureWords& measures, std::string_view word);

// Whether a value's words name which measure it is (a length, a thickness, a diameter …), after
// add_measure_nouns: such a number is never placed on an input its words do not describe.
bool names_a_measure(const MeasureWords& measures, const std::vector<ContextWord>& words);

// Whether the input is a size of the hollow inside of a part beside a size of the part itself
// ("inner diameter" beside "outer diameter", "bore radius of a hollow shaft" beside "nominal
// interface radius"), and whether a value's words, after add_measure_nouns, say it is one ("ID",
// "bore", "inside", "a 40 mm hole"). A hollow's size is never taken from a number that does not say
// so: "a 40 mm radius shaft" is no bore.
bool is_void_input(const MeasureWords& measures, const Procedure& procedure, const InputSpec& input);
bool names_the_void(const MeasureWords& measures, const std::vector<ContextWord>& words);

// Whether a folded word says which size a value is: a measure word of a size ("long", "thick",
// "across") or the noun of one ("length", "thickness"); not a count ("teeth", "turns").
bool is_size_word(const MeasureWords& measures, std::string_view word);

// The folded word written at `p`, right after a value's unit and past an "in" ("25 mm in radius",
// "2 m long"): the value's own measure noun when it is one; empty when no word stands there.
std::string word_after_value(const std::vector<Token>& tokens, std::size_t p);

// "d", "Di", "r_o": a symbol written as the initial of a size, and maybe of a side after it, stands
// for the words of that side and size ("inner", "diameter"), folded; empty for any other word.
std::vector<std::string> sized_symbol_words(const MeasureWords& measures, const Token& name);

// Whether a value's words, as written, name it a diameter or a radius.
enum class SizeName { None, Diameter, Radius };
SizeName size_name(const MeasureWords& measures, const std::vector<ContextWord>& written);

// A number named a diameter may be the value of an input described as a radius (taken at half
// its size), and a radius that of a diameter (at twice it).
// How many times the written number the input takes: 0.5 for a number named a diameter placed
// on an input described as a radius, 2 the other way round, 1 otherwise.
double size_factor(const MeasureWords& measures, SizeName name, const InputSpec& input);

}  // namespace mk::ask
