#pragma once

namespace vesmer::module {

// Texts the operator sees, shared by the pages, the factory forms and the command-line tool.
// Trailing blanks are part of the texts.
inline constexpr const char* kCommunicationFailure = "Communication Failure!";
inline constexpr const char* kLinkNotOpenMessage = "Could not open RSLINX driver!";
inline constexpr const char* kParametersSaved = "Parameters Saved    ";
inline constexpr const char* kSaveFailed = "Save Failed!        ";
inline constexpr const char* kConverterFailureMessage = "A/D convertor failure, unable to do test!";
inline constexpr const char* kReading = "Reading            ";
inline constexpr const char* kSavingParameters = "Saving Parameters   ";
inline constexpr const char* kCommandInProgress = "Command in Progress";
inline constexpr const char* kNoCalibrationDone = "No Calibration has ever been done";
// Followed by the file's path.
inline constexpr const char* kCannotWrite = "Cannot write ";
inline constexpr const char* kImageSavedTo = "Parameter image saved to ";
inline constexpr const char* kReportWrittenTo = "Report written to ";
inline constexpr const char* kCertificateWrittenTo = "Calibration certificate written to ";

// How an unfinished change was settled.
inline constexpr const char* kChangeRolledBack =
    "The values from before the change are written back and saved on the card.";
inline constexpr const char* kChangeSaved = "The card has saved the values it holds.";

// The vibration filter's choices, in the order of their setting.
inline constexpr const char* kFilterTexts[] = {"7.50 Hertz", "3.50 Hertz", "1.00 Hertz",
                                               "0.50 Hertz", "0.25 Hertz"};

// The modes of a set point.
inline constexpr const char* kTriggerAbove = "Trigger when weight is above setpoint Value";
inline constexpr const char* kTriggerBelow = "Trigger when weight is below setpoint Value";
inline constexpr const char* kForceHigh = "Force output high";
inline constexpr const char* kForceLow = "Force output low";
inline constexpr const char* kTriggerOnError = "Trigger on Excitation error";
inline constexpr const char* kTriggerOnGood = "Trigger on not Excitation error";

}  // namespace vesmer::module
