/*
 * Turns numbers into SVG text through a 400-character buffer, with words for NaN and the
 * infinities and plain_decimal when the digits do not fit.
 */
#include "figures/svg_number.h"

#include <charconv>
#include <cmath>

#include "num/number_text.h"

namespace mk::figures {

std::string fixed_number(double x, int digits) {
  if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x > 0 ? "inf" : "-inf");
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, digits);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : num::plain_decimal(x);
}

}  // namespace mk::figures
