// A card in a remote rack whose link takes 150 ms to carry out each request: every command of
// the tool works through the remote frames, in any order, run after run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "module/block_transfers.h"
#include "module/command_catalogue.h"
#include "module/page_writes.h"
#include "module/parameter_backup.h"
#include "module/run_state.h"
#include "module/startup.h"
#include "platform/clock.h"
#include "platform/timer_queue.h"
#include "settings/address_builder.h"
#include "sim/card.h"
#include "sim/rack.h"
#include "simdriver/simulated_drivers.h"

namespace vesmer::module {
namespace {

constexpr std::chrono::milliseconds kLadderTakes{150};

sim::RackConfig SlowRemoteRack() {
  sim::RackConfig config;
  config.remoteLadderDelay = kLadderTakes;
  return config;
}

// One run of the program against the rack: a run state of its own, so its command block
// starts at zero while the card still holds what the run before left.
class ProgramRun {
 public:
  ProgramRun(dtl::DtlApi& dtl, platform::TimerQueue& timers) : state_(dtl, timers) {
    state_.settings().RemoteUnit = 1;
    settings::BuildAddressFromSettings(state_.settings(), state_.destination());
    EXPECT_EQ(state_.OpenLinkSession(), 0);
  }
  ~ProgramRun() { state_.CloseLinkSession(); }
  RunState& state() { return state_; }

 private:
  RunState state_;
};

class SlowRemoteLadderTest : public ::testing::Test {
 protected:
  platform::ManualClock clock;
  platform::TimerQueue timers{clock};
  std::shared_ptr<sim::Rack> rack = std::make_shared<sim::Rack>(SlowRemoteRack());
  simdriver::SimulatedDrivers drivers = simdriver::SetUpDrivers(
      {}, clock, {rack, simdriver::SimulatorTransport::Delivery::kInline});
  ParameterImage backup{};
};

TEST_F(SlowRemoteLadderTest, EveryCommandSucceedsInAnyOrderRunAfterRun) {
  using Step = std::pair<const char*, std::function<bool(RunState&)>>;
  const Step version{"version", [](RunState& s) { return ReadVersion(s).ok(); }};
  const Step params{"params", [](RunState& s) { return ReadParameterBlock(s).ok(); }};
  const Step takeBackup{"backup", [this](RunState& s) {
                          if (!ReadParameterBlock(s).ok()) return false;
                          backup = s.image;
                          return true;
                        }};
  const Step weight{"weight", [](RunState& s) { return ReadWeightRecord(s).ok(); }};
  const Step tare{"tare", [](RunState& s) { return s.card.Run({.code = command::kTare}).status.ok(); }};
  const Step restore{"restore", [this](RunState& s) {
                       if (!ReadParameterBlock(s).ok()) return false;
                       WireToMemory(RestoredImage(s.image, backup), s.block);
                       return SaveParameterBlock(s).ok();
                     }};
  const std::vector<std::vector<Step>> runs = {
      {version, params, takeBackup, weight, tare, restore},
      {restore, tare, weight, version, params},
      {weight, takeBackup, version, restore, tare, params},
      {params, params, version, version, restore, restore},
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    ProgramRun run(*drivers.library, timers);
    ASSERT_EQ(FirstContact(run.state()), "") << "run " << r;
    for (const auto& [name, step] : runs[r]) {
      EXPECT_TRUE(step(run.state())) << "run " << r << ": " << name << ": "
                                     << run.state().card.lastStatus().Text();
    }
  }
  // What the restores wrote is what the backup held, where a restore writes.
  const ParameterImage card = rack->WithCard([](sim::Card& c) {
    ParameterImage bytes{};
    std::copy(c.image().bytes().begin(), c.image().bytes().end(), bytes.begin());
    return bytes;
  });
  EXPECT_EQ(RestoredImage(card, backup), card);
}

}  // namespace
}  // namespace vesmer::module
