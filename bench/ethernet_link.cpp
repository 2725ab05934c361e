#include "ethernet_link.h"

#include <string>

#include "module/startup.h"
#include "settings/address_builder.h"

namespace vesmer::bench {
namespace {

std::vector<settings::IniSection> DriversFor(uint16_t port) {
  return {{"vesmer-sim",
           {{"type", "ethernet"}, {"host", "127.0.0.1"}, {"port", std::to_string(port)}}}};
}

}  // namespace

EthernetLink::EthernetLink(uint16_t port)
    : drivers_(simdriver::SetUpDrivers(DriversFor(port), platform::SystemClock())),
      counting_(*drivers_.library),
      timers_(platform::SystemClock()),
      state_(counting_, timers_) {}

int EthernetLink::Open() {
  settings::ConnectionSettings& settings = state_.settings();
  settings.DriverIndex = 0;
  settings.Slot = kSlot;
  settings::BuildAddressFromSettings(settings, state_.destination());
  if (const int r = state_.OpenLinkSession(); r != 0) return r;
  return module::FirstContact(state_).empty() ? 0 : -1;
}

}  // namespace vesmer::bench
