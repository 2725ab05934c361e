#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "module/run_state.h"
#include "platform/clock.h"
#include "platform/timer_queue.h"
#include "sim/rack.h"
#include "simdriver/simulated_drivers.h"
#include "support/frame_variant.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {

// Where the card sits, the same for every bench: a slot and a ladder area other than the
// defaults, so that a setting that does not travel shows.
inline constexpr int kSlot = 5;
inline constexpr int kLadderFile = 10;
inline constexpr int kLadderWord = 20;
// How near a weight read back must come to the one put on the simulated scale.
inline constexpr float kWeightTolerance = 0.05f;

enum class Backend {
  kInProcess,  // the card in this process, behind the built-in driver, on simulated time
  kEthernet,   // the card in a vesmer-sim child process, behind the ethernet driver, real time
  kDf1,        // the same, behind the df1 driver on the pseudo-terminal vesmer-sim serves
};
using test_support::SimServerProcess;
using test_support::Variant;

// vesmer-sim's options for the card of the benches, behind `backend`, with `extra` after them.
std::vector<std::string> ServerOptionsFor(Backend backend,
                                          const std::vector<std::string>& extra = {});

// The program's side (run state, link, library, the tick timer) in front of a card reached
// through one driver.
class LinkBench {
 public:
  explicit LinkBench(Backend backend, const std::vector<std::string>& serverOptions = {});
  // Behind the ethernet driver, in front of a vesmer-sim that other benches may share, as
  // separate runs of the program meet one processor.
  explicit LinkBench(SimServerProcess& sharedServer);

  // Chooses the frame variant, builds the address and opens the link session. Returns
  // OpenLinkSession's result.
  int Open(Variant variant);

  void SetWeight(double lb);

  module::RunState& state() { return state_; }
  // The server of the ethernet and df1 benches.
  SimServerProcess& server() { return *server_; }

 private:
  Backend backend_;
  std::optional<SimServerProcess> ownServer_;
  SimServerProcess* server_;
  platform::ManualClock manualClock_;
  platform::Clock& clock_;
  std::shared_ptr<sim::Rack> rack_;
  simdriver::SimulatedDrivers drivers_;
  platform::TimerQueue timers_;
  module::RunState state_;
};

}  // namespace vesmer::integration
