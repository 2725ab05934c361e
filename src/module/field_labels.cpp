/*
 * Turns a parameter block field name into the words an operator sees. FieldLabel looks the whole
 * name up in a fixed table first, then lets SetpointLabel take an indexed name apart, and at last
 * hands the name back unchanged, so a caller gets text for an unknown field too. Both tables are
 * constant, so calls share no changing state.
 */
#include "module/field_labels.h"

#include <array>
#include <utility>

#include "module/captions.h"

namespace vesmer::module {
namespace {

using Label = std::pair<std::string_view, std::string_view>;

// The set points' fields are named "setpoint[N].part"; their labels are built below.
constexpr std::array kLabels = {
    Label{"tareWeight", captions::kTareWeight},
    Label{"weightUnits", captions::kWeightUnits},
    Label{"filterSetting", captions::kSteadix},
    Label{"numAverages", captions::kNumAverages},
    Label{"rocTimeBase", captions::kRocTimeBase},
    Label{"zeroTolerance", captions::kZeroTolerance},
    Label{"autoZeroTolerance", captions::kAutoZeroTolerance},
    Label{"motionTolerance", captions::kMotionTolerance},
    Label{"zeroTrackEnabled", captions::kZeroTrackEnabled},
    Label{"tareEnabled", captions::kTareEnabled},
    Label{"zeroEnabled", captions::kZeroEnabled},
    Label{"lastCalType", captions::kCalibrationMethod},
    Label{"calLowWeight", captions::kCalLowWeight},
    Label{"spanWeight", captions::kSpanWeight},
    Label{"capacity", captions::kCapacity},
    Label{"sensitivity", captions::kSensitivity},
    Label{"baseResistance", captions::kBaseR},
    Label{"senseVoltage", captions::kSenseV},
    Label{"sensorCount", captions::kNumberOfSensors},
    Label{"calYear", "Calibration year"},
    Label{"calMonth", "Calibration month"},
    Label{"calDay", "Calibration day"},
    Label{"calInitials[0]", "Calibrated by (first initial)"},
    Label{"calInitials[1]", "Calibrated by (second initial)"},
};

constexpr std::array kSetpointParts = {
    Label{"value", "Value"},
    Label{"preact", "Preact"},
    Label{"deadband", "Deadband"},
    // One word holds both groups of the page.
    Label{"mode", "Setpoint Mode and Value Units"},
};

// Empty means the name is not a set-point field, which FieldLabel takes as the cue to fall back.
// The index counts from 0 but the label from 1: "setpoint[1].preact" gives "Setpoint 2 Preact".
std::string SetpointLabel(std::string_view fieldName) {
  constexpr std::string_view kStem = "setpoint[";
  // The stem is 9 characters, so a name needs 13: a digit, "]." and at least one character of
  // part. The length test keeps the reads and substr calls below inside the name.
  if (fieldName.substr(0, kStem.size()) != kStem || fieldName.size() < kStem.size() + 4) return {};
  const char index = fieldName[kStem.size()];
  if (index < '0' || index > '1' || fieldName.substr(kStem.size() + 1, 2) != "].") return {};
  const std::string_view part = fieldName.substr(kStem.size() + 3);
  for (const auto& [name, label] : kSetpointParts) {
    if (name == part) {
      return "Setpoint " + std::string(1, static_cast<char>(index + 1)) + " " + std::string(label);
    }
  }
  return {};
}

}  // namespace

std::string FieldLabel(std::string_view fieldName) {
  for (const auto& [name, label] : kLabels) {
    if (name == fieldName) return std::string(label);
  }
  if (std::string setpoint = SetpointLabel(fieldName); !setpoint.empty()) return setpoint;
  return std::string(fieldName);
}

}  // namespace vesmer::module
