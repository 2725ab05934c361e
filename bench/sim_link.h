#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "counting_dtl.h"
#include "module/run_state.h"
#include "platform/timer_queue.h"
#include "settings/ini_sections.h"
#include "simdriver/simulated_drivers.h"

namespace vesmer::bench {

// The program's side of the link as the desktop tool builds it, on the real clock, with one
// driver to vesmer-sim and the frames it sends counted: its ethernet driver on loopback, or
// its df1 driver on the pseudo-terminal vesmer-sim serves DF1 on.
class SimLink {
 public:
  static constexpr int kSlot = 3;

  explicit SimLink(uint16_t port);
  // `station`: the processor's node on the line.
  SimLink(const std::string& df1Device, int station);

  // Opens the link session and makes first contact: 0 when both went through.
  int Open();

  module::RunState& state() { return state_; }
  uint64_t frames() const { return counting_.frames(); }
  // The bytes the frames traced after `sequence` took on a DF1 line, both ways: each frame
  // with its escapes and CRC, and the other end's ACK of it.
  uint64_t Df1LineBytesAfter(uint64_t sequence) const;
  uint64_t LastTraced() const;

 private:
  SimLink(const std::vector<settings::IniSection>& drivers, int station);

  simdriver::SimulatedDrivers drivers_;
  CountingDtl counting_;
  platform::TimerQueue timers_;
  module::RunState state_;
  int station_ = 0;
};

}  // namespace vesmer::bench
