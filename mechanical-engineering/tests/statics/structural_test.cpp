// The continuous-beam and truss procedures and the truss input reading called directly on
// runtime values: worked examples, the documented edge cases and refusals in the order of
// the checks.
#include <string>
#include <utility>
#include <vector>

#include "expect.h"
#include "procedures/structural.h"

namespace me::test {
namespace structural_test {

// ---- Continuous beam ----------------------------------------------------------------------

TEST(ContinuousBeam, WorkedExamplesAndEdgeCases) {
  struct Row {
    // Both are runtime values and not C++ vectors, so a row can hold a list of Floats or a Tuple
    // of Ints, as the last row does.
    Value spans, w;
    Expected outputs;
  };
  // A beam of n spans has n + 1 moments and n + 1 reactions, and the two end moments are 0. With
  // only the first of two 6 m spans loaded by 10, the middle moment is -10 x 216 / (4 x 2 x 12) =
  // -22.5. The reactions are then 30 - 22.5 / 6 = 26.25 at the loaded end, -22.5 / 6 = -3.75 at
  // the far end and 37.5 between, adding up to the load of 60. Mirrored inputs, such as 7, 6 and
  // 6, 7, must give mirrored reactions.
  const Row rows[] = {
      {FL({6, 6}), FL({10, 10}), {{"support_moments_kNm", {0.0, -45.0, 0.0}}, {"reactions_kN", {22.5, 75.0, 22.5}}}},
      {FL({7, 6}), FL({10, 10}),
       {{"support_moments_kNm", {0.0, -53.75, 0.0}},
        {"reactions_kN", {27.3214285714, 81.6369047619, 21.0416666667}}}},
      {FL({6, 7}), FL({10, 10}),
       {{"support_moments_kNm", {0.0, -53.75, 0.0}},
        {"reactions_kN", {21.0416666667, 81.6369047619, 27.3214285714}}}},
      {FL({6, 6}), FL({11, 10}),
       {{"support_moments_kNm", {0.0, -47.25, 0.0}}, {"reactions_kN", {25.125, 78.75, 22.125}}}},
      {FL({5, 5, 5}), FL({10, 10, 10}),
       {{"support_moments_kNm", {0.0, -25.0, -25.0, 0.0}}, {"reactions_kN", {20.0, 55.0, 55.0, 20.0}}}},
      // The unloaded far end is held down: a negative reaction. One load among zeros will do.
      {FL({6, 6}), FL({10, 0}),
       {{"support_moments_kNm", {0.0, -22.5, 0.0}}, {"reactions_kN", {26.25, 37.5, -3.75}}}},
      {FL({6, 6}), FL({0, 10}),
       {{"support_moments_kNm", {0.0, -22.5, 0.0}}, {"reactions_kN", {-3.75, 37.5, 26.25}}}},
      {FL({4, 6, 5, 3}), FL({12, 0, 8, 20}),
       {{"support_moments_kNm", {0.0, -8.43963782696, -3.86787391013, -22.8537894031, 0.0}},
        {"reactions_kN", {21.8900905433, 26.8718701095, 15.4408562486, 61.4151128996, 22.382070199}}}},
      {FL({1, 1, 1, 1, 1, 1}), FL({1, 1, 1, 1, 1, 1}),
       {{"support_moments_kNm",
         {0.0, -0.105769230769, -0.0769230769231, -0.0865384615385, -0.0769230769231, -0.105769230769, 0.0}},
        {"reactions_kN",
         {0.394230769231, 1.13461538462, 0.961538461538, 1.01923076923, 0.961538461538, 1.13461538462,
          0.394230769231}}}},
      // Ints and Tuples are read like the solver's lists of Floats.
      {T({I(6), I(6)}), T({I(10), I(10)}),
       {{"support_moments_kNm", {0.0, -45.0, 0.0}}, {"reactions_kN", {22.5, 75.0, 22.5}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(show(row.spans) + " under " + show(row.w));
    expect_outputs(continuous_beam_three_moment(row.spans, row.w), row.outputs);
  }
}

// The order pinned here is counts, then spans, then loads. A row with a zero span and a negative
// load must therefore report the span; reordering the checks changes what the user is told even if
// the same inputs are refused.
TEST(ContinuousBeam, RefusalsInCheckOrder) {
  // One sentence covers both rules: 1 span and 7 spans are out of range, and 2 spans with 3 loads
  // do not match.
  const char* kCounts = "give 2 to 6 spans and one uniform load per span";
  // Zero, negative and infinite spans all get this sentence; unlike the loads, a span has no
  // separate one for a value that is not finite.
  const char* kSpan = "every span must be a positive number";
  const char* kLoad = "every load must be zero or positive";
  // NaN needs a check of its own, since NaN < 0 is false and a test for negative loads alone would
  // let it through.
  const char* kLoadFinite = "every load must be a finite number";
  // Each entry pairs the two inputs, spans then loads, with the expected sentence. The row with
  // -0.0 shows that a negative zero counts as no load and not as a negative one.
  const std::pair<std::pair<Value, Value>, const char*> rows[] = {
      {{FL({6, 6}), FL({10, 10, 10})}, kCounts},
      {{FL({6}), FL({10})}, kCounts},
      {{FL({1, 1, 1, 1, 1, 1, 1}), FL({1, 1, 1, 1, 1, 1, 1})}, kCounts},
      // Spans before loads.
      {{FL({6, 0}), FL({-1, 10})}, kSpan},
      {{FL({-6, 6}), FL({10, 10})}, kSpan},
      {{FL({6, kInf}), FL({10, 10})}, kSpan},
      {{FL({6, 6}), FL({10, -1})}, kLoad},
      {{FL({6, 6}), FL({0, kNaN})}, kLoadFinite},
      {{FL({6, 6}), FL({0, 0})}, "no load"},
      {{FL({6, 6}), FL({-0.0, 0})}, "no load"},
  };
  for (const auto& [inputs, message] : rows) {
    SCOPED_TRACE(show(inputs.first) + " under " + show(inputs.second));
    expect_refused(continuous_beam_three_moment(inputs.first, inputs.second), message);
  }
}

// A solver that eliminates or scales in place could spoil the caller's lists, so the inputs are
// looked at again after the call.
TEST(ContinuousBeam, LeavesItsInputsAlone) {
  Value spans = FL({4, 6, 5}), w = FL({12, 0, 8});
  // A refused call might stop before the part that could alter the lists, so the check means
  // something only after a successful one.
  ASSERT_TRUE(continuous_beam_three_moment(spans, w).ok());
  // The comparison is with a newly built list, so it holds whether or not copies of a runtime
  // value share their contents.
  EXPECT_IDENTICAL(spans, FL({4, 6, 5}));
  EXPECT_IDENTICAL(w, FL({12, 0, 8}));
}

// ---- Truss input reading ------------------------------------------------------------------

// Members as the solver reads them: one Tuple of two node-name texts each.
Value Members(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  // Node names stay text, which lets the refusal tests pass names that are no valid node number,
  // such as A, 1.5 or a number beyond 64 bits.
  std::vector<Value> v;
  for (const auto& [a, b] : pairs) v.push_back(T({S(a), S(b)}));
  return py::new_list(std::move(v));
}

// Node 1 is at (0, 0), node 2 at (4, 0) and node 3 at (2, 3). The apex lies midway between the
// other two, so a vertical load on it splits evenly.
Value triangle() { return Rows({{0, 0}, {4, 0}, {2, 3}}); }
// Three members and three reactions match the 2 x 3 joint equations, so this set passes the count
// test for three nodes and fails it for a larger number.
Value triangle_members() { return Members({{"1", "2"}, {"2", "3"}, {"3", "1"}}); }
// A load row is node, Fx, Fy, with the node counted from 1 and up as positive, so this is 10
// downwards on node 3.
Value load_at_top() { return Rows({{3, 0, -10}}); }

// Builds any number of distinct nodes in a zigzag: (0, 0), (1, 1), (2, 0), (3, 1) and so on. It
// serves to probe the node limit, where 30 is accepted and 31 refused.
Value grid_nodes(int count) {
  std::vector<Value> rows;
  for (int i = 0; i < count; ++i) rows.push_back(FL({double(i), double(i % 2)}));
  return py::new_list(std::move(rows));
}

TEST(ParseTruss, WorkedExampleIsReadZeroBased) {
  PyResult r = parse_truss(triangle(), triangle_members(), I(1), I(2), load_at_top());
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  // The result is a Tuple of nodes, members, pin, roller and loads, in that order. Node numbers
  // drop by one, so member 2-3 becomes (1, 2) and a load on node 3 is stored under 2. Member names
  // turn from text into Ints, and the direction of a member is kept: 3-1 becomes (2, 0).
  EXPECT_IDENTICAL(r.value(), T({L({T({F(0), F(0)}), T({F(4), F(0)}), T({F(2), F(3)})}),
                                 L({T({I(0), I(1)}), T({I(1), I(2)}), T({I(2), I(0)})}), I(0), I(1),
                                 L({T({I(2), F(0), F(-10)})})}));
  // Two rows on one node are both kept, in order; a whole Float node number is read.
  r = parse_truss(triangle(), triangle_members(), I(1), I(2), Rows({{3, 0, -4}, {3.0, 1, -6}}));
  ASSERT_TRUE(r.ok());
  // Element 4 is the load list. The rows are not merged at this stage; adding up loads on a shared
  // node is left to the force calculation.
  EXPECT_IDENTICAL(items(r.value())[4], L({T({I(2), F(0), F(-4)}), T({I(2), F(1), F(-6)})}));
  // No loads at all.
  r = parse_truss(triangle(), triangle_members(), I(1), I(2), L({}));
  ASSERT_TRUE(r.ok());
  EXPECT_IDENTICAL(items(r.value())[4], L({}));
}

// The checks run in the order nodes, members, supports, loads and finally the count of members
// against equations. Rows with two mistakes pin this: four members with one repeated report the
// repeat and not the count, and a bad pin hides a bad load.
TEST(ParseTruss, RefusalsInCheckOrder) {
  const char* kNodes = "give 3 to 30 nodes as rows 'x y' (m)";
  // Covers a member with three entries, a name that is no number and a name that is no whole
  // number.
  const char* kPairs = "members are pairs of node numbers, e.g. 1-2";
  const char* kTwice = "a member is listed twice";
  // Arises when two different node numbers share the same coordinates, which is not the same
  // mistake as a member naming one node twice.
  const char* kZero = "a member has zero length";
  const char* kSupports = "the pin and the roller must be two different nodes";
  // Covers a row with too few numbers and a node number that is not whole, such as 2.5. A whole
  // number that names no node gets the other sentence.
  const char* kLoads = "each load is a row 'node Fx Fy' (kN)";
  // A node number that names no node is told as such: it is no member, support or load
  // that fails to join or to be two nodes.
  const std::string kOneToThree = ", but the nodes are numbered 1 to 3";
  struct Row {
    Value nodes, members, pin, roller, loads;
    // Owns its text because many messages are joined at run time from a beginning and the shared
    // ending.
    std::string message;
  };
  const Value tri = triangle(), mem = triangle_members(), load = load_at_top();
  // Within a member, an unknown node is reported before equal ends: 4-4 on three nodes says that
  // node 4 does not exist, while 2-2 says that it joins nothing. When both ends are unknown the
  // first is named, so 5-4 reports node 5. Pin and roller follow the same rule, so 4 and 4 is out
  // of range before it is equal.
  const Row rows[] = {
      {Rows({{0, 0}, {4, 0}}), mem, I(1), I(2), load, kNodes},
      {Rows({{0, 0, 1}, {4, 0, 1}, {2, 3, 1}}), mem, I(1), I(2), load, kNodes},
      {grid_nodes(31), mem, I(1), I(2), load, kNodes},
      // Thirty rows pass the node check and meet the count test.
      {grid_nodes(30), mem, I(1), I(2), load,
       "not statically determinate: 3 members + 3 reactions must equal 2 x 30 joint equations"},
      {tri, Members({{"1", "2"}, {"2", "3"}}), I(1), I(2), load,
       "not statically determinate: 2 members + 3 reactions must equal 2 x 3 joint equations"},
      {tri, Members({{"1", "2"}, {"2", "3"}, {"3", "1"}, {"1", "3"}}), I(1), I(2), load, kTwice},
      {tri, Members({{"2", "2"}, {"2", "3"}, {"3", "1"}}), I(1), I(2), load,
       "member 2-2 does not join two different nodes"},
      {tri, Members({{"1", "2"}, {"2", "4"}, {"3", "1"}}), I(1), I(2), load, "member 2-4 names node 4" + kOneToThree},
      {tri, Members({{"0", "2"}, {"2", "3"}, {"3", "1"}}), I(1), I(2), load, "member 0-2 names node 0" + kOneToThree},
      {tri, Members({{"5", "4"}, {"2", "3"}, {"3", "1"}}), I(1), I(2), load, "member 5-4 names node 5" + kOneToThree},
      {tri, Members({{"4", "4"}, {"2", "3"}, {"3", "1"}}), I(1), I(2), load, "member 4-4 names node 4" + kOneToThree},
      // Beyond 64 bits is still a node number out of range.
      {tri, Members({{"1", "99999999999999999999"}, {"2", "3"}, {"3", "1"}}), I(1), I(2), load,
       "member 1-99999999999999999999 names node 99999999999999999999" + kOneToThree},
      {tri, Members({{"1", "3"}, {"2", "3"}, {"3", "1"}}), I(1), I(2), load, kTwice},
      {tri, Members({{"1", "2"}, {"2", "3"}, {"3", "2"}}), I(1), I(2), load, kTwice},
      {tri, L({T({S("1"), S("2"), F(4)}), T({S("2"), S("3"), F(4)}), T({S("3"), S("1"), F(4)})}), I(1), I(2), load,
       kPairs},
      {tri, Members({{"1", "A"}, {"2", "3"}, {"3", "1"}}), I(1), I(2), load, kPairs},
      {tri, Members({{"1", "2"}, {"2", "3"}, {"1.5", "1"}}), I(1), I(2), load, kPairs},
      // The first two members pass; -0.0 is the same coordinate as 0.0.
      {Rows({{0, 0}, {4, 0}, {-0.0, 0}}), mem, I(1), I(2), load, kZero},
      {tri, mem, I(1), I(1), load, kSupports},
      {tri, mem, I(1), I(4), load, "the roller names node 4" + kOneToThree},
      {tri, mem, I(0), I(2), load, "the pin names node 0" + kOneToThree},
      // The pin is read first, and out of range before equal.
      {tri, mem, I(7), I(8), load, "the pin names node 7" + kOneToThree},
      {tri, mem, I(4), I(4), load, "the pin names node 4" + kOneToThree},
      {tri, mem, I(1), I(2), Rows({{3, 0}}), kLoads},
      {tri, mem, I(1), I(2), Rows({{2.5, 0, -10}}), kLoads},
      {tri, mem, I(1), I(2), Rows({{4, 0, -10}}), "a load names node 4" + kOneToThree},
      {tri, mem, I(1), I(2), Rows({{3, 0, -10}, {0, 0, -10}}), "a load names node 0" + kOneToThree},
      // A bad member before a bad pin, a bad pin before a bad load, the count test last.
      {tri, Members({{"1", "2"}, {"2", "9"}}), I(1), I(1), Rows({{4, 0, 0}}), "member 2-9 names node 9" + kOneToThree},
      {tri, Members({{"1", "2"}, {"2", "3"}}), I(1), I(1), Rows({{4, 0, 0}}), kSupports},
      {tri, Members({{"1", "2"}, {"2", "3"}}), I(1), I(2), Rows({{4, 0, 0}}), "a load names node 4" + kOneToThree},
      // The reading's own runtime error for a node number that is no number.
      {tri, mem, I(1), I(2), Rows({{kNaN, 0, -10}}), "cannot convert float NaN to integer"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    // The expected message is compared as a whole, including the quoted node number, so a change
    // to the wording must be repeated here.
    expect_refused(parse_truss(row.nodes, row.members, row.pin, row.roller, row.loads), row.message.c_str());
  }
  // An infinite node number is no user error.
  EXPECT_EQ(err(parse_truss(tri, mem, I(1), I(2), Rows({{kInf, 0, -10}}))).kind, py::ErrorKind::Overflow);
}

// ---- Truss member forces ------------------------------------------------------------------

Expected truss(std::initializer_list<double> forces, double Rx, double Ry, double roller, double tension,
                        double compression) {
  // Forces are signed, with tension positive and compression negative, and follow the order of the
  // member list. The two maxima are magnitudes: a largest compression of 6.009 stands for a force
  // of -6.009, and a maximum is 0 when no member is loaded that way.
  return {{"forces_kN", forces},  {"pin_Rx_kN", Rx},           {"pin_Ry_kN", Ry},
          {"roller_Ry_kN", roller}, {"max_tension_kN", tension}, {"max_compression_kN", compression}};
}

TEST(TrussMemberForces, WorkedExampleAndPerturbedNodes) {
  struct Row {
    Value nodes;
    Expected outputs;
  };
  // Each row after the first moves one coordinate of the triangle. With node 1 at x = 1, the load
  // at x = 2 gives the roller 10 x 1 / 3 = 3.333 and the pin 6.667. Raising node 1 or node 2 by 1
  // leaves both reactions at 5, because they depend only on horizontal distances, while the member
  // forces still change.
  const Row rows[] = {
      {triangle(), truss({3.33333333333, -6.00925212577, -6.00925212577}, 0, 5, 5, 3.33333333333, 6.00925212577)},
      {Rows({{1, 0}, {4, 0}, {2, 3}}), truss({2.22222222222, -4.00616808385, -7.02728368926}, 0, 6.66666666667,
                                             3.33333333333, 2.22222222222, 7.02728368926)},
      {Rows({{0, 1}, {4, 0}, {2, 3}}),
       truss({4.12310562562, -7.21110255093, -5.65685424949}, 0, 5, 5, 4.12310562562, 7.21110255093)},
      {Rows({{0, 0}, {5, 0}, {2, 3}}), truss({4.0, -5.65685424949, -7.21110255093}, 0, 6, 4, 4.0, 7.21110255093)},
      {Rows({{0, 0}, {4, 1}, {2, 3}}),
       truss({4.12310562562, -5.65685424949, -7.21110255093}, 0, 5, 5, 4.12310562562, 7.21110255093)},
      {Rows({{0, 0}, {4, 0}, {3, 3}}), truss({2.5, -7.90569415042, -3.53553390593}, 0, 2.5, 7.5, 2.5, 7.90569415042)},
      {Rows({{0, 0}, {4, 0}, {2, 4}}), truss({2.5, -5.59016994375, -5.59016994375}, 0, 5, 5, 2.5, 5.59016994375)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(show(row.nodes));
    expect_outputs(truss_member_forces(row.nodes, triangle_members(), I(1), I(2), load_at_top()), row.outputs);
  }
}

TEST(TrussMemberForces, LoadsSupportsAndMemberOrder) {
  // Kept once for the rows whose change must not alter the answer: a load split in two, a member
  // written the other way round, and the supports swapped under a symmetric load.
  const Expected worked =
      truss({3.33333333333, -6.00925212577, -6.00925212577}, 0, 5, 5, 3.33333333333, 6.00925212577);
  struct Row {
    // Labels the row in a failure message; the inputs alone would not show what the row is meant
    // to vary.
    const char* what;
    Value members, pin, roller, loads;
    Expected outputs;
  };
  const Value mem = triangle_members();
  // Reversing the load flips every sign, so the two maxima trade places. A load placed on the pin
  // goes straight into that support: it takes 10 and the members carry nothing. Reordering the
  // members reorders forces_kN in the same way and leaves the maxima alone. With loads of zero or
  // no rows at all the answer is all zeros; unlike the beam, the truss does not refuse a missing
  // load.
  const Row rows[] = {
      {"horizontal component", mem, I(1), I(2), Rows({{3, 5, -10}}),
       truss({5.83333333333, -10.5161912201, -1.50231303144}, -5, 1.25, 8.75, 5.83333333333, 10.5161912201)},
      {"reversed load", mem, I(1), I(2), Rows({{3, 0, 10}}),
       truss({-3.33333333333, 6.00925212577, 6.00925212577}, 0, -5, -5, 6.00925212577, 3.33333333333)},
      {"two rows on one node", mem, I(1), I(2), Rows({{3, 0, -4}, {3, 0, -6}}), worked},
      {"members reordered", Members({{"3", "1"}, {"1", "2"}, {"2", "3"}}), I(1), I(2), load_at_top(),
       truss({-6.00925212577, 3.33333333333, -6.00925212577}, 0, 5, 5, 3.33333333333, 6.00925212577)},
      {"a member reversed", Members({{"1", "2"}, {"2", "3"}, {"1", "3"}}), I(1), I(2), load_at_top(), worked},
      {"pin and roller swapped", mem, I(2), I(1), load_at_top(), worked},
      {"load at the pin", mem, I(1), I(2), Rows({{1, 0, -10}}), truss({0, 0, 0}, 0, 10, 0, 0, 0)},
      {"load of zero", mem, I(1), I(2), Rows({{3, 0, 0}}), truss({0, 0, 0}, 0, 0, 0, 0, 0)},
      {"no load rows", mem, I(1), I(2), L({}), truss({0, 0, 0}, 0, 0, 0, 0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    expect_outputs(truss_member_forces(triangle(), row.members, row.pin, row.roller, row.loads), row.outputs);
  }
}

TEST(TrussMemberForces, FiveNodesWithZeroForceMembers) {
  const Value nodes = Rows({{0, 0}, {4, 0}, {8, 0}, {2, 3}, {6, 3}});
  // Seven members and three reactions match the 2 x 5 joint equations, so the count test passes.
  const Value members = Members({{"1", "2"}, {"2", "3"}, {"1", "4"}, {"2", "4"}, {"2", "5"}, {"3", "5"}, {"4", "5"}});
  // The diagonals at node 2 come out of the elimination at round-off size and are snapped.
  expect_outputs(truss_member_forces(nodes, members, I(1), I(3), Rows({{4, 0, -10}, {5, 0, -10}})),
                 truss({6.66666666667, 6.66666666667, -12.0185042515, 0.0, 0.0, -12.0185042515, -6.66666666667}, 0,
                       10, 10, 6.66666666667, 12.0185042515));
  // With 20 hung on node 2, the two diagonals there are no longer idle. Each lifts 10, so its
  // force is 10 x 3.60555 / 3 = 12.0185 in tension. Moments about node 2 give the top member -10 x
  // 4 / 3 = -13.333.
  expect_outputs(truss_member_forces(nodes, members, I(1), I(3), Rows({{2, 0, -20}})),
                 truss({6.66666666667, 6.66666666667, -12.0185042515, 12.0185042515, 12.0185042515, -12.0185042515,
                        -13.3333333333},
                       0, 10, 10, 12.0185042515, 13.3333333333));
}

TEST(TrussMemberForces, Refusals) {
  // Both structures below pass the count test, so it is the equations themselves that reveal they
  // cannot stand.
  const char* kSingular = "the structure is unstable or not statically determinate (singular equilibrium equations)";
  // Three nodes on one line, and a roller straight above the pin.
  expect_refused(truss_member_forces(Rows({{0, 0}, {4, 0}, {8, 0}}), triangle_members(), I(1), I(2), load_at_top()),
                 kSingular);
  // The roller's vertical force passes through the pin, so nothing stops a rotation about it. The
  // load here happens to pass through the pin as well, yet the structure is refused: the test is
  // on the equations and not on the load at hand.
  expect_refused(truss_member_forces(Rows({{0, 0}, {4, 0}, {0, 3}}), triangle_members(), I(1), I(3), load_at_top()),
                 kSingular);
  // The reading's refusals come out unchanged.
  expect_refused(
      truss_member_forces(triangle(), Members({{"1", "2"}, {"2", "3"}}), I(1), I(2), load_at_top()),
      "not statically determinate: 2 members + 3 reactions must equal 2 x 3 joint equations");
  // The NaN meets the conversion of the node number to an integer, and that error comes out as it
  // is, without a sentence about load rows.
  expect_refused(truss_member_forces(triangle(), triangle_members(), I(1), I(2), Rows({{kNaN, 0, -10}})),
                 "cannot convert float NaN to integer");
}

TEST(TrussMemberForces, LeavesItsInputsAlone) {
  // Two load rows on one node are used because adding them up is where a procedure might be
  // tempted to write into the caller's list.
  Value nodes = triangle(), members = triangle_members(), loads = Rows({{3, 0, -4}, {3, 0, -6}});
  // Success is required first, since a call refused early would leave the inputs alone without
  // proving anything.
  ASSERT_TRUE(truss_member_forces(nodes, members, I(1), I(2), loads).ok());
  EXPECT_IDENTICAL(nodes, triangle());
  EXPECT_IDENTICAL(members, triangle_members());
  EXPECT_IDENTICAL(loads, Rows({{3, 0, -4}, {3, 0, -6}}));
}

}  // namespace structural_test
}  // namespace me::test
