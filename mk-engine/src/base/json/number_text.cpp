#include "json/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "num/number_text.h"

namespace mk::json {

// Whole numbers below 2^53 are the commonest doubles in answers; their shortest text is their
// digits and ".0", so they skip the general search for the shortest digits.
std::string float_text(double x) {
  if (x == std::trunc(x) && std::fabs(x) < 0x1p53 && x != 0.0) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(x));
    std::string out(buf, r.ptr);
    out += ".0";
    return out;
  }
  return num::float_repr(x);
}
std::string int_text(std::int64_t n) { return num::int_repr(n); }
std::string significant_text(double x, int digits) { return num::format_significant(x, static_cast<unsigned>(digits)); }

}  // namespace mk::json
