#pragma once

#include <QElapsedTimer>

#include <memory>

#include "sim/rack.h"

namespace vesmer::app {

// Puts product on the built-in virtual rack's scale so that live weight moves: a hopper
// that rests empty, fills, settles with a short rocking, holds its load and discharges,
// over and over, with a little noise throughout. Follows real time, moved on before each of
// the rack's scans: while the rack is not in use nothing runs.
class VirtualScaleLoad {
 public:
  explicit VirtualScaleLoad(std::shared_ptr<sim::Rack> rack);
  ~VirtualScaleLoad();
  VirtualScaleLoad(const VirtualScaleLoad&) = delete;
  VirtualScaleLoad& operator=(const VirtualScaleLoad&) = delete;

 private:
  void Step(sim::Card& card);

  std::shared_ptr<sim::Rack> rack_;
  QElapsedTimer elapsed_;
  double lastPhase_ = 0;
};

}  // namespace vesmer::app
