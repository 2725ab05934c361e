#pragma once

#include <QElapsedTimer>

#include <map>
#include <memory>

#include "sim/rack.h"

namespace vesmer::app {

// Puts product on the built-in virtual rack's scales so that live weight moves: a hopper
// that rests empty, fills, settles with a short rocking, holds its load and discharges,
// over and over, with a little noise throughout; each card of the rack on its own time.
// Follows real time, moved on before each of the rack's scans: while the rack is not in use
// nothing runs.
class VirtualScaleLoad {
 public:
  explicit VirtualScaleLoad(std::shared_ptr<sim::Rack> rack);
  ~VirtualScaleLoad();
  VirtualScaleLoad(const VirtualScaleLoad&) = delete;
  VirtualScaleLoad& operator=(const VirtualScaleLoad&) = delete;

 private:
  void Step(int slot, sim::Card& card);

  std::shared_ptr<sim::Rack> rack_;
  QElapsedTimer elapsed_;
  int firstSlot_ = 0;
  // Filled for every slot before the first scan: the scans only look values up.
  std::map<int, double> lastPhase_;
};

}  // namespace vesmer::app
