#pragma once
// A runtime result as one text a test compares: the value's repr, or the error's debug text.
#include <string>

#include "py/text.h"
#include "py/value.h"

namespace mk::test_support {

inline std::string repr_of(const py::PyResult& r) {
  if (!r.ok()) return r.error().debug_text();
  return py::value_repr(r.value());
}

}  // namespace mk::test_support
