#include "figures/number_reading.h"

#include <cmath>
#include <cstdlib>

#include "figures/texts.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace mk::figures {

std::optional<std::vector<double>> finite_numbers(const json::Array& items) {
  std::vector<double> out;
  out.reserve(items.size());
  for (const json::Value& v : items) {
    const auto x = finite_number(v);
    if (!x) return std::nullopt;
    out.push_back(*x);
  }
  return out;
}

namespace {

using text::is_ascii_digit;

// The text with every U+2212 minus sign written as "-".
std::string ascii_minus(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\xE2\x88\x92") == 0) {
      out += '-';
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::optional<std::pair<double, std::string>> leading_number(std::string_view raw) {
  const std::string text = ascii_minus(text::trim(raw));
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < text.size() && (is_ascii_digit(text[i]) || text[i] == '.')) digits |= is_ascii_digit(text[i++]);
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && is_ascii_digit(text[j])) {
      while (j < text.size() && is_ascii_digit(text[j])) ++j;
      i = j;
    }
  }
  const std::string number = text.substr(0, i);
  char* end = nullptr;
  const double x = std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size() || !std::isfinite(x)) return std::nullopt;
  std::string rest(text::trim(std::string_view(text).substr(i)));
  if (!rest.empty() && std::string_view("(*+-/^").find(rest[0]) != std::string_view::npos) return std::nullopt;
  return std::pair{x, std::move(rest)};
}

}  // namespace mk::figures
