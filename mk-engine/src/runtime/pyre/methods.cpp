/*
 * Dispatches method calls on Pattern and Match values by name. For a Pattern it counts the
 * arguments, checks that the text is a str and converts an optional integer, then hands over to
 * the functions of regex.h; Match calls are passed on without checks here.
 */
#include "pyre/methods.h"

#include <string>

#include "py/convert.h"
#include "pyre/regex.h"

namespace py {

namespace {

// Has to run before the pattern functions, which read the text as a str without testing it.
Status text_argument(const Value& v) {
  if (!v.is_str()) return type_error("a str is required");
  return {};
}

// match and search: the text, then an optional starting position.
PyResult match_or_search(const Value& pattern, std::span<const Value> args, MatchMode mode, const char* name) {
  if (args.empty()) return type_error(std::string(name) + "()");
  MK_CHECK(text_argument(args[0]));
  int64_t pos = 0;
  if (args.size() > 1) MK_TRY_SET(pos, value_to_i64(args[1]));
  return pattern_match_at(pattern, args[0], pos, mode);
}

PyResult regex_split(const Value& pattern, std::span<const Value> args) {
  if (args.empty()) return type_error("split()");
  MK_CHECK(text_argument(args[0]));
  // 0 means no limit on the splits.
  int64_t maxsplit = 0;
  if (args.size() > 1) MK_TRY_SET(maxsplit, value_to_i64(args[1]));
  return pattern_split(pattern, args[0], maxsplit);
}

PyResult sub(const Value& pattern, std::span<const Value> args) {
  if (args.size() < 2) return type_error("sub()");
  // The replacement comes first and the text second; the replacement's type is left to
  // pattern_sub.
  MK_CHECK(text_argument(args[1]));
  return pattern_sub(pattern, args[0], args[1]);
}

}  // namespace

PyResult call_pattern_method(const Value& pattern, std::string_view name, std::span<const Value> args) {
  // Names are grouped by length, so a new method must go under the case of its own length or it
  // ends up as unsupported.
  switch (name.size()) {
    case 3:
      if (name == "sub") return sub(pattern, args);
      break;
    case 5:
      if (name == "match") return match_or_search(pattern, args, MatchMode::Match, "match");
      if (name == "split") return regex_split(pattern, args);
      break;
    case 6:
      if (name == "search") return match_or_search(pattern, args, MatchMode::Search, "search");
      break;
  }
  return unsupported_error("re." + std::string(name));
}

PyResult call_match_method(const Value& match, std::string_view name, std::span<const Value> args) {
  return match_method(match, name, args);
}

}  // namespace py
