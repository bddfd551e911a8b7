// The model record: read from the embedded text, and in agreement with the native entry
// point's table. Its sharing between threads is tested under tests/threads.
#include <string>

#include <gtest/gtest.h>

#include "ask/answer_question.h"
#include "index/index_cache.h"
#include "json/writer.h"
#include "lib/model.h"
#include "lib/model_index.h"
#include "lib/question_answer.h"
#include "model_support/distribution_text.h"
#include "procedures/dispatch.h"
#include "procedures/procedure_table.h"

namespace me {
namespace model_test {

TEST(Model, TextTheLoaderRefusesIsFatalWithTheLoadersErrorQuoted) {
  try {
    (void)load_model_record("{\"model\": ");
    FAIL() << "no failure";
  } catch (const FatalError& e) {
    std::string what = e.what();
    EXPECT_EQ(what.rfind("the bundled model data is valid: \"", 0), 0u) << what;
    EXPECT_EQ(what.back(), '"');
  }
}

TEST(Model, RecordHoldsTheModelsDataAndTheEntryPoint) {
  const mk::Model& m = get_model();
  EXPECT_EQ(m.model, "mechanical_engineering");
  EXPECT_EQ(m.distribution, "mechanical-engineering-morkat");
  EXPECT_EQ(m.version, "1.0.3");
  using test_support::distribution_count;
  EXPECT_EQ(m.procedures.size(), distribution_count("procedures"));
  EXPECT_EQ(m.forms.size(), distribution_count("forms"));
  EXPECT_EQ(m.kinds.size(), distribution_count("kinds"));
  EXPECT_EQ(m.labels.size(), distribution_count("labels"));
  EXPECT_EQ(m.relations.size(), 0u);
  ASSERT_TRUE(m.terms.as_object());
  EXPECT_EQ(m.terms.as_object()->size(), distribution_count("terms"));
  using Entry = mk::NativeOutcome (*)(std::string_view, const mk::NativeArgs&);
  ASSERT_TRUE(m.native_fn);
  const Entry* target = m.native_fn.target<Entry>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(*target, &dispatch_native);
}

// The record's index is the one the process-wide cache holds for it, looked up once; the model's
// entry answers through it as the engine's entry does through the cache.
TEST(Model, QuestionIndexIsTheCachedIndexOfTheRecord) {
  const mk::ask::QuestionIndex& index = get_question_index();
  EXPECT_EQ(&index, mk::ask::question_index(get_model()).get());
  EXPECT_EQ(&get_question_index(), &index);
  EXPECT_EQ(index.docs.size(), get_model().procedures.size());
  for (const char* question : {"the natural frequency of a 20 kg mass on a spring of stiffness 8 kN/m?",
                               "What is the tip deflection of a simply supported beam?", "warm up", ""})
    EXPECT_EQ(answer_question_json(question),
              mk::json::to_text(mk::ask::answer_question(get_model(), question)))
        << question;
}

// Every procedure of the data and every row of the entry point's table agree on the key,
// the input symbols in reading order and the required flags; exactly the optional inputs
// have a default.
TEST(Model, DataAndEntryPointAgreeOnEveryProcedure) {
  const mk::Model& m = get_model();
  ASSERT_EQ(m.procedures.size(), procedure_table().size());
  for (size_t i = 0; i < m.procedures.size(); ++i) {
    const mk::Procedure& data = m.procedures[i];
    SCOPED_TRACE(data.key);
    EXPECT_TRUE(data.native);
    const ProcedureEntry* row = find_procedure_entry(data.key);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, &procedure_table()[i]);  // both in ascending key order
    ASSERT_EQ(row->inputs().size(), data.inputs.size());
    for (size_t j = 0; j < data.inputs.size(); ++j) {
      const InputDecl& decl = row->inputs()[j];
      EXPECT_EQ(decl.symbol, data.inputs[j].symbol);
      EXPECT_EQ(decl.required(), data.inputs[j].required);
      EXPECT_EQ(decl.dflt != InputDefault::Required, !data.inputs[j].required);
    }
    EXPECT_TRUE(row->inputs()[0].required());
  }
}

TEST(Model, FortySixOptionalInputsWithTheirDefaults) {
  int optional = 0, none = 0, ints = 0;
  for (const ProcedureEntry& row : procedure_table()) {
    bool seen_optional = false;
    for (const InputDecl& d : row.inputs()) {
      if (d.required()) {
        EXPECT_FALSE(seen_optional) << row.key << ": a required input after an optional one";
        continue;
      }
      seen_optional = true;
      ++optional;
      none += d.dflt == InputDefault::None;
      ints += d.dflt == InputDefault::Int;
    }
  }
  EXPECT_EQ(optional, 46);
  EXPECT_EQ(ints, 2);
  EXPECT_EQ(none, 24);
}

}  // namespace model_test
}  // namespace me
