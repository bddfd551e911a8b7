/*
 * Checks the text that values turn into, both the repr form and the str form. Tables pair a value
 * with its expected repr, and the str tests then cover where the two forms part: a top-level
 * string loses its quotes and a fraction prints as a plain quotient, while elements inside
 * containers keep their repr. Two small helpers build the awkward inputs, huge powers of ten and
 * regex matches.
 */
#include "py/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arith_test_support.h"
#include "pympf/mpf.h"
#include "pyre/regex.h"
#include "pysym/symbolic_values.h"

namespace py::text_cases {

using testing::kInf;
using testing::kNaN;

// 10 ** e has e + 1 digits, so ten_to(4300) is one digit past the 4300-digit limit on decimal
// conversion and needs 14285 bits.
mpz_class ten_to(unsigned long e) {
  mpz_class r;
  mpz_ui_pow_ui(r.get_mpz_t(), 10, e);
  return r;
}

// The offsets count bytes, while the repr counts characters: with a two-byte letter in front,
// bytes 2 to 3 print as span=(1, 2).
Value match_of(std::string_view text, size_t start, size_t end) {
  return Value::adopt(Kind::Match,
                      new MatchData({std::pair(start, end)}, {}, new_str(text)));
}

TEST(Repr, EveryKind) {
  struct Row {
    Value v;
    std::string repr;
  };
  MpfNum tenth(64);
  mpfr_set_str(tenth.get(), "0.1", 10, MPFR_RNDN);
  // Single quotes are the default; double quotes appear only when the text holds a single quote
  // and no double one, and with both present the single quote is escaped. Sets and dicts print in
  // insertion order, so {3, 1} is not sorted.
  const Row rows[] = {
      {Value(), "None"},
      {Value(true), "True"},
      {Value(false), "False"},
      {Value(-17), "-17"},
      {Value(2.0), "2.0"},
      {Value(1e16), "1e+16"},
      {bigint_to_value(mpz_class(1) << 64), "18446744073709551616"},
      {bigint_to_value(ten_to(4300)), "<int of 14285 bits>"},
      {bigint_to_value(-ten_to(4300)), "<int of 14285 bits>"},
      {new_fraction(mpq_class(-3, 4)), "Fraction(-3, 4)"},
      {new_fraction(mpq_class(5)), "Fraction(5, 1)"},
      {new_str("a'b"), "\"a'b\""},
      {new_str("a'b\""), "'a\\'b\"'"},
      {new_str("\t\x01\xC3\xA9\x7f\\\n\r"), "'\\t\\x01\xC3\xA9\\x7f\\\\\\n\\r'"},
      {new_list({1, new_str("x"), Value()}), "[1, 'x', None]"},
      {new_list({}), "[]"},
      {new_tuple({1}), "(1,)"},
      {new_tuple({}), "()"},
      {new_tuple({1, 2.5}), "(1, 2.5)"},
      {new_dict({}), "{}"},
      {new_dict({{"a", 1}, {2, new_list({})}}), "{'a': 1, 2: []}"},
      {new_set({}), "set()"},
      {new_set({3, 1}), "{3, 1}"},
      {new_function([](std::span<const Value>) -> PyResult { return Value(); }), "<function>"},
      {*re_compile("a'\\d", 0), "re.compile(\"a'\\\\d\")"},
      {match_of("ab", 1, 2), "<re.Match object; span=(1, 2), match='b'>"},
      {match_of("\xC3\xA9" "b", 2, 3), "<re.Match object; span=(1, 2), match='b'>"},
      {new_mpf(std::move(tenth)), "mpf('0.1')"},
      {expr_to_value(rational_expr(mpq_class(-2, 3))), "-2/3"},
  };
  for (const auto& r : rows) EXPECT_EQ(value_repr(r.v), r.repr) << r.repr;
}

TEST(Repr, ComplexParts) {
  struct Row {
    double re, im;
    const char* repr;
  };
  // The real part and the brackets vanish only for a positive zero: 0.0 gives 1j, but -0.0 gives
  // (-0+1j).
  const Row rows[] = {
      {0.0, 1.0, "1j"},
      {-0.0, 1.0, "(-0+1j)"},
      {1.0, -0.0, "(1-0j)"},
      {1.0, kNaN, "(1+nanj)"},
      {0.0, -1.5, "-1.5j"},
      {0.0, 0.0, "0j"},
      {1.0, 2.0, "(1+2j)"},
      {1.5, -2.0, "(1.5-2j)"},
      {kInf, kInf, "(inf+infj)"},
      {0.0, 1e16, "1e+16j"},
  };
  for (const auto& r : rows) EXPECT_EQ(value_repr(Value::complex(r.re, r.im)), r.repr) << r.repr;
}

TEST(Str, DiffersFromReprOnlyForTextsAndFractions) {
  // 6/3 is reduced to 2/1, and str then drops the denominator that repr would show.
  EXPECT_EQ(value_str(new_fraction(mpq_class(6, 3))), "2");
  EXPECT_EQ(value_str(new_fraction(mpq_class(-3, 4))), "-3/4");
  EXPECT_EQ(value_str(new_str("a'b")), "a'b");
  EXPECT_EQ(value_str(new_list({new_str("a")})), "['a']");
  EXPECT_EQ(value_str(Value(0.5)), "0.5");
  // a fraction's str has no digit limit
  EXPECT_EQ(value_str(new_fraction(mpq_class(ten_to(4300)))).size(), 4301u);
}

TEST(Str, TextOfStr) {
  EXPECT_EQ(text_of_str(new_str("abc")), "abc");
  // A value that is not a string yields empty text rather than an error, so callers cannot tell it
  // from an empty string.
  EXPECT_EQ(text_of_str(Value(3)), "");
}

TEST(Str, ContainersShowElementReprs) {
  Value inner = new_list({new_str("it's")});
  EXPECT_EQ(value_str(new_dict({{new_str("k"), inner}})), "{'k': [\"it's\"]}");
}

}  // namespace py::text_cases
