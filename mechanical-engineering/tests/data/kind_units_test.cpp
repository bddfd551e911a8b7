// Every kind of the model names its SI unit in the unit grammar; the solver gives a bare
// number that unit, so each must read to exactly the kind's dimension with scale 1.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pack/model.h"
#include "units/unit.h"

namespace kind_units_test {

std::string kinds_fragment() {
  std::ifstream in(MK_KINDS_JSON);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(KindUnits, EachReadsToItsKindsDimensionWithScaleOne) {
  const std::string fragment = kinds_fragment();
  ASSERT_FALSE(fragment.empty());
  auto model = mk::load_model(R"({"relations": [], "kinds": )" + fragment + "}");
  ASSERT_TRUE(model.ok()) << model.error();
  EXPECT_EQ(model->kinds.size(), 63u);
  for (const auto& [name, kind] : model->kinds) {
    auto unit = mk::parse_unit(kind.unit);
    ASSERT_TRUE(unit.ok()) << name << ": " << unit.error();
    EXPECT_EQ(unit->dim, kind.dim) << name << " (" << kind.unit << ")";
    EXPECT_EQ(unit->scale, 1.0) << name;
    EXPECT_EQ(unit->offset, 0.0) << name;
  }
  EXPECT_TRUE(model->kinds.at("temperature_difference").difference);
  EXPECT_FALSE(model->kinds.at("temperature").difference);
}

}  // namespace kind_units_test
