#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dtl/comm_trace.h"
#include "platform/clock.h"

namespace vesmer::dtl {

// One trace entry as people read it.
struct TraceLine {
  uint64_t sequence = 0;
  std::string time;       // local time of day, "09:41:02.123456"
  std::string direction;  // "sent", "recv", or "--" for what the library noted
  std::string driver;
  std::string tns;        // four hexadecimal digits, when known
  std::string summary;    // command, function, address and size; or what happened
  std::string status;     // STS and EXT STS, a CIP or encapsulation status, or the verdict
  std::string replyTime;  // on replies and failures: "3.2 ms" after their request
  std::string bytes;      // hexadecimal; a bar marks where the PCCC packet of an encapsulation
                          // message begins
  bool problem = false;   // an error status, a refusal, a failure or a dropped reply
};

// Turns entries into lines in the order they were recorded, remembering requests so that a
// reply shows how long it took and which request it answers.
class TraceFormatter {
 public:
  // `wallOrigin` is the date and time of day at `origin`.
  TraceFormatter(std::vector<std::string> driverNames, platform::Clock::TimePoint origin,
                 platform::Clock::WallTime wallOrigin);
  explicit TraceFormatter(const CommTrace& trace)
      : TraceFormatter(trace.driverNames(), trace.start(), trace.WallTimeOf(trace.start())) {}

  TraceLine Format(const TraceEntry& entry);
  // The names of a driver table built anew, for the entries formatted from now on.
  void SetDriverNames(std::vector<std::string> names) { driverNames_ = std::move(names); }

 private:
  struct Request {
    platform::Clock::TimePoint time;
    uint8_t command;
    uint8_t function;
  };
  using Key = std::pair<uint16_t, uint16_t>;  // driver, TNS

  void FormatFrame(const TraceEntry& entry, TraceLine& line);
  void FormatEvent(const TraceEntry& entry, TraceLine& line);
  void FormatPccc(const TraceEntry& entry, std::span<const uint8_t> packet, TraceLine& line);
  // The request a reply or an event belongs to, forgotten once found.
  std::optional<Request> TakeRequest(const TraceEntry& entry, uint16_t tns, TraceLine& line);

  std::vector<std::string> driverNames_;
  platform::Clock::TimePoint origin_;
  platform::Clock::WallTime wallOrigin_;
  std::map<Key, Request> requests_;
};

// The text a trace is saved as: a heading, the column names, then a line for each entry.
std::string TraceText(const CommTrace& trace, std::span<const TraceEntry> entries);

}  // namespace vesmer::dtl
