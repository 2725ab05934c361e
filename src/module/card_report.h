#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module/card.h"
#include "module/run_state.h"
#include "platform/clock.h"

namespace vesmer::module {

// One row of the Onboard Inspector's results: the combined signal or one load sensor.
struct InspectorRow {
  std::string label;  // "combined", "sensor 1" ...
  float mv = 0;
  float mvPerV = 0;
  float pounds = 0;
  bool passes = false;  // return to zero within the limit
};

// What a commissioning report holds, all of it read from the card in one go.
struct CardReport {
  platform::Clock::WallTime when{};
  std::string connection;
  std::string version;
  int32_t serialNumber = 0;
  ParameterBlock block;
  // The Onboard Inspector's measurement: rows when it ran, else why not.
  std::vector<InspectorRow> inspector;
  std::string inspectorRefusal;
  float rtzLimitPounds = 0;  // zeroTolerance + motionTolerance
  int16_t sensorsFound = 0;
  int16_t switchesFound = 0;
  std::vector<std::string> serials;
  // From the change history, when the run keeps one: this card's counters and the log's
  // head, which anchors the log as of the report.
  bool historyKept = false;
  int configurationChanges = 0;
  int calibrations = 0;
  std::string historyHead;
  std::string historyProblem;  // the chain's first break, or why the log could not be read
};

// How the card is reached, from the connection settings and the destination record.
std::string ConnectionText(const RunState& state);

// Reads everything the report shows: the parameter block, the version, the card's serial
// number, the Onboard Inspector measurement (weight record and command 109, over the sensor
// rows the junction box reports) and the load-sensor serial numbers up to the first index
// without one. A transaction that fails
// ends it with that status and leaves `report` partly filled; the card refusing the
// measurement (converter failure) is no failure, the report says so.
CardStatus GatherCardReport(RunState& state, platform::Clock::WallTime when, CardReport& report);

}  // namespace vesmer::module
