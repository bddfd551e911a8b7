// Spring-mass chains called directly on runtime values: the worked example and its checks,
// one mass, both end conditions, symmetric chains, the mode scaling, and refusals in the
// order of the checks.
#include "cases.h"

namespace me::test {
namespace chain_test {

// One chain and its expected outputs. The lists own nothing: they refer to arrays that live as
// long as the table they are written in, so a Chain must not be kept beyond it. An empty omega or
// f_Hz means that output is not compared.
struct Chain {
  std::initializer_list<double> masses;
  std::initializer_list<double> springs;
  const char* ends;
  std::initializer_list<double> omega;
  std::initializer_list<double> f_Hz;
  std::initializer_list<double> mode1;
};

void expect_chain(const Chain& c) {
  SCOPED_TRACE(show(FL(c.masses)) + " " + show(FL(c.springs)) + " " + c.ends);
  PyResult r = mdof_spring_mass_chain(FL(c.masses), FL(c.springs), S(c.ends));
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  const auto& items = r.value().dict().items;
  // The outputs are read by position below, so a wrong count has to end the check here.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].first.str(), "omega");
  EXPECT_EQ(items[1].first.str(), "f_Hz");
  EXPECT_EQ(items[2].first.str(), "mode1");
  EXPECT_IDENTICAL(items[0].second, FL(c.omega));
  if (c.f_Hz.size()) EXPECT_IDENTICAL(items[1].second, FL(c.f_Hz));
  EXPECT_IDENTICAL(items[2].second, FL(c.mode1));
}

TEST(Chain, FrequenciesAndFirstMode) {
  // The first row by hand: with masses 2 and 1 and springs 2000 and 1000, omega^2 is 500 and 2000,
  // giving 22.36 and 44.72 rad/s. The second mass then requires x1 = (1000 - 500)/1000 * x2, hence
  // the mode 0.5, 1. A single mass between two walls feels both springs: sqrt((500 + 300)/5) =
  // 12.65.
  const Chain rows[] = {
      // The unrounded first mode entry 0.5000000000000001 rounds to 0.5.
      {{2, 1}, {2000, 1000}, "fixed-free", {22.360679775, 44.72135955}, {3.55881271709, 7.11762543417}, {0.5, 1.0}},
      {{3, 1}, {2000, 1000}, "fixed-free", {20.5584467023, 39.7158692362}, {3.27197841496, 6.32097690814},
       {0.57735026919, 1.0}},
      {{2, 2}, {2000, 1000}, "fixed-free", {17.1141233726, 41.3171487543}, {2.72379733144, 6.57582845871},
       {0.414213562373, 1.0}},
      {{2, 1}, {2001, 1000}, "fixed-free", {22.3644054165, 44.7250865887}, {3.55940567135, 7.1182186108},
       {0.499833370366, 1.0}},
      {{2, 1}, {2000, 1001}, "fixed-free", {22.3644029349, 44.7362658407}, {3.55940527639, 7.11999784401},
       {0.500333148218, 1.0}},
      {{5}, {500}, "fixed-free", {10.0}, {1.59154943092}, {1.0}},
      {{5}, {500, 300}, "fixed-fixed", {12.6491106407}, {2.01316848418}, {1.0}},
      {{2, 1}, {2000, 1000, 500}, "fixed-fixed", {28.1583596613, 46.9798550571}, {4.48154212945, 7.47707615808},
       {0.707106781187, 1.0}},
      // Equal magnitudes: the first entry is the pivot.
      {{1, 1}, {1000, 1000, 1000}, "fixed-fixed", {31.6227766017, 54.7722557505}, {}, {1.0, 1.0}},
      {{1, 1, 1}, {1000, 1000, 1000, 1000}, "fixed-fixed", {24.2030253817, 44.72135955, 58.4312721269}, {},
       {0.707106781187, 1.0, 0.707106781187}},
      // Within 1e-12 of the pivot an entry becomes zero; just above it stays.
      {{1, 1}, {1000000, 1e-7}, "fixed-free", {}, {}, {0.0, 1.0}},
      {{1, 1}, {1000000, 1e-5}, "fixed-free", {}, {}, {1e-11, 1.0}},
  };
  for (const Chain& row : rows) {
    // The two rows without omega test only the cut-off in the mode shape. Their first entry is
    // close to the ratio of the springs: 1e-7/1e6 = 1e-13 falls under 1e-12 and becomes zero,
    // 1e-5/1e6 = 1e-11 is kept.
    if (row.omega.size()) {
      expect_chain(row);
      continue;
    }
    PyResult r = mdof_spring_mass_chain(FL(row.masses), FL(row.springs), S(row.ends));
    ASSERT_TRUE(r.ok());
    EXPECT_IDENTICAL(r.value().dict().items[2].second, FL(row.mode1));
  }
}

TEST(Chain, StiffnessMatrixAndModeScaling) {
  // Each diagonal entry is the sum of the springs on either side of the mass: 2000 + 1000 and 1000
  // + 500. With a free end the third spring is not used even when given, so the last entry is
  // 1000.
  EXPECT_IDENTICAL(chain_stiffness_matrix(FL({2000, 1000, 500}), I(2), S("fixed-fixed")).value(),
                   Rows({{3000, -1000}, {-1000, 1500}}));
  EXPECT_IDENTICAL(chain_stiffness_matrix(FL({2000, 1000, 500}), I(2), S("fixed-free")).value(),
                   Rows({{3000, -1000}, {-1000, 1000}}));
  // A negative pivot turns the whole shape over; near-equal magnitudes do not compete.
  EXPECT_IDENTICAL(normalize_mode(FL({-2, 1})).value(), FL({1.0, -0.5}));
  // The second entry is larger by only 1e-10, so the first stays the pivot and the shape is
  // returned undivided. Without that margin, rounding noise could decide the sign of a symmetric
  // mode.
  EXPECT_IDENTICAL(normalize_mode(FL({1, -1.0000000001})).value(), FL({1.0, -1.0000000001}));
}

TEST(Chain, RefusalsInCheckOrder) {
  const Procedure chain = MK_PROCEDURE(mdof_spring_mass_chain);
  const char* kPositive = "every mass and spring must be a positive number";
  // The checks run in the order number of masses, number of springs, positive values. A zero mass
  // with one spring too few therefore gets the message about springs, and the zero is reported
  // only once the count is right. Fixed-free needs as many springs as masses, fixed-fixed one
  // more.
  expect_refused({
      {chain, {FL({}), FL({}), S("fixed-free")}, "give 1 to 12 masses"},
      {chain, {FL({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), FL({1}), S("fixed-free")}, "give 1 to 12 masses"},
      {chain, {FL({2, 1}), FL({2000}), S("fixed-free")},
       "a fixed-free chain of 2 masses needs 2 springs (wall spring first)"},
      {chain, {FL({2, 1}), FL({2000, 1000}), S("fixed-fixed")},
       "a fixed-fixed chain of 2 masses needs 3 springs (wall spring first)"},
      {chain, {FL({0, 1}), FL({2000}), S("fixed-free")},
       "a fixed-free chain of 2 masses needs 2 springs (wall spring first)"},
      {chain, {FL({0, 1}), FL({2000, 1000}), S("fixed-free")}, kPositive},
      {chain, {FL({2, 1}), FL({2000, kNaN}), S("fixed-free")}, kPositive},
      {chain, {FL({2, kInf}), FL({2000, -1}), S("fixed-free")}, kPositive},
  });
}

// The caller keeps using its lists after the call, so the solver must not scale or reduce them in
// place.
TEST(Chain, InputsAreLeftAlone) {
  Value masses = FL({2, 1}), springs = FL({2000, 1000});
  ASSERT_TRUE(mdof_spring_mass_chain(masses, springs, S("fixed-free")).ok());
  EXPECT_IDENTICAL(masses, FL({2, 1}));
  EXPECT_IDENTICAL(springs, FL({2000, 1000}));
}

}  // namespace chain_test
}  // namespace me::test
