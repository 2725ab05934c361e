/*
 * Checks that FieldLabel turns a field name of the parameter block into the label shown on the
 * pages, and returns the name unchanged when there is none. Setpoints count from 0 in the name and
 * from 1 in the label, so setpoint[1].deadband reads "Setpoint 2 Deadband". The whole name must
 * match: setpoint[0].valueX gets no label.
 */
#include "module/field_labels.h"

#include <gtest/gtest.h>

namespace vesmer::module {
namespace {

TEST(FieldLabels, NameFieldsAsThePagesDo) {
  const struct {
    const char* field;
    const char* label;
  } cases[] = {
      {"tareWeight", "Tare Weight"},
      {"filterSetting", "Steadix"},
      {"setpoint[0].value", "Setpoint 1 Value"},
      {"setpoint[1].deadband", "Setpoint 2 Deadband"},
      {"setpoint[1].mode", "Setpoint 2 Setpoint Mode and Value Units"},
      // No page shows these: the block's own name stands.
      {"param04", "param04"},
      {"setpoint[2].value", "setpoint[2].value"},
      {"setpoint[0].", "setpoint[0]."},
      {"setpoint[0].valueX", "setpoint[0].valueX"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldLabel(c.field), c.label) << c.field;
}

}  // namespace
}  // namespace vesmer::module
