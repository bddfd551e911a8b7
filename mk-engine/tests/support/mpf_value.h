#pragma once
// An Mpf runtime value of 64 bits holding a double exactly, for tests of the Mpf operations.
#include <mpfr.h>

#include <utility>

#include "pympf/mpf.h"

namespace mk::test_support {

inline py::Value mpf(double x) {
  py::MpfNum n(64);
  mpfr_set_d(n.get(), x, MPFR_RNDN);
  return py::new_mpf(std::move(n));
}

}  // namespace mk::test_support
