/*
 * Gives the JSON code its number texts by passing each call to the shared formatters in num.
 */
#include "json/number_text.h"

#include "num/number_text.h"

namespace mk::json {

std::string float_text(double x) { return num::float_repr(x); }
std::string int_text(std::int64_t n) { return num::int_repr(n); }
std::string significant_text(double x, int digits) { return num::format_significant(x, static_cast<unsigned>(digits)); }

}  // namespace mk::json
