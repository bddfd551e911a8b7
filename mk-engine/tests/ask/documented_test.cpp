/*
 * Tests how a worked example becomes a pattern that answers similar questions. read_form turns a
 * JSON form into a DocumentedQuestion: the example's tokens, a unit mask, and inputs that are
 * either tied by a slot to a token position or fixed to a JSON value. match_documented_question
 * then compares a new question with those tokens and fills the slots from its numbers, giving
 * nothing when the two do not fit. The describe helpers flatten both results to one line of text,
 * so the tables can compare strings. The checks in a form decide which slots survive, and
 * values_agree is tested separately as the comparison of stated values.
 */
#include <gtest/gtest.h>

#include "documented/documented_checks.h"
#include "documented/documented_match.h"
#include "documented/read_form.h"
#include "json/reader.h"
#include "json/writer.h"
#include "support/json_of.h"
#include "tokens/text_readers.h"

#include <cmath>

namespace mk::ask::documented_cases {

json::Value j(std::string_view text) { return test_support::json_of(text); }

// trim_question gives a half-open range of token indexes, so the tokens are cut after tokenizing.
// Positions in the tests therefore count from the first token that is kept.
std::vector<Token> question(std::string_view text) {
  const auto all = tokenize(text);
  const auto [start, end] = trim_question(all);
  return {all.begin() + start, all.begin() + end};
}

// Each input as name=slot@position or name:fixed-json.
std::string describe(const DocumentedQuestion& dq) {
  // Indexed by slot.index(), so the names must follow the order of the alternatives in Slot.
  // Reordering them there without doing so here prints wrong names, and an eighth alternative
  // would read past the array.
  static constexpr const char* kSlots[] = {"Plain", "Percent", "WithUnit", "Converted", "ListElement", "ListArray", "ListText"};
  std::string out;
  for (const DocumentedInput& in : dq.inputs) {
    if (!out.empty()) out += ' ';
    out += in.name;
    // slotted() is null for an input with a fixed value, and only then is fixed() dereferenced. A
    // slot on the 10 of "t = 10 mm" prints as t=WithUnit@15(mm), and a negated one ends in (mm,-).
    if (const Slotted* s = in.slotted()) {
      out += std::string("=") + kSlots[s->slot.index()] + "@" + std::to_string(s->position);
      if (auto* w = std::get_if<slot::WithUnit>(&s->slot)) out += "(" + w->unit + (w->negate ? ",-" : "") + ")";
      if (auto* c = std::get_if<slot::Converted>(&s->slot)) out += "(" + c->unit + ")";
      if (auto* e = std::get_if<slot::ListElement>(&s->slot))
        out += "[" + std::to_string(e->index) + "]" + (e->integer ? "(int)" : "");
      if (auto* p = std::get_if<slot::Plain>(&s->slot); p && p->integer) out += "(int)";
      if (auto* t = std::get_if<slot::ListText>(&s->slot); t && t->bracketed) out += "[]";
    } else {
      out += ":" + json::to_text(*in.fixed());
    }
  }
  return out;
}

// "none" means that the form was refused, while an empty string means that it was read but has no
// inputs. The tables rely on that difference.
std::string read(std::string_view form) {
  auto dq = read_form(j(form), Model{});
  return dq ? describe(*dq) : "none";
}

// Each matched input as name=kind:value.
std::string describe(const std::optional<MatchedInputs>& matched) {
  if (!matched) return "none";
  std::string out;
  for (const auto& [name, v] : *matched) {
    if (!out.empty()) out += ' ';
    // Indexed by the numeric value of kind(), so the order here must follow the enumerators.
    static constexpr const char* kKinds[] = {"json", "text", "int", "float"};
    out += name + "=" + kKinds[static_cast<int>(v.kind())] + ":" + json::to_text(input_value_to_json(v));
  }
  return out;
}

// Each check moves one number by one and states the matching input, so together they confirm all
// three slots: b from 100 to 101, h from 150 to 151, t from 10 to 11. The checks must stay the
// last member, because angle_with_checks cuts the text there.
constexpr std::string_view kAngle = R"({"q": "Angle section: b = 100 mm, h = 150 mm, t = 10 mm", "outcome": "SOLVED",
  "key": "angle_section_properties", "inputs": {"b": "100 mm", "h": "150 mm", "t": "10 mm"}, "checks": [
  {"q": "Angle section: b = 101 mm, h = 150 mm, t = 10 mm", "inputs": {"b": "101 mm", "h": "150 mm", "t": "10 mm"}},
  {"q": "Angle section: b = 100 mm, h = 151 mm, t = 10 mm", "inputs": {"b": "100 mm", "h": "151 mm", "t": "10 mm"}},
  {"q": "Angle section: b = 100 mm, h = 150 mm, t = 11 mm", "inputs": {"b": "100 mm", "h": "150 mm", "t": "11 mm"}}]})";

TEST(ReadForm, WorkedAngleSection) {
  auto dq = read_form(j(kAngle), Model{});
  ASSERT_TRUE(dq);
  EXPECT_EQ(describe(*dq), "b=WithUnit@5(mm) h=WithUnit@10(mm) t=WithUnit@15(mm)");
  EXPECT_EQ(dq->key, "angle_section_properties");
  EXPECT_EQ(dq->outcome, "SOLVED");
  EXPECT_FALSE(dq->target);
  // Punctuation counts as tokens: Angle is 0, the colon 2, b 3, the equals sign 4, 100 is 5 and mm
  // 6. Each further value lies five tokens on, which puts the units at 6, 11 and 16 of 17.
  std::vector<bool> mask(17, false);
  mask[6] = mask[11] = mask[16] = true;
  EXPECT_EQ(dq->unit_mask, mask);
}

TEST(ReadForm, Table) {
  // A number gets a slot only when its place is unambiguous: a 3 claimed by both a and b, or a 300
  // standing twice in a list, leaves the input fixed. The slot type records how text and value
  // relate: 95% stated as 0.95 is Percent, and 2000 mm stated as 2 is Converted, since 2000 mm is
  // 2 m. An empty checks list leaves x fixed, while a form with no checks member keeps its slot.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"q": "Angle section: b = 100 mm, h = 150 mm, t = 200 mm", "outcome": "INVALID_INPUT", "key": "k"})", ""},
      {R"({"q": 5, "outcome": "SOLVED", "key": "k", "inputs": {}})", "none"},
      {R"({"q": "x = 1", "outcome": "SOLVED", "inputs": {"x": 1}})", "none"},
      {R"({"q": "x = 1", "outcome": "SOLVED", "key": "", "inputs": {"x": 1}})", "none"},
      {R"({"q": "x = 1", "outcome": "SOLVED", "key": "k", "inputs": [1]})", "none"},
      {R"({"q": "x = 1", "outcome": "SOLVED", "key": "k", "inputs": {"x": 1}, "checks": []})", "x:1"},
      {R"({"q": "x = 1", "outcome": "SOLVED", "key": "k", "inputs": {"x": 1}})", "x=Plain@2(int)"},
      {R"({"q": "R = 95%", "outcome": "SOLVED", "key": "k", "inputs": {"R": 0.95}})", "R=Percent@2"},
      {R"({"q": "R = 0.95", "outcome": "SOLVED", "key": "k", "inputs": {"R": 0.95}})", "R=Plain@2"},
      {R"({"q": "L = 2000 mm", "outcome": "SOLVED", "key": "k", "inputs": {"L": 2}})", "L=Converted@2(mm)"},
      {R"({"q": "ends = cantilever", "outcome": "SOLVED", "key": "k", "inputs": {"ends": "cantilever"}})",
       "ends:\"cantilever\""},
      {R"({"q": "nodes = [0 0; 4 0; 2 3]", "outcome": "SOLVED", "key": "k", "inputs": {"nodes": "[0 0; 4 0; 2 3]"}})",
       "nodes:\"[0 0; 4 0; 2 3]\""},
      {R"({"q": "n = 4, I = 8e-6 m^4", "outcome": "SOLVED", "key": "k", "inputs": {"n": 4, "I": "8e-6 m^4"}})",
       "n=Plain@2(int) I=WithUnit@6(m^4)"},
      {R"({"q": "a = 3, b = 5", "outcome": "SOLVED", "key": "k", "inputs": {"a": 3, "b": 3}})", "a:3 b:3"},
      {R"({"q": "a = 3, b = 3", "outcome": "SOLVED", "key": "k", "inputs": {"a": 3, "b": 4}})", "a:3 b:4"},
      {R"({"q": "mu = 0.3", "outcome": "SOLVED", "key": "k", "inputs": {"mu": "0.3"}})", "mu:\"0.3\""},
      {R"({"q": "L = [300, 500]", "outcome": "SOLVED", "key": "k", "inputs": {"L": "300, 500"}})", "L=ListText@2"},
      {R"~({"q": "L = (300, 500)", "outcome": "SOLVED", "key": "k", "inputs": {"L": "[300, 500]"}})~", "L=ListText@2[]"},
      {R"({"q": "L = [300, 500]", "outcome": "SOLVED", "key": "k", "inputs": {"L": [300, 500.0]}})", "L=ListArray@2"},
      {R"({"q": "L = [300, 500]", "outcome": "SOLVED", "key": "k", "inputs": {"a": 300, "b": 500.0}})",
       "a=ListElement@2[0](int) b=ListElement@2[1]"},
      {R"({"q": "L = [300, 300]", "outcome": "SOLVED", "key": "k", "inputs": {"a": 300}})", "a:300"},
      {R"({"q": "x = 5 kN", "outcome": "SOLVED", "key": "k", "inputs": {"x": "5 kN"}, "target": "y"})",
       "x=WithUnit@2(kN)"},
      {R"({"q": "x = 5 kN", "outcome": "SOLVED", "key": "k", "inputs": {"x": "5 MPa"}})", "x:\"5 MPa\""},
  };
  for (const auto& [form, inputs] : cases) EXPECT_EQ(read(form), inputs) << form;
  // The unsolved form keeps its outcome and all its tokens, but the key comes back empty although
  // the form says "k".
  auto unanswered = read_form(j(cases[0].first), Model{});
  ASSERT_TRUE(unanswered);
  EXPECT_EQ(unanswered->outcome, "INVALID_INPUT");
  EXPECT_EQ(unanswered->key, "");
  EXPECT_EQ(unanswered->tokens.size(), 17u);
  EXPECT_EQ(read_form(j(R"({"q": "x = 1", "outcome": "SOLVED", "key": "k", "inputs": {}, "target": "y"})"), Model{})->target,
            "y");
  // A form without an outcome is still read, with the outcome left empty, and it needs no inputs.
  EXPECT_EQ(read_form(j(R"({"q": "x", "key": "k"})"), Model{})->outcome, "");
}

TEST(ReadForm, RepeatedNumberIsNoSlot) {
  // 100 stands twice and both b and h claim it: only t keeps a slot.
  std::string form(kAngle);
  // Rewrites every occurrence in the question, the inputs and the checks, so the form stays
  // consistent. Each search starts again from the beginning, and the loop ends because no
  // replacement contains the text it replaces. Afterwards b and h are both 100 mm, and each has a
  // check that moves it alone to 101 mm.
  for (auto [from, to] : {std::pair{"h = 150 mm", "h = 100 mm"}, std::pair{"\"h\": \"150 mm\"", "\"h\": \"100 mm\""},
                          std::pair{"h = 151 mm", "h = 101 mm"}, std::pair{"\"h\": \"151 mm\"", "\"h\": \"101 mm\""}})
    for (std::size_t at; (at = form.find(from)) != std::string::npos;) form.replace(at, std::string_view(from).size(), to);
  EXPECT_EQ(read(form), "b:\"100 mm\" h:\"100 mm\" t=WithUnit@15(mm)");
}

TEST(ReadForm, BearingLife) {
  // R is stated as 0.95 for a written 95%, that is 95 / 100, so it becomes a Percent slot. The
  // word "ball" is no number and stays a fixed value.
  EXPECT_EQ(read(R"({"q": "Bearing life: C = 30 kN, F = 4 kN, n = 1500 rpm, R = 95%, kind = ball", "outcome": "SOLVED",
    "key": "k", "inputs": {"C": "30 kN", "F": "4 kN", "n": "1500 rpm", "R": 0.95, "kind": "ball"}})"),
            "C=WithUnit@5(kN) F=WithUnit@10(kN) n=WithUnit@15(rpm) R=Percent@20 kind:\"ball\"");
}

// Dereferences the result unchecked, so kAngle must be readable; WorkedAngleSection asserts that.
DocumentedQuestion angle() { return *read_form(j(kAngle), Model{}); }

TEST(MatchDocumentedQuestion, Table) {
  const DocumentedQuestion dq = angle();
  // Numbers may change, but the words, the units and the number of tokens must fit. A lower-case
  // "angle" is accepted, while ANGLE, MM and B for b are not. "Please" and a closing question mark
  // do not stand in the way, but "Please," with a comma does. 12 cm is refused because the example
  // says mm: the unit is compared, not converted.
  const std::pair<const char*, const char*> cases[] = {
      {"angle section: b = 120 mm, h = 150 mm, t = 12 mm",
       "b=text:\"120 mm\" h=text:\"150 mm\" t=text:\"12 mm\""},
      {"Please, Angle section: b = 100 mm, h = 150 mm, t = 10 mm?", "none"},
      {"Please Angle section: b = 100 mm, h = 150 mm, t = 10 mm?",
       "b=text:\"100 mm\" h=text:\"150 mm\" t=text:\"10 mm\""},
      {"Angle section: b = 12 cm, h = 150 mm, t = 10 mm", "none"},
      {"Angle section: b = 100 mm, h = 150 mm", "none"},
      {"Angle the section: b = 100 mm, h = 150 mm, t = 10 mm", "none"},
      {"ANGLE SECTION: b = 100 mm, h = 150 mm, t = 10 mm", "none"},
      {"Angle section: b = 100 MM, h = 150 mm, t = 10 mm", "none"},
      {"Angle section: B = 100 mm, h = 150 mm, t = 10 mm", "none"},
      {"Angle section: b = [1, 2] mm, h = 150 mm, t = 10 mm", "none"},
  };
  for (const auto& [text, inputs] : cases) EXPECT_EQ(describe(match_documented_question(dq, question(text))), inputs) << text;
}

// Builds a pattern by hand, so a slot can be tested that read_form might not choose for the text.
// The mask has one entry per token and marks no units. The second input is fixed, to show that
// such values come through beside a filled slot.
DocumentedQuestion one_slot(const char* q, const Slot& slot, std::size_t position) {
  DocumentedQuestion dq;
  dq.tokens = question(q);
  dq.unit_mask.assign(dq.tokens.size(), false);
  dq.outcome = "SOLVED";
  dq.key = "k";
  dq.inputs.push_back({"x", Slotted{slot, position}});
  dq.inputs.push_back({"fixed", j("[1, 2]")});
  return dq;
}

TEST(MatchDocumentedQuestion, SlotRules) {
  struct Case {
    const char* pattern;
    Slot slot;
    const char* question;
    const char* value;
  };
  // An integer slot refuses 2.5 and also 1e16, which a real slot accepts; 1e999 overflows and fits
  // neither. Percent divides by 100, so 50 gives 0.5. Negation flips the written sign: -5 gives "5
  // kN", and both 5 and +5 give "-5 kN". Converted needs a known unit, so zz gives no match. The
  // ListText flag alone decides whether the result has brackets, whatever the question uses. A
  // ListArray may change its length but not hold a nested list.
  const Case cases[] = {
      {"x = 1", slot::Plain{true}, "x = 2.5", "none"},
      {"x = 1", slot::Plain{true}, "x = 3", "int:3"},
      {"x = 1", slot::Plain{true}, "x = 1e16", "none"},
      {"x = 1", slot::Plain{false}, "x = 1e16", "float:1e+16"},
      {"x = 1", slot::Plain{false}, "x = 1e999", "none"},
      {"x = 1", slot::Percent{}, "x = 50", "float:0.5"},
      {"x = 1", slot::WithUnit{"kN", true}, "x = -5", "text:\"5 kN\""},
      {"x = 1", slot::WithUnit{"kN", true}, "x = +5", "text:\"-5 kN\""},
      {"x = 1", slot::WithUnit{"kN", true}, "x = 5", "text:\"-5 kN\""},
      {"x = 1", slot::WithUnit{"", false}, "x = 5", "text:\"5\""},
      {"x = 1 mm", slot::Converted{"mm"}, "x = 2000 mm", "float:2.0"},
      {"x = 1 zz", slot::Converted{"zz"}, "x = 2000 zz", "none"},
      {"x = (1, 2)", slot::ListText{true}, "x = (1, 2)", "text:\"[1, 2]\""},
      {"x = (1, 2)", slot::ListText{false}, "x = (350, 450)", "text:\"350, 450\""},
      {"x = [1, 2]", slot::ListArray{}, "x = [[1, 2]]", "none"},
      {"x = [1, 2]", slot::ListArray{}, "x = [3, 4, 5]", "json:[3,4,5]"},
      {"x = [1, 2]", slot::ListElement{1, true}, "x = [1, 7]", "int:7"},
      {"x = [1, 2]", slot::ListElement{1, true}, "x = [3, 7]", "none"},  // element 0 is not a slot
      {"x = [1, 2]", slot::ListElement{1, false}, "x = [1]", "none"},
      {"x = 1", slot::Plain{false}, "x = [1]", "none"},
      {"x = [1]", slot::ListArray{}, "x = 1", "none"},
  };
  for (const Case& c : cases) {
    // Position 2 is the value in each pattern: x is 0 and the equals sign 1.
    const auto m = match_documented_question(one_slot(c.pattern, c.slot, 2), question(c.question));
    std::string got = describe(m);
    const std::string fixed = " fixed=json:[1,2]";
    if (m) {
      // Guards the unsigned subtractions below, which would wrap around on a shorter text. For
      // "x=int:3 fixed=json:[1,2]" the suffix takes 17 of 24 characters and "x=" two more, which
      // leaves the five of "int:3". It relies on matched inputs keeping the order of dq.inputs.
      ASSERT_GT(got.size(), fixed.size() + 2);
      EXPECT_EQ(got.substr(got.size() - fixed.size()), fixed) << c.question;
      got = got.substr(2, got.size() - fixed.size() - 2);
    }
    EXPECT_EQ(got, c.value) << c.pattern << " / " << c.question;
  }
}

TEST(MatchDocumentedQuestion, WithoutSlotsOnlyTheSameTokens) {
  // With no slot to fill, a number in the question must equal the one in the pattern, so [1, 3]
  // does not match [1, 2]. Spacing inside the list and the capitals of Lengths and Frame make no
  // difference.
  DocumentedQuestion dq;
  dq.tokens = question("lengths = [1, 2] for the frame");
  dq.unit_mask.assign(dq.tokens.size(), false);
  dq.inputs.push_back({"n", j("3")});
  dq.inputs.push_back({"r", j("2.5")});
  EXPECT_EQ(describe(match_documented_question(dq, question("Lengths = [1,2] for the Frame"))), "n=int:3 r=float:2.5");
  EXPECT_EQ(describe(match_documented_question(dq, question("lengths = [1, 3] for the frame"))), "none");
  // A match without inputs is still a match: it describes as an empty string and not as "none".
  dq.inputs.clear();
  EXPECT_EQ(describe(match_documented_question(dq, question("lengths = [1, 2] for the frame"))), "");
}

TEST(IsSymbolLike, Table) {
  // Capitals alone do not decide: Sy counts but Of and Sut do not, and E counts but a does not.
  for (const char* w : {"E", "Sy", "kN", "MPa", "dB", "x\u03a3"}) EXPECT_TRUE(is_symbol_like(tokenize(w)[0])) << w;
  for (const char* w : {"a", "the", "Sut", "beam", "5", "=", "Of"}) EXPECT_FALSE(is_symbol_like(tokenize(w)[0])) << w;
}

TEST(InputValueToJson, Table) {
  EXPECT_EQ(json::to_text(input_value_to_json(InputValue::integer(-3))), "-3");
  EXPECT_EQ(json::to_text(input_value_to_json(InputValue::real(0.1))), "0.1");
  // JSON has no way to write NaN, so it becomes null.
  EXPECT_EQ(json::to_text(input_value_to_json(InputValue::real(std::nan("")))), "null");
  EXPECT_EQ(json::to_text(input_value_to_json(InputValue::text("a\"b"))), "\"a\\\"b\"");
  EXPECT_EQ(json::to_text(input_value_to_json(InputValue::json(j("[1, {\"a\": null}]")))), "[1,{\"a\":null}]");
}

TEST(ValuesAgree, Table) {
  struct Case {
    const char* a;
    const char* b;
    bool agree;
  };
  // Numbers agree within a small relative tolerance: 2.0 and 2.0000001 differ by 5e-8 of their
  // size and agree, 2.00001 by 5e-6 and does not. Text that is wholly a number or a list gets the
  // same tolerance, but "2.0 m" does not, and units are not converted. A list may agree with its
  // text, yet the number 1 does not agree with the text "1". An overflowing 1e999 does not agree
  // even with itself.
  const Case cases[] = {
      {R"("400, 200")", R"("[400, 200]")", true},
      {R"("100 mm")", R"("0.1 m")", false},
      {"2.0", "2.0000001", true},
      {"2.0", "2.00001", false},
      {R"("2.0")", R"("2.0000001")", true},
      {R"("2.0 m")", R"("2.0000001 m")", false},
      {R"("2.0 M")", R"("2.0 m")", true},
      {R"("1, 2")", "[1, 2]", true},
      {"[1, 2]", R"("[1, 2.0000001]")", true},
      {R"("a")", "[1]", false},
      {"[1, [2]]", "[1, [2]]", true},
      {"[1]", "[1, 2]", false},
      {"1", R"("1")", false},
      {"null", "null", true},
      {"true", "false", false},
      {R"({"a": 1})", R"({"a": 1})", true},
      {"1e999", "1e999", false},
  };
  for (const Case& c : cases) EXPECT_EQ(values_agree(j(c.a), j(c.b), false), c.agree) << c.a << " ~ " << c.b;
  // With the last argument true, the values are compared by their "si" members, so a bare 2.0 does
  // not agree even with an equal one.
  EXPECT_TRUE(values_agree(j(R"({"si": 2.0})"), j(R"({"si": 2.0000001})"), true));
  EXPECT_FALSE(values_agree(j("2.0"), j("2.0"), true));
}

// The angle form with its checks replaced.
std::string angle_with_checks(const std::string& checks) {
  std::string form(kAngle);
  // Cuts from the checks to the end of the text, then writes the new list and closes both the
  // array and the object.
  form.replace(form.find("\"checks\": ["), std::string::npos, "\"checks\": [" + checks + "]}");
  return form;
}

// The first three arguments are numbers in the question and the last three the inputs stated for
// it. They are passed separately so that a test can make the two disagree.
std::string check(const char* b, const char* h, const char* t, const char* sb, const char* sh, const char* st) {
  return std::string(R"({"q": "Angle section: b = )") + b + " mm, h = " + h + " mm, t = " + t +
         R"( mm", "inputs": {"b": ")" + sb + R"(", "h": ")" + sh + R"(", "t": ")" + st + "\"}}";
}

TEST(FormChecks, ConfirmAndRefute) {
  // Only t changes here, so only t is confirmed; b and h lose their slots and keep the worked
  // values.
  const std::string confirm_t = check("100", "150", "11", "100 mm", "150 mm", "11 mm");
  EXPECT_EQ(read(angle_with_checks(confirm_t)), "b:\"100 mm\" h:\"150 mm\" t=WithUnit@15(mm)");
  // Two tokens changed at once: no effect.
  EXPECT_EQ(read(angle_with_checks(check("101", "150", "11", "101 mm", "150 mm", "11 mm"))),
            "b:\"100 mm\" h:\"150 mm\" t:\"10 mm\"");
  // One token changed but two inputs stated as changed: refutes t.
  EXPECT_EQ(read(angle_with_checks(confirm_t + "," + check("100", "150", "12", "100 mm", "151 mm", "12 mm"))),
            "b:\"100 mm\" h:\"150 mm\" t:\"10 mm\"");
  // A later check whose stated value the changed token does not give refutes an earlier confirmation.
  EXPECT_EQ(read(angle_with_checks(confirm_t + "," + check("100", "150", "12", "100 mm", "150 mm", "11 mm"))),
            "b:\"100 mm\" h:\"150 mm\" t:\"10 mm\"");
  // A check of another token count, or of no usable shape, has no effect.
  EXPECT_EQ(read(angle_with_checks(confirm_t + R"(, {"q": "Angle section"}, 5, {"q": "x", "inputs": {}})")),
            "b:\"100 mm\" h:\"150 mm\" t=WithUnit@15(mm)");
}

TEST(FormChecks, OnlyTheFirst32Count) {
  const std::string useless = check("100", "150", "10", "100 mm", "150 mm", "10 mm");  // changes nothing
  std::string checks;
  // Fills all 32 places, so the useful check added below is the 33rd and is not counted. The
  // trailing commas are valid because another check always follows.
  for (int i = 0; i < 32; ++i) checks += useless + ",";
  EXPECT_EQ(read(angle_with_checks(checks + check("100", "150", "11", "100 mm", "150 mm", "11 mm"))),
            "b:\"100 mm\" h:\"150 mm\" t:\"10 mm\"");
  checks.clear();
  // One fewer makes the same check the 32nd, which still counts and confirms t.
  for (int i = 0; i < 31; ++i) checks += useless + ",";
  EXPECT_EQ(read(angle_with_checks(checks + check("100", "150", "11", "100 mm", "150 mm", "11 mm"))),
            "b:\"100 mm\" h:\"150 mm\" t=WithUnit@15(mm)");
}

// A model with one relation over a temperature and a length, for solving a relation.
Model relation_model() {
  Model m;
  Relation r;
  r.key = "expansion";
  RelationSymbol dt, l;
  dt.name = "dT";
  dt.kind = "temperature_difference";
  l.name = "L";
  l.kind = "length";
  // The symbols are copied here and the relation on the next line, so their fields must be set
  // beforehand.
  r.symbols = {dt, l};
  m.relations = {r};
  Kind length{"length", "m", {}, false};
  // Index 1 of the exponents is length and index 4 temperature. The map keys below must equal the
  // kind names given to the symbols.
  length.dim.exp[1] = Rational{1, 1};
  Kind diff{"temperature_difference", "K", {}, true};
  diff.dim.exp[4] = Rational{1, 1};
  m.kinds = {{"length", length}, {"temperature_difference", diff}};
  return m;
}

TEST(ReadForm, RelationRoad) {
  const Model m = relation_model();
  // The key names a relation of the model, so inputs are stated in SI: 20 °C as a difference is 20
  // K. The question says -2000 mm and the form 2 m, which gives L a negated slot; a later 1000 mm
  // is therefore passed on as -1000 mm.
  auto dq = read_form(j(R"({"q": "dT = 20 °C, L = -2000 mm", "outcome": "SOLVED", "key": "expansion",
      "inputs": {"dT": {"si": 20}, "L": {"si": 2}}})"), m);
  ASSERT_TRUE(dq);
  EXPECT_EQ(describe(*dq), "dT=WithUnit@2(\u00b0C) L=WithUnit@8(mm,-)");
  const auto matched = match_documented_question(*dq, question("dT = 30 °C, L = 1000 mm"));
  EXPECT_EQ(describe(matched), "dT=text:\"30 \u00b0C\" L=text:\"-1000 mm\"");
  // A stated value without a slot and without a finite "si" makes the form unreadable.
  EXPECT_FALSE(read_form(j(R"({"q": "dT = 20 K", "outcome": "SOLVED", "key": "expansion",
      "inputs": {"dT": {"si": 20}, "L": 3}})"), m));
  // L does not occur in the question, so its "si" value is kept as the bare number 3.0.
  auto fixed = read_form(j(R"({"q": "dT = 20 K", "outcome": "SOLVED", "key": "expansion",
      "inputs": {"dT": {"si": 20}, "L": {"si": 3}}})"), m);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(describe(*fixed), "dT=WithUnit@2(K) L:3.0");
  // Checks read the changed value back to SI.
  auto checked = read_form(j(R"({"q": "dT = 20 K", "outcome": "SOLVED", "key": "expansion",
      "inputs": {"dT": {"si": 20}}, "checks": [{"q": "dT = 25 K", "inputs": {"dT": {"si": 25}}}]})"), m);
  ASSERT_TRUE(checked);
  EXPECT_EQ(describe(*checked), "dT=WithUnit@2(K)");
}

}  // namespace mk::ask::documented_cases
