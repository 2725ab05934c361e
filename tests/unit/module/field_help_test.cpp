#include "module/field_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "module/parameter_block.h"

namespace vesmer::module {
namespace {

// Each entry names a field the codec knows, has a What's This text, and is the only entry for
// its control: a second one would be shadowed.
TEST(FieldHelp, EntriesNameKnownFieldsAndAreUnique) {
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const FieldHelp& help : FieldHelpTable()) {
    const std::string where = std::string(help.scope) + "/" + std::string(help.widget);
    EXPECT_TRUE(seen.emplace(help.scope, help.widget).second) << where << " twice";
    EXPECT_FALSE(help.whatsThis.empty()) << where;
    if (help.blockField.empty()) continue;
    const auto& fields = ParameterFields();
    EXPECT_TRUE(std::ranges::any_of(fields, [&](const ParameterField& field) {
      return field.name == help.blockField;
    })) << where << ": " << help.blockField << " is no field of the parameter block";
  }
}

}  // namespace
}  // namespace vesmer::module
