#pragma once

#include <string>
#include <string_view>

namespace vesmer::module {

// A parameter block field as the pages name it ("Tare Weight", "Setpoint 2 Preact"), so that a
// comparison, the history and the offline editor speak the words the operator sees. A field no
// page shows keeps its name in the block ("param04").
std::string FieldLabel(std::string_view fieldName);

}  // namespace vesmer::module
