/*
 * Checks the wording of captions, titles and labels: how a text is cut to a length, how a unit is
 * found in a name or a meaning, and how values are printed. The larger tests are tables of input
 * and expected text, run through a loop that prints the input when a case fails. For labels, a
 * SeriesRef is looked up in a list of AnswerValue, the result is a set of forms with the unit, and
 * title_forms takes the unit off again. Several functions return nullopt for a value they can't
 * write briefly, which the tests expect as a normal result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "figures/texts.h"
#include "support/svg_checks.h"
#include "text/utf8.h"

namespace mk::figures::texts_cases {

using testing::json_of;

TEST(CaptionTexts, Cutting) {
  EXPECT_EQ(truncate_chars("abcdefghij", 10), "abcdefghij");
  // The three dots count towards the limit, so 9 leaves room for six letters. The limit is in
  // characters, not bytes: ten "ä" take 20 bytes in UTF-8, yet they are cut at the same place.
  EXPECT_EQ(truncate_chars("abcdefghij", 9), "abcdef...");
  EXPECT_EQ(truncate_chars("ääääääääää", 9), "ääääää...");
  EXPECT_EQ(truncate_chars("abcd", 3), "...");
  // tail_text keeps the end instead: two dots and the last four letters fill the 6. At 2 only the
  // dots fit, and a text within the limit is unchanged.
  EXPECT_EQ(tail_text("abcdefghij", 6), "..ghij");
  EXPECT_EQ(tail_text("abc", 2), "..");
  EXPECT_EQ(tail_text("abc", 3), "abc");
}

// A cut keeps what tells a label from its siblings: the entry number, the unit in parentheses.
TEST(CaptionTexts, CuttingKeepsTheDistinguishingTail) {
  // The first case adds up as 18 characters from the start, 3 dots and the 9 of ", entry 2", which
  // makes 30. The tail can also be an index in brackets or a closing parenthetical. When the
  // parenthetical can't be kept whole within the limit, as in the last case, the text is cut at
  // its end like any other.
  const struct {
    const char* text;
    std::size_t n;
    const char* cut;
  } cases[] = {
      {"masses in kg, left to right (a list), entry 2", 30, "masses in kg, left..., entry 2"},
      {"internal axial force of each segment in kN (tension positive)", 48,
       "internal axial force of ea... (tension positive)"},
      {"natural circular frequencies[3]", 20, "natural circul...[3]"},
      {"vertices in order (either sense), one row 'x y' per vertex, row 1 column 2", 50,
       "vertices in order (either sense..., row 1 column 2"},
      {"a short label, entry 1", 40, "a short label, entry 1"},
      {"no tail at all to keep here", 12, "no tail a..."},
      {"x (a parenthetical far too long to keep whole)", 20, "x (a parenthetica..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(truncate_keeping_tail(c.text, c.n), c.cut) << c.text;
    // The limit covers the dots and the kept tail as well as the start.
    EXPECT_LE(text::count_chars(truncate_keeping_tail(c.text, c.n)), c.n) << c.text;
  }
}

TEST(CaptionTexts, SentenceCase) {
  // capitalize_first can lengthen a text, as "ß" becomes "SS". phrase_in_sentence goes the other
  // way and lowers the capital of an ordinary word, but leaves units (MPa), names (Young's) and
  // single letters (X-ray, A, I) alone. "Shaft or hub" is lowered while "Johnson or Euler" is not,
  // the latter having a second capitalised word. A text that starts with spaces is not changed by
  // either function.
  const struct {
    const char* in;
    const char* capitalized;
    const char* in_sentence;
  } cases[] = {
      {"", "", ""},
      {"über", "Über", "über"},
      {"ß", "SS", "ß"},
      {"1st mode", "1st mode", "1st mode"},
      {"Natural frequency", "Natural frequency", "natural frequency"},
      {"Shaft diameter", "Shaft diameter", "shaft diameter"},
      {"MPa range", "MPa range", "MPa range"},
      {"Young's modulus", "Young's modulus", "Young's modulus"},
      {"X-ray angle", "X-ray angle", "X-ray angle"},
      {"A value", "A value", "A value"},
      {"the load", "The load", "the load"},
      {"I", "I", "I"},
      {"  Load", "  Load", "  Load"},
      {"Johnson or Euler", "Johnson or Euler", "Johnson or Euler"},
      {"Goodman and Gerber lines", "Goodman and Gerber lines", "Goodman and Gerber lines"},
      {"Shaft or hub", "Shaft or hub", "shaft or hub"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(capitalize_first(c.in), c.capitalized) << c.in;
    EXPECT_EQ(phrase_in_sentence(c.in), c.in_sentence) << c.in;
  }
}

TEST(CaptionTexts, StripParenthetical) {
  // A parenthetical goes only from the very end, together with the space before it. The cut starts
  // at the last opening parenthesis, so the nested case loses " (b))" and becomes "Ratio (a".
  EXPECT_EQ(strip_parenthetical("Deflection (mm)"), "Deflection");
  EXPECT_EQ(strip_parenthetical("Stress (MPa) limit"), "Stress (MPa) limit");
  EXPECT_EQ(strip_parenthetical("Ratio (a (b))"), "Ratio (a");
  EXPECT_EQ(strip_parenthetical("Force (axial) at end"), "Force (axial) at end");
  EXPECT_EQ(strip_parenthetical(" (mm)"), "");
}

std::vector<AnswerValue> answers() {
  // The fields are name, unit, meaning and value, and the unit "1" marks a plain number.
  // AnswerSummary reads this list by position, so a new entry belongs at the end.
  return {{"d", "m", "maximum deflection", json_of("3.2")},
          {"n", "1", "", json_of("3")},
          {"p", "Pa", "principal stresses", json_of("[1, 2, 3, 4, 5]")},
          {"q", "m", "", json_of("[1, 2, 3, 4]")},
          {"t", "1", "", json_of("[1, \"x\"]")},
          {"ok", "1", "", json_of("true")},
          {"z", "1", "", json_of("{\"re\": 3, \"im\": -4}")}};
}

TEST(CaptionTexts, SeriesLabel) {
  const auto a = answers();
  EXPECT_EQ(series_label(a, SeriesRef::output("d")), "Maximum deflection (m)");
  // entry() counts from 0 and the label from 1. Where there is no meaning, or no answer of that
  // name, the label is the name with a capital.
  EXPECT_EQ(series_label(a, SeriesRef::entry("p", 1)), "Principal stresses, entry 2 (Pa)");
  EXPECT_EQ(series_label(a, SeriesRef::output("n")), "N");
  EXPECT_EQ(series_label(a, SeriesRef::output("missing")), "Missing");
}

// A plain number's unit is read from the end of its name or from its meaning; words that only
// look like units ("x_bar", "K_s", "fixed-free") are not.
TEST(CaptionTexts, StatedUnits) {
  // stated_unit gives an empty text when neither the name nor the meaning states a unit.
  // plain_words removes the unit phrase and the asides and closes the gap: for theta, "in degrees"
  // and "(a list)" go while the clause after the comma stays. Parentheses that belong to a formula
  // survive, as in "(s1 - s3)/2", even where an aside such as "(with Sy)" after a formula is
  // dropped.
  const struct {
    const char* name;
    const char* meaning;
    const char* unit;
    const char* plain;
  } cases[] = {
      {"tip_deflection_mm", "deflection of the free end in mm", "mm", "deflection of the free end"},
      {"Ix", "centroidal second moment about x in mm^4", "mm^4", "centroidal second moment about x"},
      {"omega", "natural circular frequencies in rad/s, ascending", "rad/s", "natural circular frequencies, ascending"},
      {"hoop_MPa", "hoop (circumferential) stress, MPa", "MPa", "hoop stress"},
      {"support_moments_kNm", "bending moment at each support in kN*m (hogging negative)", "kN*m",
       "bending moment at each support"},
      {"x_Mmax", "position of the maximum moment from A, in m (the first one if several are equal)", "m",
       "position of the maximum moment from A"},
      {"rects", "one row per rectangle: width b, height h, centre x, centre y, all in mm", "mm",
       "one row per rectangle: width b, height h, centre x, centre y"},
      {"e1", "larger principal strain, microstrain", "microstrain", "larger principal strain"},
      {"theta", "direction of each force in degrees, counterclockwise from +x (a list)", "degrees",
       "direction of each force, counterclockwise from +x"},
      {"L10_hours", "rating life in hours", "hours", "rating life"},
      {"tip_slope_deg", "slope at the free end in degrees", "degrees", "slope at the free end"},
      {"L10_rev", "rating life (90 % reliability), revolutions", "revolutions", "rating life"},
      {"isolation_percent", "isolation (1 - TR) in percent (0 when TR >= 1)", "percent", "isolation"},
      {"x_bar", "centroid x in mm", "mm", "centroid x"},
      {"K_s", "direct-shear factor 1 + 0.5/C", "", "direct-shear factor 1 + 0.5/C"},
      {"ends", "end conditions: pinned-pinned, fixed-free, fixed-fixed or fixed-pinned", "",
       "end conditions: pinned-pinned, fixed-free, fixed-fixed or fixed-pinned"},
      {"ranges", "distinct ranges, largest first (in the history's unit)", "", "distinct ranges, largest first"},
      {"n", "speed (rpm)", "rpm", "speed"},
      {"LD", "design life (hours)", "hours", "design life"},
      {"tau_max_MPa", "absolute maximum shear stress (s1 - s3)/2, MPa", "MPa", "absolute maximum shear stress (s1 - s3)/2"},
      {"K_B", "Bergstrasser factor (4C + 2)/(4C - 3)", "", "Bergstrasser factor (4C + 2)/(4C - 3)"},
      {"sigma_ar", "equivalent amplitude sa/sqrt(1 - (sm/Sy)^2) (with Sy)", "", "equivalent amplitude sa/sqrt(1 - (sm/Sy)^2)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stated_unit(c.name, c.meaning), c.unit) << c.name;
    EXPECT_EQ(plain_words(c.meaning), c.plain) << c.name;
  }
  // A declared unit wins over the suffix of the name; "1" declares none, so there the suffix MPa
  // is used.
  EXPECT_EQ(shown_unit("Pa", "sigma_MPa", ""), "Pa");
  EXPECT_EQ(shown_unit("1", "sigma_MPa", ""), "MPa");
  EXPECT_EQ(name_without_unit("tip_deflection_mm"), "tip_deflection");
  EXPECT_EQ(name_without_unit("x_bar"), "x_bar");
}

// Every form of a quantity's label names it and shows its unit once, in parentheses at the end:
// the words' own unit phrase and their asides (an input's hints) are left out; the title forms
// are the same words without the unit part.
TEST(CaptionTexts, QuantityLabelForms) {
  const std::vector<AnswerValue> a = {
      {"tip_deflection_mm", "1", "deflection of the free end in mm", json_of("8.3")},
      {"omega", "1", "natural circular frequencies in rad/s, ascending", json_of("[22.4, 44.7]")},
      {"sigma_h", "Pa", "hoop (circumferential) stress", json_of("1e8")}};
  const LabelForms tip = series_label_forms(a, SeriesRef::output("tip_deflection_mm"));
  // The form made from the meaning comes first and the one from the name second. The name loses
  // its own "_mm", since the unit follows in parentheses.
  EXPECT_EQ(tip.forms, (std::vector<std::string>{"Deflection of the free end (mm)", "tip_deflection (mm)"}));
  EXPECT_EQ(title_forms(tip), (std::vector<std::string>{"Deflection of the free end", "tip_deflection"}));
  // Index 0 is shown as 1 in both forms, as "entry 1" after the words and as "[1]" after the name.
  EXPECT_EQ(series_label_forms(a, SeriesRef::entry("omega", 0)).forms,
            (std::vector<std::string>{"Natural circular frequencies, ascending, entry 1 (rad/s)", "omega[1] (rad/s)"}));
  EXPECT_EQ(series_label_forms(a, SeriesRef::output("sigma_h")).forms,
            (std::vector<std::string>{"Hoop stress (Pa)", "sigma_h (Pa)"}));
  // The labels and title words of quantities whose meanings carry hints or remarks or state
  // their unit.
  const struct {
    const char* meaning;
    const char* unit;
    const char* label;
    const char* title;
  } inputs[] = {
      {"viscous damping coefficient (N*s/m)", "kg/s", "Viscous damping coefficient (kg/s)", "Viscous damping coefficient"},
      {"angular speed (rpm or rad/s)", "rad/s", "Angular speed (rad/s)", "Angular speed"},
      {"module (e.g. 4 mm)", "m", "Module (m)", "Module"},
      {"mean stress (>= 0)", "Pa", "Mean stress (Pa)", "Mean stress"},
      {"yield strength (optional: first-cycle yield check)", "Pa", "Yield strength (Pa)", "Yield strength"},
      {"stress ranges in MPa (a list), entry 1", "MPa", "Stress ranges, entry 1 (MPa)", "Stress ranges, entry 1"},
      {"speed (rpm)", "rpm", "Speed (rpm)", "Speed"},
      {"largest (most tensile) stress, MPa", "MPa", "Largest stress (MPa)", "Largest stress"},
      {"hoop (circumferential) stress", "Pa", "Hoop stress (Pa)", "Hoop stress"},
      {"member forces in kN in the order given (tension positive)", "kN", "Member forces in the order given (kN)",
       "Member forces in the order given"},
      {"Langer first-cycle yield factor Sy/(sa + sm) (with Sy)", "", "Langer first-cycle yield factor Sy/(sa + sm)",
       "Langer first-cycle yield factor Sy/(sa + sm)"},
  };
  for (const auto& in : inputs) {
    // The unit passed in decides what is shown, even where the meaning hints at another: "(N*s/m)"
    // gives way to kg/s. The entry number is not part of the aside before it, so ", entry 1"
    // survives when "in MPa (a list)" goes. "x" is the name, which is why it is the second title
    // form.
    const LabelForms label = quantity_label(in.meaning, "", "x", in.unit);
    EXPECT_EQ(label.full(), in.label) << in.meaning;
    EXPECT_EQ(title_forms(label), (std::vector<std::string>{in.title, "x"})) << in.meaning;
  }
}

TEST(CaptionTexts, AnswerSummary) {
  const auto a = answers();
  EXPECT_EQ(answer_summary(a[0]), "d = 3.2 m");
  EXPECT_EQ(answer_summary(a[1]), "n = 3");
  // At most four entries are listed: the five of p end in dots, while the four of q are given
  // whole.
  EXPECT_EQ(answer_summary(a[2]), "p = [1, 2, 3, 4, ...] Pa");
  EXPECT_EQ(answer_summary(a[3]), "q = [1, 2, 3, 4] m");
  // One string among the numbers is enough to leave the answer without a summary.
  EXPECT_EQ(answer_summary(a[4]), std::nullopt);
  EXPECT_EQ(answer_summary(a[5]), "ok = yes");
  EXPECT_EQ(answer_summary(a[6]), "z = 3 - 4i");
}

// An input's value is written as typed, a bare number with its kind's unit after it, so a
// caption's "Your inputs" and its marked point write one value one way.
TEST(CaptionTexts, InputShownText) {
  // Only a bare number gets the unit. "60 kN" has one already and "2*L" is an expression, so both
  // stay as typed; the unit "1" adds nothing, and a list gives nullopt.
  EXPECT_EQ(input_shown_text(InputValue::text("60 kN"), "N"), "60 kN");
  EXPECT_EQ(input_shown_text(InputValue::text("60000"), "N"), "60000 N");
  EXPECT_EQ(input_shown_text(InputValue::integer(3), "m"), "3 m");
  EXPECT_EQ(input_shown_text(InputValue::text("3"), "1"), "3");
  EXPECT_EQ(input_shown_text(InputValue::text("2*L"), "m"), "2*L");
  EXPECT_EQ(input_shown_text(InputValue::json(json_of("[1, 2]")), "m"), std::nullopt);
  // A computed value is rounded, unlike the typed 60000 above. With four significant digits, 30000
  // is long enough to switch to exponent form.
  EXPECT_EQ(value_text(30000, "N"), "3e+04 N");
  EXPECT_EQ(value_text(0.5, ""), "0.5");
}

TEST(CaptionTexts, ShortValueText) {
  // 48 characters is the longest string accepted. An empty string and a number give nullopt, and a
  // boolean becomes a word.
  EXPECT_EQ(short_value_text(json::Value::string(std::string(48, 'a'))), std::string(48, 'a'));
  EXPECT_EQ(short_value_text(json::Value::string(std::string(49, 'a'))), std::nullopt);
  EXPECT_EQ(short_value_text(json::Value::string("")), std::nullopt);
  EXPECT_EQ(short_value_text(json_of("0")), std::nullopt);
  EXPECT_EQ(short_value_text(json_of("false")), "no");
}

TEST(CaptionTexts, InputValueText) {
  EXPECT_EQ(input_value_text(InputValue::real(0.1)), "0.1");
  EXPECT_EQ(input_value_text(InputValue::integer(-12)), "-12");
  EXPECT_EQ(input_value_text(InputValue::text("2 m")), "2 m");
  // A JSON boolean keeps its JSON spelling here, whereas short_value_text writes false as "no". A
  // JSON string loses its quotes, and a JSON number gives nullopt although real and integer inputs
  // are written out.
  EXPECT_EQ(input_value_text(InputValue::json(json_of("true"))), "true");
  EXPECT_EQ(input_value_text(InputValue::json(json_of("\"x\""))), "x");
  EXPECT_EQ(input_value_text(InputValue::json(json_of("5"))), std::nullopt);
}

TEST(CaptionTexts, ChoicesAndComplexNumbers) {
  // Values go with choices by position, and a missing one still gets its line, as "no answer".
  EXPECT_EQ(choice_value_texts({"ball", "roller"}, {12.5, std::nullopt}, "kN"),
            (std::vector<std::string>{"ball: 12.5 kN", "roller: no answer"}));
  EXPECT_EQ(choice_value_texts({"ball"}, {12.5}, "1"), std::vector<std::string>{"ball: 12.5"});
  // A plain number counts as complex with an imaginary part of 0. An object needs both parts, each
  // a finite number: 1e999 overflows a double and is refused, as is a part given as a string.
  EXPECT_EQ(complex_of(json_of(R"({"re": 1, "im": 2})")), (std::pair{1.0, 2.0}));
  EXPECT_EQ(complex_of(json_of("5")), (std::pair{5.0, 0.0}));
  EXPECT_EQ(complex_of(json_of(R"({"re": 1})")), std::nullopt);
  EXPECT_EQ(complex_of(json_of(R"({"re": "1", "im": 2})")), std::nullopt);
  EXPECT_EQ(complex_of(json_of(R"({"re": 1e999, "im": 0})")), std::nullopt);
  EXPECT_EQ(complex_text(2, 0), "2");
  // Minus zero compares equal to zero, so no imaginary part is written for it either. A zero real
  // part is kept, as in "0 + 1i".
  EXPECT_EQ(complex_text(2, -0.0), "2");
  EXPECT_EQ(complex_text(0, 1), "0 + 1i");
  EXPECT_EQ(complex_text(1.23456, -7.891), "1.235 - 7.891i");
}

}  // namespace mk::figures::texts_cases
