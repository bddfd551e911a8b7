#pragma once
// Reading and writing the raw inputs of typed inputs: numbers in texts, list and matrix texts,
// the items of a raw input, and the texts that show a raw input in a message.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coerce/input_value.h"
#include "util/or_error.h"

namespace mk {

// A raw input read as a finite number on behalf of the input `symbol`, or the message why not.
OrError<double> read_number(const InputValue& input, std::string_view symbol);
// The same for a text item (minus signs and grouping commas allowed).
OrError<double> read_number_text(std::string_view text, std::string_view symbol);

std::string input_repr(const InputValue& input);  // 'abc', 4, 2.0, None, [1, 2]
std::string input_text(const InputValue& input);  // a text as it is, anything else as its repr
std::string input_list_repr(const std::vector<InputValue>& items);

// Item texts of a list text: one pair of brackets dropped, cut at ",", ";" and blanks.
std::vector<std::string_view> list_items(std::string_view text);
// Row texts of a matrix text: "[[1, 2], [3, 4]]" or "1 2; 3 4".
std::vector<std::string_view> matrix_rows(std::string_view text);
// The items of a raw input (a text's characters, an array's elements, an object's keys).
std::optional<std::vector<InputValue>> items_of(const InputValue& input);

// A whole number written with digits and "," or "_" grouping, with an optional sign.
bool is_grouped_integer(std::string_view text);

}  // namespace mk
