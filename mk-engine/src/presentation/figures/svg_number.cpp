#include "figures/svg_number.h"

#include <charconv>
#include <cmath>

namespace mk::figures {

std::string plain_number(double x) {
  if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x > 0 ? "inf" : "-inf");
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

std::string fixed_number(double x, int digits) {
  if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x > 0 ? "inf" : "-inf");
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, digits);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : plain_number(x);
}

}  // namespace mk::figures
