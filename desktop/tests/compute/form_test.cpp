#include "compute/form.h"

#include <gtest/gtest.h>

#include "lib/model.h"
#include "search/search_bridge.h"

namespace form_test {

TEST(CapabilityForm, RowsFollowTheModelPrefilledWithTheWorkedExample) {
  std::optional<CapabilityForm> form = build_form("cantilever_point_load");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->key, "cantilever_point_load");
  EXPECT_EQ(form->model, "mechanical_engineering");
  EXPECT_FALSE(form->relation);
  EXPECT_FALSE(form->target);
  EXPECT_FALSE(form->target_default);
  std::vector<std::string> names;
  for (const FormRow& row : form->rows) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"L", "P", "E", "I", "a"}));

  const FormRow& p = form->rows[1];
  EXPECT_EQ(p.label, "point load (downward)");
  EXPECT_EQ(p.value, "5000");      // the example's number, in the kind's SI unit
  EXPECT_EQ(p.unit, "N");          // the example names no unit: the SI unit stands in
  EXPECT_EQ(p.unit_hint, "N");
  EXPECT_EQ(p.example_value, "5000");
  EXPECT_EQ(p.example_unit, "N");
  EXPECT_EQ(p.input_type, "number");
  EXPECT_TRUE(p.required);

  const FormRow& a = form->rows[4];  // optional and absent from the example
  EXPECT_EQ(a.value, "");
  EXPECT_EQ(a.unit, "m");
  EXPECT_FALSE(a.required);
}

// A label beside a unit box names no unit of its own, so the unit is not shown twice (or two
// ways); hints that help the user type stay, and a value without a unit box keeps the unit its
// words give it.
TEST(CapabilityForm, ALabelBesideAUnitBoxGivesNoUnit) {
  const struct {
    const char* key;
    const char* input;
    const char* label;
  } cases[] = {
      {"two_rotor_torsional_vibration", "kt", "torsional stiffness of the shaft"},
      {"damped_sdof_parameters", "c", "viscous damping coefficient"},
      {"bearing_catalog_rating", "n", "speed"},
      {"bearing_catalog_rating", "LD", "design life"},
      {"forced_vibration_amplitude", "omega", "forcing frequency (rad/s or rpm)"},
      {"spur_gear_contact_ratio", "m", "module (e.g. 4 mm)"},
      {"marin_endurance_limit", "d", "diameter (needed for bending and torsion, 2.79-254 mm)"},
      {"stepped_shaft_twist", "lengths", "segment lengths in mm (a list)"},
      {"miner_damage_sn_curve", "Sc", "reference stress range of the curve at Nc cycles, MPa"},
  };
  for (const auto& c : cases) {
    const std::optional<CapabilityForm> form = build_form(c.key);
    ASSERT_TRUE(form) << c.key;
    const FormRow* row = find_row(form->rows, c.input);
    ASSERT_NE(row, nullptr) << c.key << " " << c.input;
    EXPECT_EQ(row->label, c.label) << c.key << " " << c.input;
  }
}

TEST(CapabilityForm, ChoicesKeepTheirOrder) {
  std::optional<CapabilityForm> form = build_form("thin_walled_pressure_vessel");
  ASSERT_TRUE(form);
  const FormRow* shape = find_row(form->rows, "shape");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->input_type, "choice");
  EXPECT_EQ(shape->choices, (std::vector<std::string>{"cylinder", "sphere"}));
  EXPECT_EQ(shape->unit_hint, "");  // plain numbers have a kind the model does not list
  EXPECT_EQ(shape->unit, "");
}

// The first row of the name is found; a name no row has finds none, a blank one too, and one
// that only begins with a row's name.
TEST(FindRow, TheFirstRowOfTheNameOrNone) {
  const std::vector<ReadInput> inputs = {{"L", "2", "m"}, {"P", "5", "kN"}, {"L", "3", "mm"}};
  ASSERT_NE(find_row(inputs, "L"), nullptr);
  EXPECT_EQ(find_row(inputs, "L")->value, "2");
  EXPECT_EQ(find_row(inputs, "P"), &inputs[1]);
  EXPECT_EQ(find_row(inputs, "E"), nullptr);
  EXPECT_EQ(find_row(inputs, ""), nullptr);
  EXPECT_EQ(find_row(inputs, "Px"), nullptr);
  EXPECT_EQ(find_row(std::vector<FormRow>{}, "L"), nullptr);
}

TEST(CapabilityForm, KeysTheModelDoesNotHaveGiveNoForm) {
  EXPECT_FALSE(build_form(""));
  EXPECT_FALSE(build_form("no_such_capability"));
  EXPECT_FALSE(build_form("Cantilever_point_load"));
  // Display data alone makes no form: the pack's entry is there, the model's is not.
  CapData cap;
  cap.name = "Only in the pack";
  mk::Model empty;
  EXPECT_FALSE(build_form_of(empty, &cap, "cantilever_point_load"));
}

TEST(CapabilityForm, WithoutDisplayDataEveryValueIsBlankInItsSiUnit) {
  std::optional<CapabilityForm> form = build_form_of(me::get_model(), nullptr, "cantilever_point_load");
  ASSERT_TRUE(form);
  for (const FormRow& row : form->rows) {
    EXPECT_EQ(row.value, "") << row.name;
    EXPECT_EQ(row.unit, row.unit_hint) << row.name;
  }
}

mk::Model relation_model() {
  mk::Model model;
  model.kinds["length"] = mk::Kind{"length", "m", {}, false};
  model.kinds["ratio"] = mk::Kind{"ratio", "1", {}, false};
  mk::Relation r;
  r.key = "area";
  r.lhs = "A";
  r.symbols.push_back({"A", "area", "plain", "positive", "", std::nullopt});
  r.symbols.push_back({"w", "length", "plain", "positive", "width", std::nullopt});
  r.symbols.push_back({"h", "length", "plain", "positive", "", mk::SymbolDefault{1.0, "m", {}, {}}});
  r.symbols.push_back({"k", "ratio", "plain", "any", "", std::nullopt});
  model.relations.push_back(r);
  return model;
}

TEST(CapabilityForm, RelationsSolveForTheirLeftSideUnlessThePackNamesATarget) {
  const mk::Model model = relation_model();
  CapData cap;
  cap.example["w"] = {"3", "cm"};
  std::optional<CapabilityForm> form = build_form_of(model, &cap, "area");
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->relation);
  EXPECT_EQ(form->target, "A");
  EXPECT_EQ(form->target_default, "A");
  ASSERT_EQ(form->rows.size(), 4u);
  EXPECT_EQ(form->rows[0].label, "area");  // no description: the kind's words
  EXPECT_EQ(form->rows[0].unit_hint, "");  // a kind the model does not have
  EXPECT_EQ(form->rows[1].label, "width");
  EXPECT_EQ(form->rows[1].value, "3");
  EXPECT_EQ(form->rows[1].unit, "cm");  // the example's own unit wins
  EXPECT_TRUE(form->rows[1].required);
  EXPECT_FALSE(form->rows[2].required);  // it has a default
  EXPECT_EQ(form->rows[3].unit_hint, "1");  // dimensionless
  EXPECT_EQ(form->rows[3].unit, "1");
  for (const FormRow& row : form->rows) EXPECT_EQ(row.input_type, "number");

  cap.target = "w";
  EXPECT_EQ(build_form_of(model, &cap, "area")->target, "w");
  cap.target = "nothing";
  EXPECT_EQ(build_form_of(model, &cap, "area")->target, "A");
}

}  // namespace form_test
