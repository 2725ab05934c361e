/*
 * Translates field names of the parameter block into the wording of the page that shows them. One
 * constant table holds the wording: PageFieldCaptions hands out a view of it, and PageFieldName
 * searches it from the top and joins the panel, caption and part of the matching row.
 */
#include "module/page_field_names.h"

#include <algorithm>

namespace vesmer::module {
namespace {

// The field text must match the name callers pass exactly, index included, or the lookup falls
// back to the raw name. The part is given only where rows share a control, as the two calInitials
// rows do, and keeps their names apart.
constexpr PageFieldCaption kCaptions[] = {
    {"tareWeight", "ParamSheet", "", "Tare Weight"},
    {"weightUnits", "ParamSheet", "", "Weight Units"},
    {"filterSetting", "ParamSheet", "", "Steadix"},
    {"numAverages", "ParamSheet", "", "NumAverages"},
    {"rocTimeBase", "ParamSheet", "", "ROCTimeBase"},
    {"zeroTolerance", "ParamSheet", "", "ZeroTolerance"},
    {"autoZeroTolerance", "ParamSheet", "", "AutoZeroTolerance"},
    {"motionTolerance", "ParamSheet", "", "MotionTolerance"},
    {"zeroTrackEnabled", "ParamSheet", "", "Zero Track Enabled"},
    {"tareEnabled", "ParamSheet", "", "Tare Enabled"},
    {"zeroEnabled", "ParamSheet", "", "Zero Enabled"},
    {"setpoint[0].value", "SetpointSheet", "Setpoint 1", "Value"},
    {"setpoint[0].preact", "SetpointSheet", "Setpoint 1", "Preact"},
    {"setpoint[0].deadband", "SetpointSheet", "Setpoint 1", "Deadband"},
    // One word holds both choices of the panel.
    {"setpoint[0].mode", "SetpointSheet", "Setpoint 1", "Setpoint Mode"},
    {"setpoint[1].value", "SetpointSheet", "Setpoint 2", "Value"},
    {"setpoint[1].preact", "SetpointSheet", "Setpoint 2", "Preact"},
    {"setpoint[1].deadband", "SetpointSheet", "Setpoint 2", "Deadband"},
    {"setpoint[1].mode", "SetpointSheet", "Setpoint 2", "Setpoint Mode"},
    {"lastCalType", "CalibrateSheet", "", "Calibration Method"},
    {"calLowWeight", "CalibrateSheet", "", "Cal Low Weight"},
    {"spanWeight", "CalibrateSheet", "", "Span Weight"},
    {"capacity", "CalibrateSheet", "", "Capacity"},
    {"sensitivity", "CalibrateSheet", "", "Sensitivity (mV/V)"},
    {"calInitials[0]", "CalibrateSheet", "", "Calibrated by:(2 initials)", "first letter"},
    {"calInitials[1]", "CalibrateSheet", "", "Calibrated by:(2 initials)", "second letter"},
    {"calDay", "CalibrateSheet", "", "on day"},
    {"calMonth", "CalibrateSheet", "", "month"},
    {"calYear", "CalibrateSheet", "", "year"},
    {"sensorCount", "TestSheet", "", "Number of Sensors (JBox only)"},
    {"baseResistance", "TestSheet", "Loadcell Impedance", "Base R"},
    {"senseVoltage", "TestSheet", "Loadcell Impedance", "Sense V"},
};

}  // namespace

// The view points at constants that last as long as the program, so callers may keep it.
std::span<const PageFieldCaption> PageFieldCaptions() { return kCaptions; }

std::string PageFieldName(std::string_view field) {
  const auto* found = std::ranges::find(kCaptions, field, &PageFieldCaption::field);
  // No match gives the end of the table, which must not be dereferenced, so this test comes before
  // any use of found.
  if (found == std::end(kCaptions)) return std::string(field);
  // setpoint[0].value gives "Setpoint 1 Value"; calInitials[0] has no panel and gives "Calibrated
  // by:(2 initials), first letter".
  std::string name = found->panel.empty() ? "" : std::string(found->panel) + " ";
  name += found->caption;
  if (!found->part.empty()) name += ", " + std::string(found->part);
  return name;
}

}  // namespace vesmer::module
