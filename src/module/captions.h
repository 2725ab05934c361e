/*
 * Gives the user interface's wording one home: page tabs, window titles, field labels and a few
 * shown values, as constants with no logic or state. Being inline constexpr, each constant is one
 * entity for the whole program, so the header can be included widely and needs no source file.
 * Changing a text here changes it wherever the constant is used, and the constant's own name does
 * not have to follow.
 */
#pragma once

// The captions of the pages' values, each written once: the field labels and the command-line
// tool name a value as its page does.
namespace vesmer::module::captions {

// The pages' tabs
inline constexpr const char* kIntroPage = "Intro";
inline constexpr const char* kLiveWeightPage = "Live Weight";
inline constexpr const char* kCalibratePage = "Calibrate";
inline constexpr const char* kParametersPage = "Parameters";
inline constexpr const char* kSetpointPage = "Setpoint";
inline constexpr const char* kInspectorPage = "Onboard Inspector";
inline constexpr const char* kY4Page = "Y4";
inline constexpr const char* kCommSetupPage = "Comm Setup";

// Windows that the reports name as well
inline constexpr const char* kTestWeightsWindow = "Test weights";
inline constexpr const char* kChangeHistoryWindow = "Change history";

// Live Weight
inline constexpr const char* kGrossWeight = "Gross Weight";
inline constexpr const char* kNetWeight = "Net Weight";
inline constexpr const char* kTareWeight = "Tare Weight";
inline constexpr const char* kRoc = "ROC";
inline constexpr const char* kMotion = "Motion";
inline constexpr const char* kExciteError = "Excite Error";
inline constexpr const char* kConversionError = "A/D Conversion Error";
inline constexpr const char* kConverterFailure = "A/D Convertor Failure";
inline constexpr const char* kRelay1 = "Relay 1";
inline constexpr const char* kRelay2 = "Relay 2";

// Parameters
inline constexpr const char* kWeightUnits = "Weight Units";
// Unlike their neighbours, this and the next are values of the weight unit, not labels of fields.
inline constexpr const char* kPounds = "Pounds";
inline constexpr const char* kKilograms = "Kilograms";
inline constexpr const char* kSteadix = "Steadix";
inline constexpr const char* kNumAverages = "NumAverages";
inline constexpr const char* kRocTimeBase = "ROCTimeBase";
inline constexpr const char* kZeroTolerance = "ZeroTolerance";
inline constexpr const char* kAutoZeroTolerance = "AutoZeroTolerance";
inline constexpr const char* kMotionTolerance = "MotionTolerance";
inline constexpr const char* kZeroTrackEnabled = "Zero Track Enabled";
inline constexpr const char* kTareEnabled = "Tare Enabled";
inline constexpr const char* kZeroEnabled = "Zero Enabled";

// Calibrate
inline constexpr const char* kCalibrationMethod = "Calibration Method";
inline constexpr const char* kCalLowWeight = "Cal Low Weight";
// Both hard calibration steps need this weight strictly above the cal-low weight: with 500 in both
// fields the step is refused before anything is sent.
inline constexpr const char* kSpanWeight = "Span Weight";
inline constexpr const char* kCapacity = "Capacity";
// The unit can stand in the text because the sensitivity is taken in mV/V as typed, while a typed
// capacity is in the shown weight unit and is divided by a factor, so its caption names none.
inline constexpr const char* kSensitivity = "Sensitivity (mV/V)";

// Onboard Inspector
inline constexpr const char* kNumberOfSensors = "Number of Sensors (JBox only)";
inline constexpr const char* kLoadcellImpedance = "Loadcell Impedance";
inline constexpr const char* kBaseR = "Base R";
inline constexpr const char* kReadR = "Read R";
inline constexpr const char* kTestR = "Test R";
inline constexpr const char* kSenseV = "Sense V";
inline constexpr const char* kCurrent = "Current";
inline constexpr const char* kSystemTest = "System Test";
inline constexpr const char* kInternalRef = "Internal Ref";
inline constexpr const char* kJBoxRef = "J Box Ref";

// Y4
inline constexpr const char* kNoY4Sensors = "No Y4 sensors found";

}  // namespace vesmer::module::captions
