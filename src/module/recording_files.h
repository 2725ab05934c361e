#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module/recording_summary.h"
#include "platform/clock.h"
#include "platform/result.h"

namespace vesmer::module {

// A recording folder holds, for each hour of local time, "YYYYMMDD-HH.weight.csv" (the trend's
// CSV rows) and "YYYYMMDD-HH.events.csv" (time,event,detail); a later program in the same hour
// adds ".2", ".3" ... before the kind, so that no file is ever written by two programs. Each
// failure's frames are in "YYYYMMDD-HHMMSS.failure.pcapng" or ".failure.txt". The names sort
// in the order of time.
inline constexpr const char* kWeightSuffix = ".weight.csv";
inline constexpr const char* kEventsSuffix = ".events.csv";
inline constexpr const char* kFailureStem = ".failure.";
inline constexpr const char* kEventsHeader = "time,event,detail\n";

// The events, as the events file names them.
inline constexpr const char* kEventStart = "start";
inline constexpr const char* kEventStop = "stop";
inline constexpr const char* kEventFailure = "failure";
inline constexpr const char* kEventRecovery = "recovery";
inline constexpr const char* kEventRelay1 = "relay 1";
inline constexpr const char* kEventRelay2 = "relay 2";

// "20270101-03": the local date and hour of `time`.
std::string HourStamp(platform::Clock::WallTime time);
// "20270101-031205": ... to the second.
std::string SecondStamp(platform::Clock::WallTime time);

// One line of the events file, the detail quoted (it may hold commas).
std::string EventLine(platform::Clock::WallTime time, const std::string& event,
                      const std::string& detail);

struct RecordingFile {
  std::string name;
  uint64_t size = 0;
};

// The recording's files in `folder`, oldest first; other files are not the recording's.
std::vector<RecordingFile> ListRecordingFiles(const std::string& folder);

// The files whose last line is cut off (a program ended in the middle of writing it), as
// sentences.
std::vector<std::string> IncompleteLines(const std::string& folder);

// Reads every weight and events file of `folder` into a summary; refused when there is no
// such folder.
platform::Result<RecordingSummary> SummarizeFolder(const std::string& folder);

}  // namespace vesmer::module
