#pragma once

#include <deque>
#include <string>

#include "module/weight_record.h"
#include "platform/clock.h"

namespace vesmer::module {

// One good poll of the weight record as the live view shows it: weights in the unit the
// card's status word names, the rate of change per second in that unit.
struct TrendSample {
  platform::Clock::WallTime time;
  float gross = 0;
  float net = 0;
  float rate = 0;
  bool motion = false;
  bool kilograms = false;

  bool operator==(const TrendSample&) const = default;
};

TrendSample TrendSampleOf(const WeightRecord& record, platform::Clock::WallTime time);

// The samples of the last `span` of wall time, oldest first: each new sample pushes out those
// more than `span` older than itself. A sample dated before the newest (the wall clock was
// set back) starts the record again, so that the record never runs backwards.
class TrendBuffer {
 public:
  static constexpr std::chrono::minutes kLongestSpan{10};

  explicit TrendBuffer(platform::Clock::Duration span = kLongestSpan) : span_(span) {}

  void Add(const TrendSample& sample);
  void Clear() { samples_.clear(); }
  const std::deque<TrendSample>& samples() const { return samples_; }

 private:
  platform::Clock::Duration span_;
  std::deque<TrendSample> samples_;
};

// The CSV form of the record, shared by the page's export and vesmer-cli's watch: a header
// line, then one line per sample.
std::string TrendCsvHeader();
std::string TrendCsvRow(const TrendSample& sample);
std::string TrendCsv(const std::deque<TrendSample>& samples);

// ISO 8601 local date and time to the millisecond with the offset from UTC, for instance
// "2026-12-16T11:05:03.200+01:00".
std::string IsoLocalTime(platform::Clock::WallTime time);

}  // namespace vesmer::module
