// round_significant takes floats the short way; it must agree, bit for bit and in the
// work it counts, with formatting at ".12g" and reading the text back.
#include <cmath>
#include <limits>
#include <random>

#include "model_support/runtime_values.h"
#include "procedures/rounding.h"

namespace me::test {
namespace rounding_agreement_test {

Value by_text(double x) {
  PyResult text = pyfmt::format_value(Value(x), ".12g");
  PyResult read_back = py::builtin_float(text.value());
  return py::op_add(read_back.value(), Value(0.0)).value();
}

TEST(RoundingAgreement, FloatsMatchTheirTwelveDigitText) {
  std::vector<double> xs = {1.0 / 3, 0.1 + 0.2, 123456.7890123456, 2.5e-7, -8.333333333333334,
                            std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                            4.94e-320, 999999999999.5, 9999999999995.0, 0.5e-4, 1e22, 1e23, 5e-324};
  std::mt19937_64 bits(12);
  for (int i = 0; i < 20000; ++i) {
    double x;
    uint64_t b = bits();
    std::memcpy(&x, &b, sizeof x);
    if (std::isfinite(x) && x != 0.0) xs.push_back(x);
  }
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  for (int i = 0; i < 20000; ++i) xs.push_back(mantissa(bits) * std::pow(10.0, int(bits() % 40) - 20));
  for (double x : xs) {
    uint64_t before = py::work_counter();
    PyResult r = round_significant(Value(x));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(py::work_counter() - before, 1u) << x;
    ASSERT_TRUE(identical(r.value(), by_text(x))) << show(Value(x)) << " gives " << show(r.value());
  }
}

}  // namespace rounding_agreement_test
}  // namespace me::test
