/*
 * Feeds ChosenDriverAfter the driver names from before and after an edit and checks that the
 * chosen index follows its driver to the new position. Each row adds a rename function, which maps
 * an old name to its present one, or to nothing when that driver was removed. The result is an
 * index into the new list, or -1 when there is no driver to follow.
 */
#include "module/driver_choice.h"

#include <gtest/gtest.h>

namespace vesmer::module {
namespace {

using Names = std::vector<std::string>;

TEST(ChosenDriverAfter, FollowsTheChosenDriverByName) {
  const DriverRenames none = [](const std::string& name) { return std::optional(name); };
  const DriverRenames plantRenamed = [](const std::string& name) {
    return name == "plant" ? std::optional<std::string>("plant 2") : std::optional(name);
  };
  const DriverRenames plantRemoved = [](const std::string& name) {
    return name == "plant" ? std::nullopt : std::optional(name);
  };
  struct Case {
    const char* what;
    int32_t index;
    Names before, after;
    DriverRenames renames;
    int32_t expected;
  };
  // Where two drivers share a name, the place among them counts: index 2 is the second "x", so the
  // answer is 2, while a plain search by name would stop at 1.
  const Case cases[] = {
      {"a driver added ahead of the built-in one", 1, {"plant", "simulator"},
       {"plant", "bench", "simulator"}, none, 2},
      {"a driver removed ahead of the chosen one", 1, {"plant", "mixer", "simulator"},
       {"mixer", "simulator"}, plantRemoved, 0},
      {"the chosen one renamed", 0, {"plant", "simulator"}, {"plant 2", "simulator"},
       plantRenamed, 0},
      {"the chosen one removed", 0, {"plant", "mixer", "simulator"}, {"mixer", "simulator"},
       plantRemoved, -1},
      {"the second of two of one name", 2, {"a", "x", "x", "simulator"},
       {"b", "x", "x", "simulator"}, none, 2},
      {"no driver chosen", -1, {"plant"}, {"plant"}, none, -1},
      {"an index beyond the table", 5, {"plant"}, {"plant"}, none, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenDriverAfter(c.index, c.before, c.after, c.renames), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace vesmer::module
