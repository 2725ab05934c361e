#include "module/stable_reading.h"

#include <algorithm>
#include <cmath>

namespace vesmer::module {

std::optional<double> StableReading::Add(platform::Clock::TimePoint time, double reading,
                                         bool motion) {
  // A reading in motion, or none at all, starts the window again.
  if (motion || !std::isfinite(reading)) {
    samples_.clear();
    return std::nullopt;
  }
  samples_.push_back({time, reading});
  // Keep the newest reading at least two seconds old: it opens the window.
  while (samples_.size() > 1 && time - samples_[1].time >= kWindow) samples_.pop_front();
  if (time - samples_.front().time < kWindow) return std::nullopt;
  const auto [low, high] = std::minmax_element(
      samples_.begin(), samples_.end(),
      [](const Sample& a, const Sample& b) { return a.reading < b.reading; });
  // One interval, with room for the float a reading arrives as.
  if (high->reading - low->reading > interval_ * (1 + 1e-6)) return std::nullopt;
  return reading;
}

}  // namespace vesmer::module
