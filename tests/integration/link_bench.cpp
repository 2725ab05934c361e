#include "link_bench.h"

#include <gtest/gtest.h>

#include "settings/address_builder.h"
#include "sim/card.h"

namespace vesmer::integration {
namespace {

sim::RackConfig RackConfigOfTheBench() {
  sim::RackConfig config;
  config.cardSlot = kSlot;
  config.ladderFile = kLadderFile;
  config.ladderWord = kLadderWord;
  return config;
}

std::vector<std::string> ServerOptions(const std::vector<std::string>& extra) {
  std::vector<std::string> options{"--slot",        std::to_string(kSlot),
                                   "--ladder-file", std::to_string(kLadderFile),
                                   "--ladder-word", std::to_string(kLadderWord)};
  options.insert(options.end(), extra.begin(), extra.end());
  return options;
}

// The processor's node on the serial line, and the station typed for it: its octal digits.
constexpr int kDf1Node = 15;
constexpr int kDf1Station = 17;

// drivers.ini as a user would write it for the server.
std::vector<settings::IniSection> ServerSections(Backend backend, const SimServerProcess& server) {
  if (backend == Backend::kDf1) {
    return {{"vesmer-sim line", {{"type", "df1"}, {"device", server.df1Path()}}}};
  }
  return {{"vesmer-sim",
           {{"type", "ethernet"},
            {"host", SimServerProcess::kHost},
            {"port", std::to_string(server.port())}}}};
}

}  // namespace

std::vector<std::string> ServerOptionsFor(Backend backend, const std::vector<std::string>& extra) {
  std::vector<std::string> options = ServerOptions(extra);
  if (backend == Backend::kDf1) {
    options.insert(options.end(), {"--df1", "--df1-node", std::to_string(kDf1Node)});
  }
  return options;
}

LinkBench::LinkBench(SimServerProcess& sharedServer)
    : backend_(Backend::kEthernet),
      server_(&sharedServer),
      clock_(platform::SystemClock()),
      drivers_(simdriver::SetUpDrivers(ServerSections(backend_, *server_), clock_)),
      timers_(clock_),
      state_(*drivers_.library, timers_) {}

LinkBench::LinkBench(Backend backend, const std::vector<std::string>& serverOptions)
    : backend_(backend),
      ownServer_(backend != Backend::kInProcess ? std::make_optional<SimServerProcess>(
                                                      ServerOptionsFor(backend, serverOptions))
                                                : std::nullopt),
      server_(ownServer_ ? &*ownServer_ : nullptr),
      clock_(backend != Backend::kInProcess ? platform::SystemClock() : manualClock_),
      rack_(backend == Backend::kInProcess ? std::make_shared<sim::Rack>(RackConfigOfTheBench())
                                           : nullptr),
      drivers_(backend != Backend::kInProcess
                   ? simdriver::SetUpDrivers(ServerSections(backend, *server_), clock_)
                   : simdriver::SetUpDrivers(
                         {}, clock_, {rack_, simdriver::SimulatorTransport::Delivery::kInline})),
      timers_(clock_),
      state_(*drivers_.library, timers_) {}

int LinkBench::Open(Variant variant) {
  // Without its server the section names no port or line; say why rather than fail to open.
  if (server_ && !server_->running()) {
    ADD_FAILURE() << "vesmer-sim did not start: \"" << server_->greeting() << "\"";
    return -1;
  }
  settings::ConnectionSettings& s = state_.settings();
  s.DriverIndex = 0;  // the only configured driver, or the simulator when none is
  s.Slot = kSlot;
  s.N7FILENUM = kLadderFile;
  s.N7OFFSET = kLadderWord;
  test_support::SelectVariant(s, variant);
  if (backend_ == Backend::kDf1) s.Station = kDf1Station;
  settings::BuildAddressFromSettings(s, state_.destination());
  return state_.OpenLinkSession();
}

void LinkBench::SetWeight(double lb) {
  if (backend_ == Backend::kInProcess) {
    rack_->WithCard([lb](sim::Card& card) { card.scale().SetAppliedWeight(lb); });
  } else {
    ASSERT_EQ(server_->Command("weight " + std::to_string(lb)), "ok");
  }
}

}  // namespace vesmer::integration
