// The two texts of every value: repr (what a programmer types) and str (for people).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "py/value.h"

namespace py {

std::string value_str(const Value& v);
std::string value_repr(const Value& v);
// Append forms, for building larger texts without temporaries.
void append_str(std::string& out, const Value& v);
void append_repr(std::string& out, const Value& v);

// Decimal text of an integer of any size, or a Value error beyond num::kIntMaxStrDigits digits.
Result<std::string> bigint_text(const mpz_class& n);
// One part of a complex number: float_repr without a final ".0"; "nan", "inf", "-inf".
std::string complex_part_text(double x);
// The text of a Str value; empty for every other kind.
std::string text_of_str(const Value& v);

// Prints the repr (test failure messages, diagnostics).
std::ostream& operator<<(std::ostream& out, const Value& v);

}  // namespace py
