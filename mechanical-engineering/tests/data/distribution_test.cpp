// The built-in distribution text read through the engine's model reader, and the worked
// forms' inputs read through the unit reader and the input coercion.
#include <gtest/gtest.h>

#include "coerce/coerce.h"
#include "model_support/distribution_text.h"
#include "pack/model.h"
#include "units/unit.h"

namespace distribution_test {

const mk::Model& model() { return me::test_support::distribution_model(); }

TEST(Distribution, LoadsWhole) {
  const mk::Model& m = model();
  EXPECT_EQ(m.model, "mechanical_engineering");
  EXPECT_EQ(m.distribution, "mechanical-engineering-morkat");
  EXPECT_EQ(m.version, "1.0.3");
  using me::test_support::distribution_count;
  EXPECT_EQ(m.kinds.size(), distribution_count("kinds"));
  EXPECT_EQ(m.labels.size(), distribution_count("labels"));
  EXPECT_TRUE(m.relations.empty());
  EXPECT_EQ(m.forms.size(), distribution_count("forms"));
  EXPECT_TRUE(m.terms.is_object());
  ASSERT_EQ(m.procedures.size(), distribution_count("procedures"));
  // Keys must rise strictly, so this rules out duplicates as well as disorder.
  for (std::size_t i = 1; i < m.procedures.size(); ++i) EXPECT_LT(m.procedures[i - 1].key, m.procedures[i].key);
  EXPECT_FALSE(m.native_fn);
}

// Reads one set of a solved form's inputs: a quantity to its kind's dimension, a typed input by
// coercion. Answers how many were read.
int read_inputs(const mk::Model& m, const mk::Procedure& p, const mk::json::Value* inputs) {
  // ASSERT macros need a void function, so this one pairs each EXPECT that guards a later
  // dereference with its own return or continue.
  EXPECT_TRUE(inputs && inputs->is_object()) << p.key;
  if (!inputs || !inputs->is_object()) return 0;
  int read = 0;
  for (const mk::json::Member& given : *inputs->as_object()) {
    const mk::InputSpec* spec = nullptr;
    for (const mk::InputSpec& s : p.inputs)
      if (s.symbol == given.key) spec = &s;
    EXPECT_NE(spec, nullptr) << p.key << ": " << given.key;
    if (spec == nullptr) continue;
    const mk::InputValue raw = mk::input_from_json(given.value);
    if (spec->type.empty() || spec->type == "number") {
      auto kind = m.kinds.find(spec->kind);
      // Leaving here also skips the count, so inputs without a known kind do not add to the total.
      if (kind == m.kinds.end()) continue;  // a plain number
      // The kind's own unit goes in with the raw value. The unit that comes back is compared by
      // dimension only, so a length in mm agrees with a kind held in m.
      auto q = mk::split_quantity(raw, kind->second.unit);
      EXPECT_TRUE(q) << p.key << ": " << given.key;
      if (!q) continue;
      auto unit = mk::parse_unit(q->unit);
      EXPECT_TRUE(unit.ok()) << p.key << ": " << given.key << ": " << (unit.ok() ? "" : unit.error());
      if (unit.ok()) {
        EXPECT_EQ(unit->dim, kind->second.dim) << p.key << ": " << given.key << " = " << q->unit;
      }
    } else {
      mk::CoerceResult c = mk::coerce_input(*spec, raw);
      EXPECT_TRUE(c.ok()) << p.key << ": " << given.key << ": " << (c.ok() ? "" : c.error().message);
    }
    // An input whose unit or coercion failed is still counted, since its failure is already
    // recorded; an unknown symbol or a quantity that would not split is not.
    ++read;
  }
  return read;
}

TEST(Distribution, WorkedFormsInputsRead) {
  const mk::Model& m = model();
  int read = 0;
  for (const mk::json::Value& form : m.forms) {
    if (mk::read_text_field(form, "outcome") != "SOLVED") continue;
    const mk::Procedure* p = mk::find_procedure(m.procedures, mk::read_text_field(form, "key"));
    // This has to end the test, because p is dereferenced just below.
    ASSERT_NE(p, nullptr) << mk::read_text_field(form, "q");
    read += read_inputs(m, *p, form.find("inputs"));
    // A form may carry further input sets under checks; each is read against the same procedure,
    // and a form without them adds nothing.
    if (const mk::json::Value* checks = form.find("checks"); checks && checks->is_array())
      for (const mk::json::Value& check : *checks->as_array()) read += read_inputs(m, *p, check.find("inputs"));
  }
  // The floor keeps the test from passing emptily: if no form matched SOLVED, read would stay 0
  // and no input would have been checked.
  EXPECT_GT(read, 2000);
}

}  // namespace distribution_test
