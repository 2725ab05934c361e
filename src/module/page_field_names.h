#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vesmer::module {

// Where a field of the parameter block is shown: the page (its object name), the panel of the
// page that holds it ("Setpoint 1"; empty for none), the caption beside the control, and which
// part of the control the field is when one control shows several fields.
struct PageFieldCaption {
  std::string_view field;
  std::string_view page;
  std::string_view panel;
  std::string_view caption;
  std::string_view part = {};
};

std::span<const PageFieldCaption> PageFieldCaptions();

// The name a field goes by on its page, with its panel ("ZeroTolerance", "Setpoint 1 Value");
// a field no page shows keeps its name in the parameter block.
std::string PageFieldName(std::string_view field);

}  // namespace vesmer::module
