#pragma once

#include <cstdint>

#include "counting_dtl.h"
#include "module/run_state.h"
#include "platform/timer_queue.h"
#include "simdriver/simulated_drivers.h"

namespace vesmer::bench {

// The program's side of the link as the desktop tool builds it, on the real clock, with one
// ethernet driver to vesmer-sim on loopback and the frames it sends counted.
class EthernetLink {
 public:
  static constexpr int kSlot = 3;

  explicit EthernetLink(uint16_t port);

  // Opens the link session and makes first contact: 0 when both went through.
  int Open();

  module::RunState& state() { return state_; }
  uint64_t frames() const { return counting_.frames(); }

 private:
  simdriver::SimulatedDrivers drivers_;
  CountingDtl counting_;
  platform::TimerQueue timers_;
  module::RunState state_;
};

}  // namespace vesmer::bench
