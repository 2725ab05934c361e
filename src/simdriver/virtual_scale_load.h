#pragma once

#include <map>
#include <memory>

#include "platform/clock.h"
#include "sim/rack.h"

namespace vesmer::simdriver {

// Puts product on the built-in virtual rack's scales so that live weight moves: a hopper
// that rests empty, fills, settles with a short rocking, holds its load and discharges,
// over and over, with a little noise throughout; each card of the rack on its own time.
// Follows `clock`, moved on before each of the rack's scans: while the rack is not in use
// nothing runs.
class VirtualScaleLoad {
 public:
  VirtualScaleLoad(std::shared_ptr<sim::Rack> rack, const platform::Clock& clock);
  ~VirtualScaleLoad();
  VirtualScaleLoad(const VirtualScaleLoad&) = delete;
  VirtualScaleLoad& operator=(const VirtualScaleLoad&) = delete;

 private:
  void Step(int slot, sim::Card& card);

  std::shared_ptr<sim::Rack> rack_;
  const platform::Clock& clock_;
  platform::Clock::TimePoint start_;
  int firstSlot_ = 0;
  // Filled for every slot before the first scan: the scans only look values up.
  std::map<int, double> lastPhase_;
};

}  // namespace vesmer::simdriver
