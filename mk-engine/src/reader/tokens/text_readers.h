#pragma once
// Small readers over a question's tokens: the polite lead-in and closing marks trimmed, the unit
// written after a number, a written list of numbers, and two such lists compared.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/value.h"
#include "pack/model.h"
#include "tokens/token.h"
#include "units/unit.h"

namespace mk::ask {

// The symbols that may stand inside a unit.
inline constexpr std::string_view UNIT_SYMBOLS = "/^*()\u00b0%-";

struct UnitReading {
  std::string text;    // the unit tokens' texts joined, a word written the short way spelt out ("kN*m")
  std::size_t tokens;  // how many tokens after the number it takes (1 to 7)
  Unit unit;
};

// The tokens [start, end) that are the question proper.
std::pair<std::size_t, std::size_t> trim_question(const std::vector<Token>& tokens);

// kg^mass m^length s^time: the dimensions the readers tell values apart by.
constexpr Dimension mechanical_dimension(std::int64_t mass, std::int64_t length, std::int64_t time) {
  Dimension d;
  d.exp[0] = Rational{mass, 1};
  d.exp[1] = Rational{length, 1};
  d.exp[2] = Rational{time, 1};
  return d;
}
inline constexpr Dimension kMassDimension = mechanical_dimension(1, 0, 0);
inline constexpr Dimension kLengthDimension = mechanical_dimension(0, 1, 0);
inline constexpr Dimension kForceDimension = mechanical_dimension(1, 1, -2);
inline constexpr Dimension kForcePerLengthDimension = mechanical_dimension(1, 0, -2);
inline constexpr Dimension kMassPerLengthDimension = mechanical_dimension(1, -1, 0);
inline constexpr Dimension kPressureDimension = mechanical_dimension(1, -1, -2);
inline constexpr Dimension kMomentDimension = mechanical_dimension(1, 2, -2);

// The dimension of a quantity of this kind: nullptr for an unknown or a dimensionless kind.
const Dimension* measured_dimension(const Model& model, const std::string& kind);

// The longest accepted unit written right after the number at `position`.
std::optional<UnitReading> read_unit_after(const std::vector<Token>& tokens, std::size_t position);
// How many tokens that unit takes; 0 when there is none.
std::size_t unit_tokens_after(const std::vector<Token>& tokens, std::size_t position);
// The same, a percent sign written after the number taken as its unit ("5 %").
std::size_t unit_or_percent_tokens_after(const std::vector<Token>& tokens, std::size_t position);

// How many tokens after the number at `value` its unit takes as written: the `read` tokens of the
// unit read, and a tail glued to them that no unit reading took ("W/(m K)" read as "W").
std::size_t written_unit_tokens(const std::vector<Token>& tokens, std::size_t value, std::size_t read);

// The number at `value` and its unit, as the question writes them ("0.7 W/(m K)").
std::string value_as_written(const std::vector<Token>& tokens, std::size_t value);

// "2..5", "1.2.3", "1..2e-6", "2,5": digits and points, or digits joined by a comma, the tokenizer
// read as a mark, since they make no number.
inline bool malformed_number(const Token& t) {
  return t.kind == TokenKind::Symbol && t.text.find_first_not_of("0123456789.,eE+-") == std::string::npos &&
         t.text.find_first_of("0123456789") != std::string::npos;
}

// What a written value that reads as no number is: "is not a number", or for digits grouped by
// commas ("8,000", "1,450") "could be 8000 or 8.000", the comma being a thousands mark or a decimal one.
std::string no_number_said(const Token& first);

// The units after one question's tokens, each read once: the readers of a question ask after the
// same numbers many times, once for every capability they fit. While one lives on a thread,
// read_unit_after answers for its tokens from it; the tokens must not change meanwhile.
class UnitsReadOnce {
 public:
  explicit UnitsReadOnce(const std::vector<Token>& tokens);
  ~UnitsReadOnce();
  UnitsReadOnce(const UnitsReadOnce&) = delete;
  UnitsReadOnce& operator=(const UnitsReadOnce&) = delete;

  // The record kept for these tokens on this thread, if any.
  static UnitsReadOnce* of(const std::vector<Token>& tokens);
  const std::optional<UnitReading>& at(std::size_t position);

 private:
  const std::vector<Token>& tokens_;
  std::vector<std::optional<std::optional<UnitReading>>> read_;  // per token, once asked
  UnitsReadOnce* outer_;  // the record it stands in front of while it lives
};

// A list of numbers ("[300, 500]", "(1, 2)", "[[1, 2], [3, 4]]") as a JSON array.
std::optional<json::Value> read_list_value(std::string_view text);

// The text between "[" and "]".
std::string in_brackets(std::string_view inner);

// How deeply a list nests, read down its first elements: 0 for a number, 1 for a flat or
// empty list, 2 for a list of lists.
std::size_t list_depth(const json::Value& v);

// Numbers within a relative 1e-9, or lists of such numbers element by element.
bool lists_agree(const json::Value& a, const json::Value& b);

// Both finite and |a - b| <= tolerance x max(|a|, |b|, 1e-300).
bool numbers_agree(double a, double b, double tolerance);

using json::finite_number;

// A placed value read back as its number and unit ("60 mm"), to compute another value from it
// in the unit it was written in.
struct WrittenQuantity {
  double number;
  std::string unit_text;  // as written; empty for a pure number
  Unit unit;
  double si() const { return number * unit.scale + unit.offset; }
  // The SI value as a text in this quantity's unit ("52 mm").
  std::string with(double in_si) const;
};
std::optional<WrittenQuantity> written_quantity(const InputValue& value);

}  // namespace mk::ask
