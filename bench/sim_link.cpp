#include "sim_link.h"

#include <string>

#include "dtl/df1_codec.h"
#include "module/startup.h"
#include "settings/address_builder.h"

namespace vesmer::bench {

SimLink::SimLink(uint16_t port)
    : SimLink({{"vesmer-sim",
                {{"type", "ethernet"}, {"host", "127.0.0.1"}, {"port", std::to_string(port)}}}},
              settings::ConnectionSettings{}.Station) {}

SimLink::SimLink(const std::string& df1Device, int station)
    : SimLink({{"vesmer-sim line", {{"type", "df1"}, {"device", df1Device}}}}, station) {}

SimLink::SimLink(const std::vector<settings::IniSection>& drivers, int station)
    : drivers_(simdriver::SetUpDrivers(drivers, platform::SystemClock())),
      counting_(*drivers_.library),
      timers_(platform::SystemClock()),
      state_(counting_, timers_),
      station_(station) {}

int SimLink::Open() {
  settings::ConnectionSettings& settings = state_.settings();
  settings.DriverIndex = 0;
  settings.Slot = kSlot;
  settings.Station = station_;
  settings::BuildAddressFromSettings(settings, state_.destination());
  if (const int r = state_.OpenLinkSession(); r != 0) return r;
  return module::FirstContact(state_).empty() ? 0 : -1;
}

uint64_t SimLink::LastTraced() const { return drivers_.library->trace().LastSequence(); }

uint64_t SimLink::Df1LineBytesAfter(uint64_t sequence) const {
  constexpr uint64_t kAck = 2;  // DLE ACK
  uint64_t bytes = 0;
  for (const dtl::TraceEntry& entry : drivers_.library->trace().EntriesAfter(sequence)) {
    if (entry.kind != dtl::TraceKind::kPccc) continue;
    // The node numbers' values do not change the frame's length unless one is DLE.
    const std::vector<uint8_t> application = dtl::BuildDf1Application(1, 0, entry.bytes);
    bytes += dtl::EncodeDf1Frame(application, dtl::Df1Checksum::kCrc).size() + kAck;
  }
  return bytes;
}

}  // namespace vesmer::bench
