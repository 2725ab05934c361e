#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "module/weight_trend.h"
#include "platform/clock.h"

namespace vesmer::module {

// What a recording shows at a glance. Weights are in `unit`, the unit of the first row; rows
// in another unit are counted but left out of the weight figures.
struct RecordingSummary {
  platform::Clock::Duration watched{};
  int64_t polls = 0;
  int64_t failedPolls = 0;
  std::map<std::string, int64_t> failuresByCause;
  int64_t outages = 0;
  // From the last reading before an outage's first failed poll to the first reading after it
  // (or the end of the recording).
  platform::Clock::Duration longestOutage{};
  std::optional<platform::Clock::WallTime> longestOutageStart;
  int64_t rows = 0;
  int64_t rowsInAnotherUnit = 0;
  std::string unit;
  double grossMinimum = 0;
  double grossMaximum = 0;
  double grossMean = 0;
  // The slope of the least-squares line through the gross weights, per hour; empty with fewer
  // than two rows or no time between them.
  std::optional<double> grossDriftPerHour;
  platform::Clock::Duration inMotion{};
  std::array<int64_t, 2> relayChanges{};
  // What the files hold that is not whole: a line cut off, a line that is not a recording's.
  std::vector<std::string> problems;
};

// Builds the summary from what happened, in the order it happened: the live recorder feeds it
// as it writes, the reader of a folder feeds it the lines of the files.
class SummaryBuilder {
 public:
  using WallTime = platform::Clock::WallTime;

  void Start(WallTime time);
  void Row(const TrendSample& sample);
  void Failure(WallTime time, const std::string& cause);
  void Recovery(WallTime time);
  // `relay`: 0 or 1.
  void RelayChange(WallTime time, int relay);
  void Stop(WallTime time);
  void Problem(std::string text) { summary_.problems.push_back(std::move(text)); }

  // The summary as if the recording stopped at the last thing seen.
  RecordingSummary Result() const;

 private:
  void See(WallTime time);
  void EndOutage(WallTime time, RecordingSummary& summary) const;
  void EndSession(WallTime time, RecordingSummary& summary) const;

  RecordingSummary summary_;
  std::optional<WallTime> sessionStart_;
  std::optional<WallTime> last_;
  std::optional<WallTime> outageStart_;
  std::optional<WallTime> lastReading_;
  // The row before, while no failure came after it: motion counts from it to the next row.
  std::optional<TrendSample> previousRow_;
  // Least-squares sums, time in hours from the first row.
  std::optional<WallTime> firstRow_;
  double sumT_ = 0, sumG_ = 0, sumTT_ = 0, sumTG_ = 0;
};

// The summary for people, one figure a line.
std::string SummaryText(const RecordingSummary& summary);

// "4.2 s" under a minute, "1 h 02 min 05 s" from there.
std::string DurationText(platform::Clock::Duration duration);

// "840 bytes", "12.3 kB", "4.5 MB" (powers of 1000, as the cap counts).
std::string SizeText(uint64_t bytes);

// The inverse of IsoLocalTime; empty when `text` is not of its form.
std::optional<platform::Clock::WallTime> ParseIsoTime(std::string_view text);

}  // namespace vesmer::module
