// Selecting a procedure by key and reading its inputs with their defaults.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "model_support/runtime_values.h"
#include "procedures/dispatch.h"
#include "procedures/term.h"
#include "util/names_by_length.h"

namespace me::test {
namespace dispatch_test {

// Checks the way from a key to a procedure's input values, and the formula type the procedures
// compute with. A key is looked up in the procedure table, then the declared inputs are read from
// the arguments in declaration order, defaults filling the absent optional ones. A missing
// required input makes the reading fail as a whole. The Term tests are separate from this path:
// they check that a formula gives the plain double result and that its first error is the one
// reported.
TEST(Dispatch, KeysAreSelectedByLengthThenBytes) {
  for (const ProcedureEntry& row : procedure_table()) {
    const ProcedureEntry* found = find_procedure_entry(row.key);
    ASSERT_NE(found, nullptr) << row.key;
    EXPECT_EQ(found->key, row.key);
  }
  // Near misses: too short, too long, or the right length with other letter case. The last one is
  // built with an explicit length of 15, so its zero byte is part of the key and it must not match
  // the 14-byte name.
  for (std::string key : std::initializer_list<std::string>{"", "cantilever", "cantilever_udlx", "Cantilever_udl", "cantilever_UDL",
                          std::string(12, 'a'), std::string(36, 'a'), std::string(38, 'a'),
                          std::string("cantilever_udl\0", 15)})
    EXPECT_EQ(find_procedure_entry(key), nullptr) << key;
  EXPECT_NE(find_procedure_entry("sn_fatigue_life"), nullptr);                      // 15 bytes
  EXPECT_NE(find_procedure_entry("asme_elliptic_fatigue_safety_factor"), nullptr);  // 35 bytes
}

// The selection takes its count and its shortest and longest keys from the keys: a table of
// any size, with keys of any length, finds each of them and nothing else.
TEST(Dispatch, KeySelectionTakesItsBoundsFromTheKeys) {
  // "beam" stands twice on purpose: the lookup must return the first row, 0, not 5. The empty text
  // is a key like the others.
  static constexpr std::array<std::string_view, 7> kKeys = {
      "beam", "b", "a_key_longer_than_any_capability_key_of_the_model_so_far", "bean", "", "beam", "column"};
  constexpr mk::NamesByLength<kKeys.size()> keys{kKeys};
  // Shows that the lookup also works at compile time.
  static_assert(keys.find("column") == 6);
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"beam", 0}, {"b", 1}, {kKeys[2], 2}, {"bean", 3}, {"", 4}, {"column", 6},
      {"beams", keys.npos}, {"a", keys.npos}, {"Beam", keys.npos}, {kKeys[2].substr(1), keys.npos},
  };
  for (const auto& [key, row] : cases) EXPECT_EQ(keys.find(key), row) << key;

  // More keys than the model has, of every length from 1 to 120.
  std::array<std::string, 120> texts;
  std::array<std::string_view, 120> many{};
  // The text is stored first and the view then taken from the stored string, so texts must outlive
  // many. Lengths run from 1 to 120, with the letter changing as well: i = 1 gives "bb".
  for (std::size_t i = 0; i < texts.size(); ++i) many[i] = texts[i] = std::string(i + 1, char('a' + i % 26));
  const mk::NamesByLength<120> selection{many};
  for (std::size_t i = 0; i < many.size(); ++i) EXPECT_EQ(selection.find(many[i]), i);
  EXPECT_EQ(selection.find(std::string(121, 'a')), selection.npos);
  // Length 2 exists, but its key is "bb", so the bytes must be compared after the length.
  EXPECT_EQ(selection.find(std::string(2, 'a')), selection.npos);
}

TEST(Dispatch, UnknownKeysAndProceduresNotBuiltAreNotHandled) {
  mk::NativeArgs args;
  args.set("L", mk::CoercedValue::number(2.0));
  EXPECT_EQ(dispatch_native("no_such_procedure", args).kind, mk::NativeOutcome::Kind::NotHandled);
  EXPECT_EQ(dispatch_native("Cantilever_udl", args).kind, mk::NativeOutcome::Kind::NotHandled);
  // With no arguments at all, no row of the table may run on defaults alone.
  for (const ProcedureEntry& row : procedure_table())
    EXPECT_EQ(dispatch_native(row.key, mk::NativeArgs()).kind, mk::NativeOutcome::Kind::NotHandled)
        << row.key;
}

// The key must exist, since the lookup result is dereferenced; an empty optional means that a
// required input was absent.
std::optional<std::vector<Value>> read(std::string_view key, const mk::NativeArgs& args) {
  return read_inputs(*find_procedure_entry(key), args);
}

TEST(Dispatch, AbsentOptionalInputsTakeTheirDefaults) {
  mk::NativeArgs args;
  args.set("Sy", mk::CoercedValue::number(250e6));
  args.set("sx", mk::CoercedValue::number(100e6));
  auto in = read("yield_criteria_safety_factor", args);
  ASSERT_TRUE(in);
  // Values come back by declared position: the two given ones, then five defaults of 0.0.
  EXPECT_IDENTICAL(py::new_list(*in),
                   FL({250e6, 100e6, 0.0, 0.0, 0.0, 0.0, 0.0}));

  mk::NativeArgs clutch;
  for (const char* s : {"F", "f", "D", "d"}) clutch.set(s, mk::CoercedValue::number(1.0));
  clutch.set("model", mk::CoercedValue::text("uniform wear"));
  in = read("disc_clutch_torque", clutch);
  ASSERT_TRUE(in);
  EXPECT_IDENTICAL((*in)[5], I(1));  // the integer 1, not 1.0

  mk::NativeArgs bolt;
  bolt.set("K", mk::CoercedValue::number(0.2));
  bolt.set("d", mk::CoercedValue::number(0.012));
  in = read("bolt_preload_torque", bolt);
  ASSERT_TRUE(in);
  // A default may also be None, which a procedure can tell apart from a given zero.
  EXPECT_IDENTICAL(py::new_list(*in), L({F(0.2), F(0.012), Value(), Value()}));

  mk::NativeArgs bearing;
  for (const char* s : {"FD", "LD", "n", "R"}) bearing.set(s, mk::CoercedValue::number(1.0));
  bearing.set("kind", mk::CoercedValue::text("ball"));
  in = read("bearing_catalog_rating", bearing);
  ASSERT_TRUE(in);
  EXPECT_IDENTICAL(py::new_list(*in), L({F(1.0), F(1.0), F(1.0), F(1.0), S("ball"), F(1.0), F(1e6),
                                         Value(), Value(), Value()}));
}

TEST(Dispatch, SymbolsMatchExactlyAndUndeclaredOnesAreIgnored) {
  mk::NativeArgs args;
  args.set("d", mk::CoercedValue::number(0.005));
  args.set("D", mk::CoercedValue::number(0.04));
  args.set("x", mk::CoercedValue::number(9.0));
  auto in = read("wahl_factor", args);
  ASSERT_TRUE(in);
  // d and D differ only in case and must not stand in for each other; x is dropped, and the absent
  // third input reads as None.
  EXPECT_IDENTICAL(py::new_list(*in), L({F(0.005), F(0.04), Value()}));

  mk::NativeArgs lower_only;
  lower_only.set("d", mk::CoercedValue::number(0.005));
  EXPECT_FALSE(read("wahl_factor", lower_only));
  // A required input missing after earlier ones were read.
  mk::NativeArgs partial;
  partial.set("L", mk::CoercedValue::number(2.0));
  partial.set("w", mk::CoercedValue::number(5.0));
  EXPECT_FALSE(read("cantilever_udl", partial));
}

TEST(Dispatch, InputsKeepTheirCoercedKinds) {
  mk::NativeArgs args;
  args.set("masses", mk::CoercedValue::vector({2.0, 1.0}));
  args.set("springs", mk::CoercedValue::vector({2000.0, 1000.0}));
  args.set("ends", mk::CoercedValue::text("fixed-free"));
  auto in = read("mdof_spring_mass_chain", args);
  ASSERT_TRUE(in);
  // Vectors arrive as lists of floats and texts as strings; nothing is flattened or converted to a
  // number.
  EXPECT_IDENTICAL(py::new_list(*in), L({FL({2.0, 1.0}), FL({2000.0, 1000.0}), S("fixed-free")}));
}

// The formula handle: a cantilever's tip deflection under a point load at a, written as
// the formula; the first error stops the rest.
TEST(Term, FormulasReadAsWrittenAndPassTheFirstErrorOn) {
  Term P = F(5000.0), a = F(2.0), L = F(2.0), E = F(200e9), I = F(8e-6);
  Term tip = P * pow(a, 2) * (3 * L - a) / (6 * E * I) * 1000.0;
  ASSERT_TRUE(tip.ok());
  // The expected value repeats the same operations in the same order, since another grouping could
  // round differently. By hand it is 5000 * 4 * 4 / 9.6e6 * 1000, about 8.33.
  EXPECT_IDENTICAL(tip.value(), F(5000.0 * 4.0 * (3 * 2.0 - 2.0) / (6 * 200e9 * 8e-6) * 1000.0));

  // Both operands fail here, and the left one's error is kept. The next formula swaps them, so the
  // domain error wins instead.
  Term broken = P / (L - L) * sqrt(Term(-1.0));
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.error().kind, py::ErrorKind::ZeroDivision);
  Term left_first = sqrt(Term(-1.0)) + P / (L - L);
  EXPECT_EQ(left_first.error(), py::value_error("math domain error"));

  Term list = Term(FL({1.0, 2.0, 3.0}));
  // A negative index counts from the end, so -1 is the third element.
  EXPECT_IDENTICAL(list[-1].value(), F(3.0));
  EXPECT_EQ(list[5].error().kind, py::ErrorKind::Index);
  EXPECT_TRUE(*lt(1, 2.5));
  // A comparison with NaN is false, not an error.
  EXPECT_FALSE(*le(F(kNaN), 0));
}

PyResult uses_try(Value x) {
  // With x = 4, y is 9 and z is 3. With x = -4, y is -7 and the root fails, so the function
  // returns that error before reaching its last line.
  MK_TRY(y, Term(x) * 2 + 1);
  MK_TRY(z, sqrt(y));
  return z;
}

TEST(Term, OutputDictKeepsOrderAndPassesTheFirstError) {
  Term L = F(2.0), w = F(5000.0);
  PyResult out = output_dict({{"M_max_kNm", w * L * L / 2 / 1000.0}, {"V_max_kN", w * L / 1000.0}});
  ASSERT_TRUE(out.ok());
  EXPECT_IDENTICAL(out.value(), py::new_dict({{S("M_max_kNm"), F(10.0)}, {S("V_max_kN"), F(10.0)}}));
  // Both b and c fail; the error of b is returned because it comes first in the list.
  EXPECT_EQ(err(output_dict({{"a", L}, {"b", L / 0}, {"c", sqrt(Term(-1.0))}})).kind,
            py::ErrorKind::ZeroDivision);
}

TEST(Term, WorksWithTheTryMacro) {
  EXPECT_IDENTICAL(uses_try(F(4.0)).value(), F(3.0));
  EXPECT_EQ(err(uses_try(F(-4.0))), py::value_error("math domain error"));
}

}  // namespace dispatch_test
}  // namespace me::test
