#include "module/driver_choice.h"

#include <algorithm>

namespace vesmer::module {

int32_t ChosenDriverAfter(int32_t index, const std::vector<std::string>& before,
                          const std::vector<std::string>& after, const DriverRenames& renames) {
  if (index < 0 || static_cast<size_t>(index) >= before.size()) return -1;
  const std::string& chosen = before[static_cast<size_t>(index)];
  const std::optional<std::string> now = renames(chosen);
  if (!now) return -1;
  // Which of the drivers of that name it was.
  const auto sameName = std::count(before.begin(), before.begin() + index, chosen);
  auto seen = decltype(sameName){0};
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] == *now && seen++ == sameName) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace vesmer::module
