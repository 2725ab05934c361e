#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vesmer::module {

// A driver's name before the driver table was built again, and its name after: the same name
// unless it was renamed; none when it was removed.
using DriverRenames = std::function<std::optional<std::string>(const std::string& before)>;

// Where the driver chosen as `index` in the table `before` stands in the table `after`, found
// by its name (through `renames`), so that a driver added, removed or renamed ahead of it never
// turns the choice to another processor. -1 when the chosen driver is gone or none was chosen.
// Of drivers of one name, the same one by count is taken. `renames` must be given.
int32_t ChosenDriverAfter(int32_t index, const std::vector<std::string>& before,
                          const std::vector<std::string>& after, const DriverRenames& renames);

}  // namespace vesmer::module
