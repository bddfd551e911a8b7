/*
 * Loads model distributions from JSON text with load_model and checks the records that come out.
 * One large sample mixes well-formed entries with wrongly typed ones, to fix which of them fall
 * back to defaults, which are dropped and which are kept. A second test finds the least a
 * distribution needs, and a third pairs broken texts with the exact error for each. Together they
 * draw the line between what the loader tolerates and what makes it refuse the whole text, so a
 * change in leniency shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pack/model.h"

namespace mk {
namespace {

// A small distribution with every record type the reader knows.
constexpr std::string_view kDistribution = R"json({
  "distribution": "test-dist", "model": "test_model", "version": "0.1",
  "skipped": ["anything"], "unknown_key": 1,
  "kinds": {
    "length": {"unit": "m", "dim": ["0", "1"], "difference": false},
    "temperature_difference": {"unit": "K", "dim": ["0", "0", "0", "0", "1", "0", "0", "0"], "difference": true},
    "root_length": {"unit": "m^(1/2)", "dim": ["0", "1/2", "0", "0", "0", "0", "0", "0", "x"]},
    "odd": {"unit": 5, "dim": ["-0.5", " 2 / -4 "]},
    "length": {"unit": "m", "dim": ["0", "1", "0", "0", "0", "0", "0", "0"]}
  },
  "labels": {
    "a rod of length": ["length", "plain"],
    "three parts": ["length", "plain", "extra"],
    "odd label": [5, "plain"],
    "not a list": "length"
  },
  "procedures": [
    {"key": "beam", "name": "A beam", "method": "d = F L", "primary": "d",
     "inputs": [
       {"symbol": "L", "kind": "length", "meaning": "span", "type": "number"},
       {"symbol": "n", "kind": "number", "meaning": "count", "type": "integer", "required": false,
        "min": 1, "max": 2.5, "min_length": 3, "max_length": "4"},
       {"symbol": "c", "kind": "number", "type": "choice", "choices": ["a", 7, "b"], "required": "no",
        "min": 1e999, "max": "3", "min_length": -1, "max_length": 1.5},
       {"symbol": "v", "type": "vector", "min_length": 1e2, "max_length": 10, "min": -4}
     ],
     "outputs": [
       {"symbol": "d", "kind": "length", "meaning": "deflection", "expr": null},
       {"symbol": "e", "kind": "number", "meaning": "twice", "expr": {"*": [{"n": 2}, {"s": "L"}]}}
     ],
     "conditions": [{"text": "L > 0", "diff": {"s": "L"}, "op": ">"}, {"diff": {"n": 1}}],
     "equations": [{"lhs": {"s": "e"}, "rhs": {"*": [{"n": 2}, {"s": "L"}]}}],
     "assumptions": ["small", 3, "linear"], "structured_example": "solve('beam', L='2 m')",
     "topic": "beams / simple", "keywords": ["k"], "templates": ["t"], "questions": ["q?"], "native": true},
    "not an object",
    {"key": "beam", "name": "second with the same key", "inputs": 5, "native": "yes"}
  ],
  "relations": [
    {"key": "ohm", "name": "Ohm's law", "equation": "V = I R", "lhs": "V", "family": "circuits",
     "order": ["V", "I", "R"],
     "symbols": {
       "V": {"kind": "voltage", "desc": "voltage", "default": {"value": "  -2.5e1 ", "unit": "V",
             "assumption": "", "unless": ["x"]}},
       "I": {"kind": "current", "role": "", "sign": "positive", "default": {"value": 3, "assumption": 4}},
       "R": {"kind": "resistance", "role": "load", "default": "none"}
     },
     "forms": {"V": [{"form": {"*": [{"s": "I"}, {"s": "R"}]}, "alt": {"n": 1}, "variants": [{"n": 2}],
                      "terms": [], "bounded_terms": [{"s": "I"}]},
                     {"form": {"n": 0}, "alt": 5, "variants": 5, "terms": [], "bounded_terms": []}],
               "I": []},
     "assumptions": ["ideal"], "requires": ["dc"], "excludes": ["ac"], "dimensions_consistent": true,
     "residual_terms": [{"s": "V"}], "residual_bounded": [], "examples": ["V=IR"]}
  ],
  "terms": {"context": [], "sign": ["brakes at"]},
  "forms": [{"q": "How far?", "outcome": "NEEDS_INPUT"}, 7]
})json";

TEST(LoadModel, ReadsEveryRecordType) {
  // The text is valid throughout as far as the loader is concerned: the misfits in it are of the
  // tolerated sort, and a single fatal one would stop this test at the next line.
  auto loaded = load_model(kDistribution);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const Model& m = *loaded;
  EXPECT_EQ(m.model, "test_model");
  EXPECT_EQ(m.distribution, "test-dist");
  EXPECT_EQ(m.version, "0.1");
  EXPECT_FALSE(m.native_fn);

  // The text has five entries, but "length" is written twice and counts once.
  ASSERT_EQ(m.kinds.size(), 4u);
  const Kind& length = m.kinds.at("length");
  EXPECT_EQ(length.unit, "m");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(length.dim.exp[1], (Rational{1, 1}));
  EXPECT_EQ(length.dim.exp[2], (Rational{0, 1}));
  // The later "length" record has no "difference" member, so this is the default for a missing
  // flag.
  EXPECT_FALSE(length.difference);
  EXPECT_TRUE(m.kinds.at("temperature_difference").difference);
  EXPECT_EQ(m.kinds.at("root_length").dim.exp[1], (Rational{1, 2}));  // ninth entry unread
  const Kind& odd = m.kinds.at("odd");
  // A unit that is not a string reads as empty and does not fail the load.
  EXPECT_EQ(odd.unit, "");
  // Exponents may be decimals or fractions with spaces around their parts, and come out in lowest
  // terms with the sign on top: "-0.5" and " 2 / -4 " both give -1/2.
  EXPECT_EQ(odd.dim.exp[0], (Rational{-1, 2}));
  EXPECT_EQ(odd.dim.exp[1], (Rational{-1, 2}));

  // A label must be a list of exactly two parts. The one with three parts and the one that is a
  // bare string are left out.
  ASSERT_EQ(m.labels.size(), 2u);
  EXPECT_EQ(m.labels.at("a rod of length").kind, "length");
  EXPECT_EQ(m.labels.at("a rod of length").role, "plain");
  // With two parts the label stays, and just the part that is not a string becomes empty.
  EXPECT_EQ(m.labels.at("odd label").kind, "");
  EXPECT_EQ(m.labels.at("odd label").role, "plain");

  // The entry that is no object still takes a place, so positions here match those in the text.
  ASSERT_EQ(m.procedures.size(), 3u);
  const Procedure& p = m.procedures[0];
  EXPECT_EQ(p.key, "beam");
  EXPECT_EQ(p.name, "A beam");
  EXPECT_EQ(p.method, "d = F L");
  EXPECT_EQ(p.primary, "d");
  // The 3 in the middle is dropped and the strings around it close up.
  EXPECT_EQ(p.assumptions, (std::vector<std::string>{"small", "linear"}));
  EXPECT_EQ(p.structured_example, "solve('beam', L='2 m')");
  EXPECT_EQ(p.topic, "beams / simple");
  EXPECT_EQ(p.keywords, std::vector<std::string>{"k"});
  EXPECT_EQ(p.templates, std::vector<std::string>{"t"});
  EXPECT_EQ(p.questions, std::vector<std::string>{"q?"});
  EXPECT_TRUE(p.native);

  ASSERT_EQ(p.inputs.size(), 4u);
  const InputSpec& L = p.inputs[0];
  EXPECT_EQ(L.symbol, "L");
  EXPECT_EQ(L.kind, "length");
  EXPECT_EQ(L.meaning, "span");
  // "required" is absent here, and an input counts as required unless the text says false.
  EXPECT_TRUE(L.required);
  EXPECT_EQ(L.type, "number");
  EXPECT_FALSE(L.min || L.max || L.min_length || L.max_length);
  const InputSpec& n = p.inputs[1];
  EXPECT_FALSE(n.required);
  ASSERT_TRUE(n.min && n.max);
  EXPECT_EQ(n.min->value, 1.0);
  // A bound keeps its number both as a double and as written, so it can be shown the way the text
  // spelled it.
  EXPECT_EQ(n.min->text, "1");
  EXPECT_EQ(n.max->value, 2.5);
  EXPECT_EQ(n.max->text, "2.5");
  EXPECT_EQ(n.min_length, 3u);
  EXPECT_FALSE(n.max_length);  // a string is no length
  const InputSpec& c = p.inputs[2];
  EXPECT_TRUE(c.required);  // "required" that is a string
  EXPECT_EQ(c.choices, (std::vector<std::string>{"a", "b"}));
  // 1e999 has no finite double, so the input is left without a lower bound instead of with an
  // infinite one.
  EXPECT_FALSE(c.min);  // 1e999
  EXPECT_FALSE(c.max);  // a string
  EXPECT_FALSE(c.min_length);  // -1
  EXPECT_FALSE(c.max_length);  // 1.5
  const InputSpec& v = p.inputs[3];
  // 1e2 equals 100 but is not written as a whole number, and a length has to be.
  EXPECT_FALSE(v.min_length);  // 1e2
  EXPECT_EQ(v.max_length, 10u);
  EXPECT_EQ(v.min->text, "-4");
  EXPECT_EQ(v.kind, "");

  ASSERT_EQ(p.outputs.size(), 2u);
  // A null expression means the output has none; an object that is no known node is an error
  // instead, as the "expr": {} case of EveryLoaderError shows.
  EXPECT_FALSE(p.outputs[0].expr);
  EXPECT_EQ(p.outputs[0].meaning, "deflection");
  ASSERT_TRUE(p.outputs[1].expr);
  EXPECT_EQ(*p.outputs[1].expr, ExprNode::product({ExprNode::constant(2), ExprNode::var("L")}));
  ASSERT_EQ(p.conditions.size(), 2u);
  EXPECT_EQ(p.conditions[0].text, "L > 0");
  EXPECT_EQ(p.conditions[0].op, ">");
  // diff is the one part of a condition that has to be there; text and op fall back to empty
  // strings.
  EXPECT_EQ(p.conditions[0].diff, ExprNode::var("L"));
  EXPECT_EQ(p.conditions[1].op, "");
  ASSERT_EQ(p.equations.size(), 1u);
  EXPECT_EQ(p.equations[0].lhs, ExprNode::var("e"));

  EXPECT_EQ(m.procedures[1].key, "");  // not an object: every field at its default
  EXPECT_FALSE(m.procedures[1].native);
  // "inputs" is the number 5 here and reads as an empty list.
  EXPECT_TRUE(m.procedures[2].inputs.empty());
  EXPECT_FALSE(m.procedures[2].native);
  // Addresses are compared, since the third record has the same key and a check of the key could
  // not tell the two apart.
  EXPECT_EQ(find_procedure(m.procedures, "beam"), &m.procedures[0]);  // the first of two
  // Keys match exactly: neither letter case nor a trailing space is forgiven.
  EXPECT_EQ(find_procedure(m.procedures, "Beam"), nullptr);
  EXPECT_EQ(find_procedure(m.procedures, "beam "), nullptr);
  EXPECT_EQ(find_procedure(m.procedures, "nothing"), nullptr);

  ASSERT_EQ(m.relations.size(), 1u);
  const Relation& r = m.relations[0];
  EXPECT_EQ(r.key, "ohm");
  EXPECT_EQ(r.name, "Ohm's law");
  EXPECT_EQ(r.equation, "V = I R");
  EXPECT_EQ(r.lhs, "V");
  EXPECT_EQ(r.family, "circuits");
  EXPECT_EQ(r.assumptions, std::vector<std::string>{"ideal"});
  EXPECT_EQ(r.requires_words, std::vector<std::string>{"dc"});
  EXPECT_EQ(r.excludes, std::vector<std::string>{"ac"});
  EXPECT_EQ(r.examples, std::vector<std::string>{"V=IR"});
  EXPECT_TRUE(r.dimensions_consistent);
  // There is one entry for each name in "order", and each name has to be found in "symbols".
  ASSERT_EQ(r.symbols.size(), 3u);
  const RelationSymbol& V = r.symbols[0];
  EXPECT_EQ(V.name, "V");
  EXPECT_EQ(V.role, "plain");
  EXPECT_EQ(V.sign, "any");
  EXPECT_EQ(V.desc, "voltage");
  ASSERT_TRUE(V.default_value);
  // A default may be a string; the spaces around it are trimmed before "-2.5e1" is read as -25.
  EXPECT_EQ(V.default_value->value, -25.0);
  EXPECT_EQ(V.default_value->unit, "V");
  // An empty assumption is kept as an empty string, which differs from having none: the number 4
  // given for the next symbol leaves the optional unset.
  EXPECT_EQ(V.default_value->assumption, std::optional<std::string>(""));
  EXPECT_EQ(V.default_value->unless, std::vector<std::string>{"x"});
  const RelationSymbol& I = r.symbols[1];
  // An empty role counts as missing and becomes "plain", the same as for the symbol that names no
  // role.
  EXPECT_EQ(I.role, "plain");
  EXPECT_EQ(I.sign, "positive");
  EXPECT_EQ(I.default_value->value, 3.0);
  EXPECT_FALSE(I.default_value->assumption);
  EXPECT_EQ(r.symbols[2].role, "load");
  // The default is the string "none" and not an object, so there is no default and no error.
  EXPECT_FALSE(r.symbols[2].default_value);
  ASSERT_EQ(r.forms.size(), 2u);
  const std::vector<SolvedForm>* vf = r.forms_for("V");
  ASSERT_TRUE(vf);
  ASSERT_EQ(vf->size(), 2u);
  EXPECT_EQ((*vf)[0].alt, std::optional<ExprNode>(ExprNode::constant(1)));
  EXPECT_EQ((*vf)[0].variants.size(), 1u);
  EXPECT_EQ((*vf)[0].bounded_terms.size(), 1u);
  // An alt that is not an object is ignored, and so are variants that are not a list. An alt that
  // is an object must be a valid expression or the load fails.
  EXPECT_FALSE((*vf)[1].alt);
  EXPECT_TRUE((*vf)[1].variants.empty());
  // A symbol listed with no forms gives an empty list, while one not listed at all gives a null
  // pointer, so callers must check the pointer before using it.
  EXPECT_TRUE(r.forms_for("I")->empty());
  EXPECT_EQ(r.forms_for("R"), nullptr);
  EXPECT_EQ(r.residual_terms.size(), 1u);

  // These entries are kept as plain JSON, so the stray 7 is counted too.
  EXPECT_EQ(m.forms.size(), 2u);
  EXPECT_EQ(m.forms[0].find("q")->as_string()->size(), 8u);
  EXPECT_TRUE(m.terms.is_object());
}

TEST(LoadModel, SmallestModels) {
  // "kinds" and "relations" are the two members that must be present, though both may be empty.
  auto empty = load_model(R"({"kinds": {}, "relations": []})");
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->procedures.empty());
  EXPECT_TRUE(empty->labels.empty());
  EXPECT_TRUE(empty->forms.empty());
  // Absent terms stay a JSON null rather than becoming an empty object.
  EXPECT_TRUE(empty->terms.is_null());
  EXPECT_EQ(empty->model, "");
  // Optional members of the wrong type are treated as if they were missing: an object for
  // procedures, a list for labels, a number for the model name. A kind that is not an object still
  // gets an entry with a zero dimension.
  auto defaults = load_model(R"({"kinds": {"k": 3, "j": {"dim": 7}}, "relations": [], "procedures": {},
                                 "labels": [], "forms": {}, "model": 1})");
  ASSERT_TRUE(defaults.ok());
  EXPECT_EQ(defaults->kinds.at("k").dim, Dimension{});
  EXPECT_EQ(defaults->kinds.at("j").unit, "");
  EXPECT_TRUE(defaults->procedures.empty());
}

TEST(LoadModel, EveryLoaderError) {
  // The fragment ends in a comma so that more members can follow it directly.
  const std::string kinds = R"("kinds": {}, )";
  // The body lands inside a single relation with the key "r", which is why some of the errors
  // below begin with "r:".
  auto relation = [](std::string body) {
    return R"({"kinds": {}, "relations": [{"key": "r", )" + body + "}]}";
  };
  // These two fragments are valid parts of a relation. A case adds the ones it needs, so that the
  // part it breaks is the first fault the loader meets.
  const std::string sym_ok = R"("symbols": {"x": {}}, "order": ["x"], )";
  const std::string forms_ok = R"("forms": {}, "residual_terms": [], "residual_bounded": [])";
  auto procedure = [&](std::string body) {
    return "{" + kinds + R"("relations": [], "procedures": [)" + body + "]}";
  };
  // The members are std::string because many texts are joined at run time and a pointer into such
  // a temporary would dangle. Reader errors pass through with their position, while loader errors
  // name the record or the missing part. Some cases also fix the order of checks: the form with
  // "alt": {"k": "tau"} has no "terms" either, yet the unknown constant is reported, so alt is
  // read before the term lists.
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"{\"kinds\": ", "expected a value at line 1 column 11"},
      {"{\"kinds\": {}, \"relations\": []}\n x", "trailing characters after the value at line 2 column 2"},
      {"", "expected a value, found the end of the text at line 1 column 1"},
      {R"({"relations": []})", "no kinds"},
      {R"({"kinds": [], "relations": []})", "no kinds"},
      {R"({"kinds": {}})", "no relations"},
      {R"({"kinds": {}, "relations": {}})", "no relations"},
      {R"({"kinds": {"force": {"dim": ["1", "x"]}}, "relations": []})", "bad dimension of force"},
      {R"({"kinds": {"force": {"dim": ["1/0"]}}, "relations": []})", "bad dimension of force"},
      {relation(R"("symbols": [])"), "no symbols"},
      {relation(R"("order": ["x"])"), "no symbols"},
      {relation(R"("symbols": {}, "order": ["q"], )" + forms_ok), "r: no symbol q"},
      {relation(R"("symbols": {"x": {"default": {"value": "abc"}}}, "order": ["x"], )" + forms_ok),
       "invalid float literal"},
      {relation(R"("symbols": {"x": {"default": {"value": " "}}}, "order": ["x"], )" + forms_ok),
       "cannot parse float from empty string"},
      {relation(R"("symbols": {"x": {"default": {"unit": "m"}}}, "order": ["x"], )" + forms_ok), "r: bad default"},
      {relation(R"("symbols": {"x": {"default": {"value": null}}}, "order": ["x"], )" + forms_ok), "r: bad default"},
      {relation(sym_ok + R"("residual_terms": [], "residual_bounded": [])"), "no forms"},
      {relation(sym_ok + R"("forms": [], "residual_terms": [], "residual_bounded": [])"), "no forms"},
      {relation(sym_ok + R"("forms": {"x": {}}, "residual_terms": [], "residual_bounded": [])"), "bad forms"},
      {relation(sym_ok + R"("forms": {"x": [{"form": {"n": 1}, "bounded_terms": []}]})"), "expected a list"},
      {relation(sym_ok + R"("forms": {"x": [{"form": {"n": 1}, "terms": []}]})"), "expected a list"},
      {relation(sym_ok + R"("forms": {"x": [{"terms": [], "bounded_terms": []}]})"),
       "an expression node must be an object"},
      {relation(sym_ok + R"("forms": {"x": [{"form": {"n": 1}, "alt": {"k": "tau"}}]})"), "unknown constant tau"},
      {relation(sym_ok + R"("forms": {"x": [{"form": {"n": 1}, "variants": [{}]}]})"), "unknown expression node"},
      {relation(sym_ok + R"("forms": {}, "residual_bounded": [])"), "expected a list"},
      {relation(sym_ok + R"("forms": {}, "residual_terms": [])"), "expected a list"},
      {relation(sym_ok + R"("forms": {}, "residual_terms": [{"n": "1"}], "residual_bounded": [])"), "bad number"},
      {procedure(R"({"outputs": [{"expr": {}}]})"), "unknown expression node"},
      {procedure(R"({"conditions": [{"text": "t", "op": ">"}]})"), "an expression node must be an object"},
      {procedure(R"({"equations": [{"lhs": {"n": 1}}]})"), "an expression node must be an object"},
      {procedure(R"({"equations": [{"rhs": {"n": 1}, "lhs": {"s": 2}}]})"), "bad symbol"},
  };
  for (const Case& c : cases) {
    auto m = load_model(c.text);
    // A text that loads by mistake ends the test here, before error is asked of a result that
    // holds a model.
    ASSERT_FALSE(m.ok()) << c.text;
    EXPECT_EQ(m.error(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace mk
