/*
 * Checks truth tables and Karnaugh maps, from reading the user's text to the finished drawing.
 * read_assignment and formula_variables find the variables and their places in the text;
 * truth_table_figure then works through the combinations of 0 and 1, solving for the rows it
 * doesn't know yet. The drawing functions are also called directly with made-up values. The solver
 * in the figure tests is an AND gate that reads assignments with the same read_assignment, so a
 * change to that reader affects both the figure and the answers it is checked against.
 */
#include <gtest/gtest.h>

#include "fake_capability.h"
#include "figures/logic_readers.h"
#include "figures/truth_table.h"
#include "support/svg_checks.h"

namespace mk::figures::truth_table_cases {

using testing::Capability;
using testing::count_of;
using testing::text_of;
using testing::texts;

std::vector<std::string> assignment_names(std::string_view text) {
  std::vector<std::string> out;
  // start and end are byte offsets into the text with end exclusive, so the value appears as the
  // user spelled it. A refused text gives an empty list.
  if (const auto a = read_assignment(text))
    for (const auto& e : *a) out.push_back(e.name + "=" + std::string(text.substr(e.start, e.end - e.start)));
  return out;
}

TEST(LogicReaders, Assignments) {
  EXPECT_EQ(assignment_names("a=1,b=0"), (std::vector<std::string>{"a=1", "b=0"}));
  EXPECT_EQ(assignment_names("a: TRUE ; b : f"), (std::vector<std::string>{"a=TRUE", "b=f"}));
  // An underscore straight after "true" begins the next name without a separator, whereas the
  // letter straight after a digit in "a=1b=0" below makes the text unreadable.
  EXPECT_EQ(assignment_names("a=true_b=0"), (std::vector<std::string>{"a=true", "_b=0"}));
  // The others fail for a name given twice, seven entries, an empty text, a value that is neither
  // true nor false, and a name that starts with a digit.
  for (const char* bad : {"a=1b=0", "a=1, a=0", "a=1 b=1 c=1 d=1 e=1 f=1 g=1", "", "a = 2", "1a = 1"})
    EXPECT_FALSE(read_assignment(bad)) << bad;
  // The limit is 400 characters with spaces included: 395 and the 5 of "a = 1" just fit, and one
  // more does not.
  EXPECT_TRUE(read_assignment(std::string(395, ' ') + "a = 1"));
  EXPECT_FALSE(read_assignment(std::string(396, ' ') + "a = 1"));
}

TEST(LogicReaders, Formulas) {
  const auto names = [](std::string_view text) {
    // A refused text becomes the single name "none", so good and bad formulas can both be compared
    // as lists.
    const auto f = formula_variables(text);
    return f ? f->first : std::vector<std::string>{"none"};
  };
  EXPECT_EQ(names("a & b"), (std::vector<std::string>{"a", "b"}));
  // Names differ by case and capitals sort first, while the operator in "A AND b" is recognised in
  // capitals too.
  EXPECT_EQ(names("x1 or X1"), (std::vector<std::string>{"X1", "x1"}));
  EXPECT_EQ(names("A AND b"), (std::vector<std::string>{"A", "b"}));
  EXPECT_EQ(names("a -> b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(names("a => b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(names("(p \xE2\x88\xA7 q) \xE2\x86\x92 r or 1"), (std::vector<std::string>{"p", "q", "r"}));
  for (const char* bad : {"a", "a and 2", "a - b", "1.0 or a", "a < b", "true and false"})
    EXPECT_EQ(names(bad), std::vector<std::string>{"none"}) << bad;
  const auto occ = formula_variables("(a and b) -> a");
  ASSERT_TRUE(occ);
  // second has an entry for each occurrence, not for each name: a, b and a again, the last at
  // offset 13. Putting values in place of variables needs them all.
  EXPECT_EQ(occ->second.size(), 3u);
  EXPECT_EQ(occ->second[2].start, 13u);
}

TEST(TruthTableSvg, RowsAndKarnaughLayouts) {
  // Four variables make 2^4 = 16 rows, here all 1, with row 3 ringed.
  TruthColumn c{"y", std::vector<std::optional<double>>(16, 1.0)};
  const std::string table = truth_table_svg({"a", "b", "c", "d"}, {c}, 3, "");
  EXPECT_EQ(count_of(table, "<rect class=\"mkp-b\""), 16u);
  EXPECT_EQ(count_of(table, "<rect class=\"mkp-k\""), 1u);
  // A 0 has a cell class of its own, and a missing value is written as a dash.
  const std::string one = truth_table_svg({"a"}, {TruthColumn{"y", {0.0, std::nullopt}}}, std::nullopt, "");
  EXPECT_EQ(count_of(one, "<rect class=\"mkp-b4\""), 1u);
  EXPECT_EQ(count_of(one, ">-</text>"), 1u);

  const std::string five = karnaugh_map_svg({"a", "b", "c", "d", "e"}, std::vector<std::optional<double>>(32, 1.0), 5, "");
  const auto t = texts(five);
  EXPECT_EQ(t[0], "c d e");
  EXPECT_EQ(t[1], "a b");
  // Neighbouring columns differ in one variable, and so do the last, 100, and the first, 000. Two
  // variables label the rows and three the columns, which gives 4 by 8 = 32 cells.
  EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.begin() + 10),
            (std::vector<std::string>{"000", "001", "011", "010", "110", "111", "101", "100"}));
  EXPECT_EQ(t[10], "00");
  EXPECT_EQ(count_of(five, "<rect class=\"mkp-b\""), 32u);
  EXPECT_TRUE(testing::well_formed(table));
  EXPECT_TRUE(testing::well_formed(five));
  // With an empty list of values all 2^6 = 64 cells are still drawn, in a different class.
  const std::string six = karnaugh_map_svg({"a", "b", "c", "d", "e", "f"}, {}, std::nullopt, "");
  EXPECT_EQ(count_of(six, "<rect class=\"mkp-f\""), 64u);
}

// An AND gate whose inputs are read from an assignment text ("a=1, b=0") or from formula texts.
Capability gate() {
  Capability cap({OutputSpec{"out", "1", "Output of the gate", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const std::string s = text_of(in, "s");
    if (!s.empty()) {
      const auto entries = read_assignment(s);
      if (!entries) return std::nullopt;
      bool all = true;
      for (const auto& e : *entries) {
        // The first character is enough to tell 1, true and TRUE from 0 and f.
        const char c = s[e.start];
        all &= c == '1' || c == 't' || c == 'T';
      }
      return std::vector<OutputValue>{{"out", json::Value::boolean(all), "1"}};
    }
    const std::string f = text_of(in, "f");
    // By now the figure has put values in place of the variables, so a formula made only of ands
    // is true unless a 0 or "false" stands in it. Tests with other operators can't rely on this
    // answer.
    return std::vector<OutputValue>{{"out", json::Value::boolean(f.find('0') == std::string::npos &&
                                                                  f.find("false") == std::string::npos),
                                     "1"}};
  };
  return cap;
}

// The gate's context for a first solve of these text inputs.
FigureContext gate_context(Capability& cap, RequestInputs inputs) {
  FigureContext ctx = testing::text_context(cap, std::move(inputs));
  ctx.main_output = "out";
  return ctx;
}

// The gate's truth table for a first solve of these text inputs, with `count` solves in the budget.
std::optional<FigureDraft> gate_table(Capability& cap, RequestInputs inputs, std::uint64_t count = 400) {
  const FigureContext ctx = gate_context(cap, std::move(inputs));
  SolveBudget b = cap.budget(count);
  return truth_table_figure(b, ctx);
}

TEST(TruthTable, AssignmentMode) {
  Capability cap = gate();
  const auto d = gate_table(cap, {{"s", InputValue::text("a = true, b = 0")}});
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(cap.solves, 3u);  // the user's own row is the first solve
  EXPECT_EQ(d->title, "Truth table: out for every value of a, b");
  EXPECT_EQ(d->caption,
            "Output of the gate for each of the 4 assignments of 0 and 1 to a, b, each computed with that assignment as "
            "s and your other inputs as entered; 1 of 4 give a nonzero value. Ringed row: your s (a = true, b = 0) "
            "gives out = 0.");
  EXPECT_EQ(count_of(d->body, "<rect class=\"mkp-k\""), 1u);
  // Three rows are left to solve, so two solves are too few and no partial table comes back.
  EXPECT_FALSE(gate_table(cap, {{"s", InputValue::text("a = true, b = 0")}}, 2));
}

TEST(TruthTable, FormulaMode) {
  Capability cap = gate();
  const auto d = gate_table(cap, {{"f", InputValue::text("a and b")}});
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "Truth table of f over a, b");
  EXPECT_EQ(d->caption,
            "Every assignment of true (1) and false (0) to a, b (4 rows), each computed with the variables of f "
            "replaced by those values. Column f: the formula's value in that row; 1 of 4 rows make it true.");
  const std::string table = d->body;
  // Only a = b = 1 makes the formula true; the other three rows get the class for 0.
  EXPECT_EQ(count_of(table, "<rect class=\"mkp-b\""), 1u);
  EXPECT_EQ(count_of(table, "<rect class=\"mkp-b4\""), 3u);
}

TEST(TruthTable, TooManyVariablesOrNoBooleanAnswer) {
  Capability cap = gate();
  // Together the formulas have 3 + 2 + 2 = 7 variables, which would take 128 rows.
  const FigureContext ctx = gate_context(
      cap, {{"f", InputValue::text("a & b & c")}, {"g", InputValue::text("d | e")}, {"h", InputValue::text("p ^ q")}});
  SolveBudget b = cap.budget();
  EXPECT_FALSE(truth_table_figure(b, ctx));
  FigureContext numbers;
  // A text can't serve as a truth value, and this context has no inputs to vary either.
  numbers.answers = {{"x", "1", "", json::Value::string("text")}};
  EXPECT_FALSE(truth_table_figure(b, numbers));
}

}  // namespace mk::figures::truth_table_cases
