#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "platform/clock.h"

namespace vesmer::module {

// Tells when a scale has settled: the motion lamp off and every reading of the last two
// seconds within one scale interval of each other. Fed one reading per poll.
class StableReading {
 public:
  static constexpr std::chrono::seconds kWindow{2};

  explicit StableReading(double interval) : interval_(interval) {}

  // The settled reading (the latest), once there is one.
  std::optional<double> Add(platform::Clock::TimePoint time, double reading, bool motion);
  // Forgets what came before: the next step's load is not on the scale yet.
  void Reset() { samples_.clear(); }

 private:
  struct Sample {
    platform::Clock::TimePoint time;
    double reading;
  };
  double interval_;
  std::deque<Sample> samples_;
};

}  // namespace vesmer::module
