// Eccentrically loaded bolt groups: worked example and its documented variations, ties
// between equally loaded bolts, refusals in check order, and the capability through
// solve_json.
#include "cases.h"

namespace me::test {
namespace bolt_group_test {

// Checks the elastic method for an eccentrically loaded bolt group, by direct calls and then
// through the solver. Bolt positions are in millimetres, while direct calls take the load in
// newtons and the eccentricity in metres. Each row of the main table goes through expect_group,
// which compares the names, order and values of the four outputs. Separate tests cover the limits
// on the number of bolts and the order of the refusals.
const Procedure kGroup = MK_PROCEDURE(eccentric_bolt_group);

// The centroid is (50, 50), so the polar sum is 4 * (50^2 + 50^2) = 20000 mm^2. Bolts are numbered
// from 1 in row order, which makes 3 and 4 the pair at x = 100.
const Value kSquare = Rows({{0, 0}, {0, 100}, {100, 0}, {100, 100}});

// One row of the table: the inputs first, then the four expected outputs. The forces are in kN
// although the load is given in N.
struct Group {
  Value bolts;
  double P, e;
  double direct, max_force;
  // Number of the most loaded bolt, counted from 1; on a tie it is the lowest number.
  int64_t critical;
  double polar;
};

// The outputs are checked by position as well as by name, so reordering them fails even when the
// values are right. The ASSERT lines return from this helper alone, so the rows after a failed one
// still run.
void expect_group(const Group& g) {
  SCOPED_TRACE(show(g.bolts) + " P=" + std::to_string(g.P) + " e=" + std::to_string(g.e));
  PyResult r = eccentric_bolt_group(g.bolts, F(g.P), F(g.e));
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  const auto& items = r.value().dict().items;
  // Must stay fatal, because the lines below index four items.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].first.str(), "direct_kN");
  EXPECT_IDENTICAL(items[0].second, F(g.direct));
  EXPECT_EQ(items[1].first.str(), "max_bolt_force_kN");
  EXPECT_IDENTICAL(items[1].second, F(g.max_force));
  EXPECT_EQ(items[2].first.str(), "critical_bolt");
  EXPECT_IDENTICAL(items[2].second, I(g.critical));
  EXPECT_EQ(items[3].first.str(), "polar_sum_mm2");
  EXPECT_IDENTICAL(items[3].second, F(g.polar));
}

// In the first row the direct share is 20 / 4 = 5 kN and the moment is 20000 * 250 = 5e6 N mm. At
// bolt 3 the moment adds 5e6 * 50 / 20000 = 12.5 kN along both axes, so the force is sqrt((5 +
// 12.5)^2 + 12.5^2) = 21.51 kN. A negative eccentricity moves the peak to the bolts at x = 0, and
// a zero one leaves 5 kN on all four, so bolt 1 is reported.
TEST(BoltGroups, WorkedExampleAndVariations) {
  const Group rows[] = {
      // Bolts 3 and 4 carry equal forces: the first is reported.
      {kSquare, 20000, 0.25, 5.0, 21.5058131676, 3, 20000.0},
      {kSquare, 20000, -0.25, 5.0, 21.5058131676, 1, 20000.0},
      {kSquare, 20000, 0.0, 5.0, 5.0, 1, 20000.0},
      {Rows({{1, 0}, {0, 100}, {100, 0}, {100, 100}}), 20000, 0.25, 5.0, 21.5417249515, 3, 19900.75},
      {Rows({{0, 0}, {0, 101}, {100, 0}, {100, 100}}), 20000, 0.25, 5.0, 21.4545893902, 3, 20100.75},
      {kSquare, 21000, 0.25, 5.25, 22.581103826, 3, 20000.0},
      {kSquare, 20000, 0.251, 5.0, 21.5755648825, 3, 20000.0},
      {Rows({{0, 0}, {100, 0}}), 20000, 0.25, 10.0, 60.0, 2, 5000.0},
      // Equal up to the rounding of the coordinates: still the first of the two.
      {Rows({{0, 10.1}, {0, 90.7}, {50, 10.1}, {50, 90.7}}), 20000, 0.25, 5.0, 29.3030801579, 3, 8996.36},
  };
  for (const Group& g : rows) expect_group(g);
}

// Both ends of the upper limit: 40 bolts in a line are accepted, and the 41st is refused with the
// message used for malformed rows.
TEST(BoltGroups, GroupSizes) {
  std::vector<Value> forty;
  for (int i = 0; i < 40; ++i) forty.push_back(FL({double(i), 0}));
  EXPECT_TRUE(eccentric_bolt_group(py::new_list(forty), F(1000), F(0.1)).ok());
  forty.push_back(FL({40, 0}));
  EXPECT_EQ(err(eccentric_bolt_group(py::new_list(forty), F(1000), F(0.1))),
            py::value_error("give 2 to 40 bolts as rows 'x y' (mm)"));
}

// One bolt with a zero load reports the rows, and coinciding bolts with a zero load report the
// load, so coincidence is tested after the load. Coinciding bolts would make the polar sum zero,
// and the moment share divides by it.
TEST(BoltGroups, RefusalsInCheckOrder) {
  const char* kRows = "give 2 to 40 bolts as rows 'x y' (mm)";
  const char* kP = "the load P must be a positive number";
  const char* kE = "the eccentricity e must be a finite number";
  const char* kCoincide = "the bolts must not all coincide";
  expect_refused({
      {kGroup, {Rows({{0, 0}}), F(0), F(0.25)}, kRows},
      {kGroup, {Rows({{0, 0, 0}, {100, 0, 0}}), F(20000), F(0.25)}, kRows},
      {kGroup, {Rows({{0, 0}, {100}}), F(20000), F(0.25)}, kRows},
      {kGroup, {kSquare, F(0), F(0.25)}, kP},
      {kGroup, {kSquare, F(-20000), F(0.25)}, kP},
      {kGroup, {Rows({{0, 0}, {0, 0}}), F(0), F(0.25)}, kP},
      {kGroup, {kSquare, F(20000), F(kNaN)}, kE},
      {kGroup, {Rows({{0, 0}, {0, 0}}), F(20000), F(0.25)}, kCoincide},
      {kGroup, {Rows({{7, 3}, {7, 3}, {7, 3}}), F(20000), F(-0.25)}, kCoincide},
  });
  // A largest force that is not a number matches no bolt: arithmetic beyond the doubles.
  EXPECT_EQ(err(eccentric_bolt_group(Rows({{0, 0}, {kNaN, 0}}), F(20000), F(0.25))), py::overflow_error());
}

TEST(BoltGroupsSolve, WorkedExampleFormsAndRefusals) {
  expect_solves({"eccentric_bolt_group", {{"bolts", "0 0; 0 100; 100 0; 100 100"}, {"P", "20000 N"}, {"e", "0.25 m"}},
                 {{"direct_kN", 5.0}, {"max_bolt_force_kN", 21.5058131676}, {"critical_bolt", 3.0},
                  {"polar_sum_mm2", 20000.0}}});
  // Takes the arguments in reading order but stores them under the input names, so the variations
  // below can be compared column by column.
  const auto group = [](const char* bolts, const char* P, const char* e) {
    return Inputs{{"P", P}, {"bolts", bolts}, {"e", e}};
  };
  // Moves each of the eight coordinates by 1 mm in turn, then the load, then the eccentricity, so
  // an input that was ignored would show up as an unchanged answer.
  expect_form({"eccentric_bolt_group", group("0 0; 0 100; 100 0; 100 100", "20 kN", "250 mm"),
               {group("1 0; 0 100; 100 0; 100 100", "20 kN", "250 mm"), group("0 1; 0 100; 100 0; 100 100", "20 kN", "250 mm"),
                group("0 0; 1 100; 100 0; 100 100", "20 kN", "250 mm"), group("0 0; 0 101; 100 0; 100 100", "20 kN", "250 mm"),
                group("0 0; 0 100; 101 0; 100 100", "20 kN", "250 mm"), group("0 0; 0 100; 100 1; 100 100", "20 kN", "250 mm"),
                group("0 0; 0 100; 100 0; 101 100", "20 kN", "250 mm"), group("0 0; 0 100; 100 0; 100 101", "20 kN", "250 mm"),
                group("0 0; 0 100; 100 0; 100 100", "21 kN", "250 mm"), group("0 0; 0 100; 100 0; 100 100", "20 kN", "251 mm")}});
  expect_refuses({"eccentric_bolt_group", group("0 0; 0 0", "20 kN", "250 mm"),
                  "Eccentrically loaded bolt group (elastic method): the bolts must not all coincide."});
}

}  // namespace bolt_group_test
}  // namespace me::test
