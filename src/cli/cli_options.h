#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module/test_weights.h"
#include "settings/connection_settings.h"

namespace vesmer::cli {

enum class FrameVariant { kModuleFile, kIntegerFile, kRemote };

// The set-up of a test with known weights, as given; weights in the card's unit.
struct TestWeightsOptions {
  std::optional<module::AccuracyClass> accuracyClass;
  bool inService = false;
  std::optional<double> tolerancePercent;
  std::optional<double> toleranceWeight;
  std::optional<double> interval;
  std::optional<double> max;
  std::optional<std::vector<double>> loads;
  std::optional<int32_t> sensors;
  std::vector<module::TestWeight> weights;
  std::optional<double> repeatabilityLoad;
  std::optional<double> eccentricityLoad;

  bool AnyGiven() const {
    return accuracyClass || inService || tolerancePercent || toleranceWeight || interval || max ||
           loads || sensors || !weights.empty() || repeatabilityLoad || eccentricityLoad;
  }
};

// The command line: one command with its arguments, and options anywhere around it.
struct CliOptions {
  std::vector<std::string> words;  // the command, then its arguments
  bool json = false;
  bool watch = false;
  bool csv = false;                // the watch writes CSV rows
  std::optional<int32_t> count;    // the watch stops after this many readings
  bool dryRun = false;
  bool otherCard = false;        // restore a backup of another card
  bool withCalibration = false;  // ... its calibration fields too
  bool help = false;
  bool version = false;  // the program's, not the card's
  std::optional<int32_t> slot;
  std::optional<int32_t> driverIndex;
  std::optional<FrameVariant> frames;
  std::optional<std::string> traceFile;
  // history: one card's changes, a check of the chain, a head to look for.
  std::optional<int32_t> cardSerial;
  bool verify = false;
  // Only the changes whose outcome stayed unknown and that nothing settled since.
  bool unfinished = false;
  std::optional<std::string> head;
  std::optional<double> hours;    // the watch of a recording ends after this long
  std::optional<int32_t> maxMb;   // the recording folder's cap
  bool summary = false;           // the summary of an existing recording
  TestWeightsOptions testWeights;
  // certificate: the identification, remembered for the card from then on.
  std::optional<std::string> site;
  std::optional<std::string> tag;
  std::optional<std::string> customer;
  std::optional<std::string> technician;

  bool AnyIdentificationGiven() const { return site || tag || customer || technician; }
};

struct ParsedOptions {
  CliOptions options;
  std::string error;  // empty when the line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

// Puts the one-run overrides into the loaded settings. A driver chosen on the command line
// means the address is built from the settings, not taken from the station-address file.
void ApplyOverrides(const CliOptions& options, settings::ConnectionSettings& settings);

extern const char* const kUsageText;

}  // namespace vesmer::cli
