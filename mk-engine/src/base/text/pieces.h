#pragma once
// A text cut into the pieces between one mark character ("newton-metre" at '-', a style's
// declarations at ';'), the pieces viewing the text.
#include <string>
#include <string_view>
#include <vector>

namespace mk::text {

// The pieces of a text cut at every `mark`, empty pieces kept: "a--b" is "a", "", "b", and an
// empty text is one empty piece.
std::vector<std::string_view> cut_at(std::string_view text, char mark);

// The non-empty pieces of a text cut at `mark`.
std::vector<std::string_view> split_pieces(std::string_view text, char mark);

// The pieces view the text they cut: a temporary string would be gone before they are read
// (in a range-for, only the vector outlives the statement), so the compiler refuses one.
std::vector<std::string_view> cut_at(std::string&& text, char mark) = delete;
std::vector<std::string_view> split_pieces(std::string&& text, char mark) = delete;

}  // namespace mk::text
