#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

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
  // The link failed, or the poll stopped, between the sample before and this one.
  bool afterOutage = false;

  bool operator==(const TrendSample&) const = default;
};

TrendSample TrendSampleOf(const WeightRecord& record, platform::Clock::WallTime time);

// The samples of the last `span` of wall time, oldest first: each new sample pushes out those
// more than `span` older than itself, and the oldest goes when `kMostSamples` are kept. A
// sample dated before the newest (the wall clock was set back) starts the record again, so
// that the record never runs backwards. Its memory is taken whole at the start: ten minutes of
// polling at the end look the same to the process as the first second.
class TrendBuffer {
 public:
  static constexpr std::chrono::minutes kLongestSpan{10};
  // Ten minutes of the live page's five polls a second, with room for a timer that fires early.
  static constexpr size_t kMostSamples = 3600;

  explicit TrendBuffer(platform::Clock::Duration span = kLongestSpan);

  void Add(const TrendSample& sample);
  void Clear() { first_ = end_ = 0; }
  std::span<const TrendSample> samples() const {
    return {store_.data() + first_, end_ - first_};
  }

 private:
  platform::Clock::Duration span_;
  // The samples are store_[first_, end_); when end_ reaches the end of the store they move back
  // to its front, which keeps them in one piece at a copy per kMostSamples additions.
  std::vector<TrendSample> store_;
  size_t first_ = 0;
  size_t end_ = 0;
};

// The CSV form of the record, shared by the page's export and vesmer-cli's watch: a header
// line, then one line per sample.
std::string TrendCsvHeader();
std::string TrendCsvRow(const TrendSample& sample);
std::string TrendCsv(std::span<const TrendSample> samples);

// ISO 8601 local date and time to the millisecond with the offset from UTC, for instance
// "2026-12-16T11:05:03.200+01:00".
std::string IsoLocalTime(platform::Clock::WallTime time);

}  // namespace vesmer::module
