// The methods of texts. Positions and widths count characters, never bytes.
#include <optional>
#include <string>
#include <vector>

#include "py/convert.h"
#include "py/method_sets.h"
#include "py/methods.h"
#include "text/case.h"
#include "text/pieces.h"
#include "util/find.h"

namespace py {
namespace {

using mk::text::char_upper;
using mk::text::count_chars;
using mk::text::next_code_point;
using mk::text::utf8_lower;
using mk::text::utf8_upper;

// Padding beyond this many characters is refused rather than attempted.
constexpr int64_t max_padded_chars = int64_t(1) << 26;

// A new method needs an enumerator here, a row in kStrFns and a case in str_method.
enum class StrFn {
  upper, lower, title, strip, lstrip, rstrip, split, join, find, index, count, zfill, ljust,
  rjust, center
};

constexpr mk::Named<StrFn> kStrFns[] = {
    {"upper", StrFn::upper}, {"lower", StrFn::lower},   {"title", StrFn::title},
    {"strip", StrFn::strip}, {"lstrip", StrFn::lstrip}, {"rstrip", StrFn::rstrip},
    {"split", StrFn::split}, {"join", StrFn::join},     {"find", StrFn::find},
    {"index", StrFn::index}, {"count", StrFn::count},   {"zfill", StrFn::zfill},
    {"ljust", StrFn::ljust}, {"rjust", StrFn::rjust},   {"center", StrFn::center},
};

// The limit applies to the padding that zfill and justify would add, so an already long text that
// needs none is returned as it is.
PyResult too_long() {
  return unsupported_error("a text longer than " + std::to_string(max_padded_chars) + " characters");
}

// One character may take several bytes, hence the product in the reservation. n must not be
// negative, since the cast to size_t would turn it into a huge size.
std::string repeat_char(std::string_view ch, int64_t n) {
  std::string out;
  out.reserve(ch.size() * size_t(n));
  for (int64_t k = 0; k < n; ++k) out.append(ch);
  return out;
}

// ---- case -------------------------------------------------------------------------------

std::string title_case(std::string_view s) {
  std::string out;
  // Only a space starts a new word, so "x-ray" becomes "X-ray". Two spaces in a row give an empty
  // piece, which adds nothing but its separator, so the spacing survives.
  const std::vector<std::string_view> pieces = mk::text::cut_at(s, ' ');
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += ' ';
    const std::string_view piece = pieces[i];
    if (piece.empty()) continue;
    size_t pos = 0;
    // next_code_point moves pos past the first character, so the rest begins at a character
    // boundary. The uppercase form may be longer than one character.
    out += char_upper(next_code_point(piece, pos));
    out += utf8_lower(piece.substr(pos));
  }
  return out;
}

// ---- strip ------------------------------------------------------------------------------

enum class Ends { Both, Start, End };

// Only narrows the view and copies nothing. The end is trimmed on what the first step left, so a
// text made up of edge characters ends up empty.
template <class IsEdge>
std::string_view strip_ends(std::string_view s, Ends ends, IsEdge is_edge) {
  if (ends != Ends::End) s = mk::text::trim_start_if(s, is_edge);
  if (ends != Ends::Start) s = mk::text::trim_end_if(s, is_edge);
  return s;
}

// The argument is a set of characters, not a prefix or suffix: stripping "xy" from "yxaxy" leaves
// "a". An empty argument matches no character and strips nothing.
PyResult strip(std::string_view s, std::span<const Value> args, Ends ends) {
  if (args.empty()) return new_str(strip_ends(s, ends, mk::text::is_white_space));
  MK_TRY(chars, text_arg(args, 0));
  return new_str(strip_ends(s, ends, [chars](char32_t c) {
    for (size_t i = 0; i < chars.size();)
      if (next_code_point(chars, i) == c) return true;
    return false;
  }));
}

// ---- split and join ---------------------------------------------------------------------

std::vector<Value> split_white_space(std::string_view s) {
  std::vector<Value> pieces;
  size_t pos = 0, piece_start = 0;
  bool in_piece = false;
  while (pos < s.size()) {
    // The offset before the character is read. A piece ends here, so the blank itself stays out:
    // in " ab  c" the pieces start at 1 and 5, and the first ends at 3.
    const size_t at = pos;
    const bool blank = mk::text::is_white_space(next_code_point(s, pos));
    if (blank && in_piece) pieces.push_back(new_str(s.substr(piece_start, at - piece_start)));
    if (!blank && !in_piece) piece_start = at;
    in_piece = !blank;
  }
  // The last piece has no blank after it to close it. A blank or empty text reaches this point
  // outside a piece and gives an empty list.
  if (in_piece) pieces.push_back(new_str(s.substr(piece_start)));
  return pieces;
}

std::vector<Value> split_at(std::string_view s, std::string_view sep) {
  std::vector<Value> pieces;
  // An empty separator cuts around every character: "ab" gives "", "a", "b", "". It needs its own
  // branch because the loop below would find it at the same place forever.
  if (sep.empty()) {
    pieces.push_back(new_str(""));
    for (std::string_view ch : mk::text::split_chars(s)) pieces.push_back(new_str(ch));
    pieces.push_back(new_str(""));
    return pieces;
  }
  size_t start = 0;
  // Continues after each separator, so neighbouring ones give empty pieces: "a,,b" gives "a", "",
  // "b".
  for (size_t hit; (hit = s.find(sep, start)) != std::string_view::npos; start = hit + sep.size())
    pieces.push_back(new_str(s.substr(start, hit - start)));
  // The remainder is added even when empty, so "a," ends with "" and an empty text gives one empty
  // piece, unlike splitting at white space.
  pieces.push_back(new_str(s.substr(start)));
  return pieces;
}

// Only a missing argument selects splitting at white space.
PyResult split(std::string_view s, std::span<const Value> args) {
  if (args.empty()) return new_list(split_white_space(s));
  MK_TRY(sep, text_arg(args, 0));
  return new_list(split_at(s, sep));
}

// The receiver is the separator. Items are not converted: the first one that is not a str ends the
// call with a Type error.
PyResult join(std::string_view s, std::span<const Value> args) {
  if (args.empty()) return type_error("join");
  MK_TRY(items, value_to_vec(args[0]));
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_str()) return type_error("a str is required");
    if (i > 0) out.append(s);
    out.append(items[i].str());
  }
  return new_str(std::move(out));
}

// ---- searching --------------------------------------------------------------------------

// The part of the text a search covers: from character `start` (none when the search
// space is empty).
struct SearchSpace {
  // Added back to positions found in text, so that results count from the start of the whole
  // string.
  size_t start_char = 0;
  std::string_view text;  // from the start to the end
};

// Reads the start from the second argument, since the first is the text searched for. A negative
// start counts from the end: with 5 characters, -2 becomes 3 and -9 becomes 0.
Result<std::optional<SearchSpace>> find_start(std::string_view s, std::span<const Value> args) {
  const int64_t n = int64_t(count_chars(s));
  int64_t start = 0;
  if (args.size() >= 2 && !args[1].is_none()) {
    MK_TRY_SET(start, value_to_i64(args[1]));
    if (start < 0) {
      start += n;
      if (start < 0) start = 0;
    } else if (start > n + 1) {
      start = n + 1;
    }
  }
  // A start equal to n is still valid, because an empty text can be found at the end: in "abc",
  // find("", 3) is 3 but find("", 4) is -1.
  if (start > n) return std::optional<SearchSpace>();
  // From here on the search works on bytes, so the character position becomes a byte offset.
  const size_t offset = mk::text::char_offset(s, size_t(start));
  return std::optional<SearchSpace>(SearchSpace{size_t(start), s.substr(offset)});
}

// Character position of the first occurrence of sub, or -1.
int64_t first_occurrence(const SearchSpace& space, std::string_view sub) {
  // The hit is a byte offset and is turned back by counting the characters before it: "a" in "éa"
  // is at byte 2 but position 1.
  const size_t hit = space.text.find(sub);
  if (hit == std::string_view::npos) return -1;
  return int64_t(space.start_char + count_chars(space.text.substr(0, hit)));
}

int64_t count_occurrences(const SearchSpace& space, std::string_view sub) {
  // An empty text fits before each character and at the end, so "abc" has 4.
  if (sub.empty()) return int64_t(count_chars(space.text)) + 1;
  int64_t count = 0;
  // Steps over the whole match, so overlapping ones are not counted: "aa" occurs once in "aaa".
  for (size_t pos = 0; (pos = space.text.find(sub, pos)) != std::string_view::npos; pos += sub.size())
    ++count;
  return count;
}

// A start past the end gives 0 for count and -1 for find, and index turns that -1 into a Value
// error.
PyResult search(StrFn fn, std::string_view s, std::span<const Value> args) {
  MK_TRY(sub, text_arg(args, 0));
  MK_TRY(space, find_start(s, args));
  if (fn == StrFn::count) return Value(space ? count_occurrences(*space, sub) : int64_t(0));
  const int64_t at = space ? first_occurrence(*space, sub) : -1;
  if (at < 0 && fn == StrFn::index) return value_error("substring not found");
  return Value(at);
}

// ---- padding ----------------------------------------------------------------------------

PyResult zfill(std::string_view s, std::span<const Value> args) {
  if (args.empty()) return type_error("zfill");
  MK_TRY(width, value_to_i64(args[0]));
  const int64_t n = int64_t(count_chars(s));
  // Must come before the subtraction: with width above n, width - n cannot overflow, even if the
  // width given was hugely negative.
  if (width <= n) return new_str(s);
  if (width - n > max_padded_chars) return too_long();
  const std::string zeros(size_t(width - n), '0');
  std::string out;
  // The sign counts towards the width but stays in front of the zeros: "-42" with width 5 becomes
  // "-0042".
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    out = s.substr(0, 1);
    out += zeros;
    out.append(s.substr(1));
  } else {
    out = zeros;
    out.append(s);
  }
  return new_str(std::move(out));
}

PyResult justify(StrFn fn, std::string_view s, std::span<const Value> args) {
  if (args.empty()) return type_error("width");
  MK_TRY(width, value_to_i64(args[0]));
  std::string_view fill = " ";
  if (args.size() >= 2) {
    MK_TRY(fill_text, text_arg(args, 1));
    // Only the first character of the fill is used, found by characters because it may span
    // several bytes. An empty fill leaves the space.
    if (!fill_text.empty()) fill = fill_text.substr(0, mk::text::char_offset(fill_text, 1));
  }
  const int64_t n = int64_t(count_chars(s));
  if (width <= n) return new_str(s);
  const int64_t p = width - n;
  if (p > max_padded_chars) return too_long();
  int64_t left = 0;
  if (fn == StrFn::rjust) left = p;
  // When the padding is odd, the spare character goes left for an odd width and right for an even
  // one: "ab" in 5 gets 2 left and 1 right, "abc" in 6 gets 1 left and 2 right.
  if (fn == StrFn::center) left = p / 2 + ((p % 2 == 1 && width % 2 == 1) ? 1 : 0);
  std::string out = repeat_char(fill, left);
  out.append(s);
  out += repeat_char(fill, p - left);
  return new_str(std::move(out));
}

}  // namespace

PyResult str_method(const Value& receiver, std::string_view name, std::span<const Value> args) {
  const std::optional<StrFn> fn = mk::value_named(kStrFns, name);
  if (!fn) return no_such_method("str.", name);
  // A view into the receiver's own text, so receiver must outlive the call; results are built as
  // new values.
  const std::string_view s = receiver.str();
  switch (*fn) {
    case StrFn::upper: return new_str(utf8_upper(s));
    case StrFn::lower: return new_str(utf8_lower(s));
    case StrFn::title: return new_str(title_case(s));
    case StrFn::strip: return strip(s, args, Ends::Both);
    case StrFn::lstrip: return strip(s, args, Ends::Start);
    case StrFn::rstrip: return strip(s, args, Ends::End);
    case StrFn::split: return split(s, args);
    case StrFn::join: return join(s, args);
    case StrFn::find:
    case StrFn::index:
    case StrFn::count: return search(*fn, s, args);
    case StrFn::zfill: return zfill(s, args);
    case StrFn::ljust:
    case StrFn::rjust:
    case StrFn::center: return justify(*fn, s, args);
  }
  return no_such_method("str.", name);
}

}  // namespace py
