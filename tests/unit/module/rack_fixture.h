#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "module/run_state.h"
#include "platform/clock.h"
#include "platform/timer_queue.h"
#include "recording_dtl.h"
#include "settings/address_builder.h"
#include "sim/card.h"
#include "sim/rack.h"
#include "simdriver/simulated_drivers.h"
#include "support/link_seam.h"

namespace vesmer::module::testing {

// The whole stack on simulated time: run state, link, library, the in-process driver
// delivering inline, and the virtual rack with its card; the traffic is recorded.
class RackFixture : public ::testing::Test {
 protected:
  explicit RackFixture(sim::RackConfig config = {})
      : rack(std::make_shared<sim::Rack>(config)),
        drivers(simdriver::SetUpDrivers({}, clock,
                                        {rack, simdriver::SimulatorTransport::Delivery::kInline})),
        dtl(*drivers.library) {
    state.settings().Slot = config.cardSlot;
  }

  // Builds the address from the settings, opens the link and reads the handshake word.
  void Connect() {
    settings::BuildAddressFromSettings(state.settings(), state.destination());
    ASSERT_EQ(state.OpenLinkSession(), 0);
    ASSERT_TRUE(test_support::ReadResponseFrame(state).ok());
    dtl.traffic.clear();
  }

  template <typename Fn>
  auto WithCard(Fn&& fn) {
    return rack->WithCard(std::forward<Fn>(fn));
  }

  platform::ManualClock clock;
  platform::TimerQueue timers{clock};
  std::shared_ptr<sim::Rack> rack;
  simdriver::SimulatedDrivers drivers;
  RecordingDtl dtl;
  RunState state{dtl, timers};
};

}  // namespace vesmer::module::testing
