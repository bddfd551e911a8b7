// The interpolation of a value into a text with a format spec: f"{x:.3f}".
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "py/value.h"

namespace pyfmt {

// The value's text under the format specifier (possibly empty, which gives its str). A non-empty spec
// for a text or a non-number is an Unsupported error.
py::PyResult format_value(const py::Value& v, std::string_view spec);

// Exact fixed-point text of a fraction for the specs ".Nf" and ".+Nf" with one or two
// digits N; none for every other spec.
std::optional<std::string> format_fraction_fixed(const mpq_class& q, std::string_view spec);

}  // namespace pyfmt
