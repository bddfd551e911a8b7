/*
 * Turns JSON items or the start of a text into finite doubles, refusing with nullopt instead of
 * giving a partial result.
 */
#include "figures/number_reading.h"

#include <cmath>

#include "figures/texts.h"
#include "json/decimal.h"
#include "text/utf8.h"

namespace mk::figures {

// An empty array gives an empty list, not nullopt.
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

// The text with every U+2212 minus sign written as "-".
std::string ascii_minus(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\xE2\x88\x92") == 0) {
      out += '-';
      // The loop's own step skips the third byte.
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
  const std::size_t length = json::leading_decimal_length(text);
  // A second point right after the number ("1.2.3") makes it no number at all.
  if (length == 0 || (length < text.size() && text[length] == '.')) return std::nullopt;
  const auto x = json::decimal_to_double(std::string_view(text).substr(0, length));
  if (!x || !std::isfinite(*x)) return std::nullopt;
  // The rest is cut from the converted copy, so minus signs in it come back as "-" too.
  std::string rest(text::trim(std::string_view(text).substr(length)));
  // The operator may follow after spaces, as in "2 * L", because the rest is trimmed first.
  if (!rest.empty() && std::string_view("(*+-/^").find(rest[0]) != std::string_view::npos) return std::nullopt;
  return std::pair{*x, std::move(rest)};
}

}  // namespace mk::figures
