/*
 * Checks the values of a parameter block against what may be entered and lists those that fail.
 * FieldsOutOfRange passes the fields to a RangeCheck, which applies a predicate or an integer
 * range to each and collects one line of text per failure. The predicates hold no state, so a
 * page's own check and this list reach the same verdict on a value.
 */
#include "module/field_ranges.h"

#include <bit>
#include <cmath>
#include <cstdio>

namespace vesmer::module {
namespace {

std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Gathers failures in the order the checks are made; a value in range leaves no trace, so an empty
// result means every check passed.
class RangeCheck {
 public:
  void Weight(const char* name, float value) {
    if (!TakesWeight(value)) Out(name, FloatText(value), "a number of 0 or more");
  }
  void Number(const char* name, float value) {
    if (!TakesNumber(value)) Out(name, FloatText(value), "a number");
  }
  void Count(const char* name, int value, int low, int high) {
    if (value < low || value > high) {
      Out(name, std::to_string(value), std::to_string(low) + " to " + std::to_string(high));
    }
  }
  void Mode(const char* name, uint16_t word) {
    if (TakesSetpointMode(word)) return;
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", word);
    Out(name, text, "at most one unit bit and one mode bit");
  }
  void Out(const char* name, const std::string& value, const std::string& taken) {
    out_.push_back(std::string(name) + " " + value + " (" + taken + ")");
  }
  // Callable on an rvalue alone, since it moves the list out and leaves the object spent; hence
  // the std::move at the end of FieldsOutOfRange.
  std::vector<std::string> Result() && { return std::move(out_); }

 private:
  std::vector<std::string> out_;
};

// The calibration-date dialog enters today's date; a card never calibrated holds none.
void CheckDate(RangeCheck& check, const ParameterBlock& b) {
  // All three must be 0 to count as no date. A year alone, with month and day 0, yields two
  // failures.
  if (b.calYear == 0 && b.calMonth == 0 && b.calDay == 0) return;
  check.Count("calMonth", b.calMonth, 1, 12);
  check.Count("calDay", b.calDay, 1, 31);
}

}  // namespace

// Infinity and NaN fail the finite test; 0 passes.
bool TakesWeight(float value) { return std::isfinite(value) && value >= 0; }

bool TakesNumber(float value) { return std::isfinite(value); }

// The two groups are counted apart, so one bit of each passes while two of the same group fail. No
// bit at all passes too, and bits outside both masks are not looked at.
bool TakesSetpointMode(uint16_t word) {
  return std::popcount(static_cast<unsigned>(word & setpoint_mode::kModeMask)) <= 1 &&
         std::popcount(static_cast<unsigned>(word & setpoint_mode::kUnitMask)) <= 1;
}

std::vector<std::string> FieldsOutOfRange(const ParameterBlock& b) {
  RangeCheck check;
  check.Weight("tareWeight", b.tareWeight);
  check.Count("filterSetting", b.filterSetting, 0, kFilterChoices - 1);
  check.Number("countWeight", b.countWeight);
  check.Weight("spanWeight", b.spanWeight);
  check.Weight("calLowWeight", b.calLowWeight);
  check.Count("numAverages", b.numAverages, kMinAverages, kMaxAverages);
  check.Count("zeroTrackEnabled", b.zeroTrackEnabled, 0, 1);
  check.Count("tareEnabled", b.tareEnabled, 0, 1);
  check.Count("zeroEnabled", b.zeroEnabled, 0, 1);
  check.Count("rocTimeBase", b.rocTimeBase, kMinRocTimeBase, kMaxRocTimeBase);
  // The loop below indexes these arrays by set point, so each needs as many names as b.setpoint
  // has entries.
  const char* const modes[] = {"setpoint[0].mode", "setpoint[1].mode"};
  const char* const values[] = {"setpoint[0].value", "setpoint[1].value"};
  const char* const deadbands[] = {"setpoint[0].deadband", "setpoint[1].deadband"};
  const char* const preacts[] = {"setpoint[0].preact", "setpoint[1].preact"};
  for (size_t i = 0; i < b.setpoint.size(); ++i) {
    check.Mode(modes[i], b.setpoint[i].mode);
    check.Number(values[i], b.setpoint[i].value);
    check.Weight(deadbands[i], b.setpoint[i].deadband);
    check.Weight(preacts[i], b.setpoint[i].preact);
  }
  check.Weight("zeroTolerance", b.zeroTolerance);
  check.Weight("autoZeroTolerance", b.autoZeroTolerance);
  check.Weight("motionTolerance", b.motionTolerance);
  check.Weight("capacity", b.capacity);
  check.Number("baseResistance", b.baseResistance);
  check.Number("sensitivity", b.sensitivity);
  check.Number("senseVoltage", b.senseVoltage);
  CheckDate(check, b);
  return std::move(check).Result();
}

}  // namespace vesmer::module
