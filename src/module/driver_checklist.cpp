#include "module/driver_checklist.h"

#include <chrono>
#include <utility>

#include "dtl/enip_identity.h"
#include "module/block_transfers.h"
#include "module/card_finder.h"
#include "drivers/driver_setup.h"
#include "platform/timer_queue.h"
#include "settings/address_builder.h"

namespace vesmer::module {
namespace {

using platform::Message;

constexpr std::chrono::seconds kIdentityBound{3};

class Lines {
 public:
  Lines(DriverChecks& checks, const CheckListener& listener)
      : checks_(checks), listener_(listener) {}

  bool Add(std::string check, bool ok, Message message) {
    checks_.lines.push_back({std::move(check), ok, std::move(message)});
    if (listener_) listener_(checks_.lines.back(), checks_);
    return ok;
  }

 private:
  DriverChecks& checks_;
  const CheckListener& listener_;
};

// A failure below the processor's PCCC layer means the session carried nothing.
bool ReachedTheProcessor(const CardStatus& status) {
  using platform::Layer;
  return status.ok() || (status.layer() != Layer::kConnection &&
                         status.layer() != Layer::kEncapsulation && status.layer() != Layer::kDriver &&
                         status.layer() != Layer::kLink);
}

void CheckIdentity(Lines& lines, const dtl::NetworkPeer& peer) {
  const dtl::IdentityQuery query = dtl::QueryIdentity(peer.host, peer.port, kIdentityBound);
  if (!query.ok()) {
    lines.Add("identity", false, Message{"processor identity: %1", {query.status().text()}});
    return;
  }
  lines.Add("identity", true,
            Message{"processor \"%1\", revision %2",
                    {query->productName, std::to_string(query->revisionMajor) + "." +
                                             std::to_string(query->revisionMinor)}});
}

// The card in the configured slot, over module-file frames; true when it answered. For a
// network driver the session line comes first, judged by how far the first read went.
bool CheckConfiguredSlot(Lines& lines, RunState& state,
                         const std::optional<dtl::NetworkPeer>& peer) {
  const int slot = state.settings().Slot;
  const std::string inSlot = std::to_string(slot);
  const SlotProbe probe = ProbeSlot(state, slot);
  if (peer) {
    const std::string port = std::to_string(peer->port);
    if (ReachedTheProcessor(probe.responseBlock)) {
      lines.Add("session", true, Message{"session registered with %1 port %2", {peer->host, port}});
    } else {
      lines.Add(
          "session", false,
          Message{"session with %1 port %2: %3", {peer->host, port, probe.responseBlock.Text()}});
    }
    CheckIdentity(lines, *peer);
  }
  if (!probe.responseBlock.ok()) {
    return lines.Add(
        "response block", false,
        Message{"response block in slot %1: %2", {inSlot, probe.responseBlock.Text()}});
  }
  lines.Add("response block", true, Message{"response block in slot %1 read", {inSlot}});
  if (!probe.version.ok()) {
    return lines.Add("version", false,
                     Message{"version command in slot %1: %2", {inSlot, probe.version.Text()}});
  }
  return lines.Add(
      "version", true,
      Message{"card answered in slot %1: %2", {inSlot, VersionText(probe.versionWord)}});
}

void CheckIntegerFileArea(Lines& lines, RunState& state) {
  settings::ConnectionSettings& s = state.settings();
  const std::string area = "N" + std::to_string(s.N7FILENUM) + ":" + std::to_string(s.N7OFFSET);
  const int32_t remote = std::exchange(s.RemoteUnit, 0);
  const CardStatus read = state.card.ReadHandshake();
  s.RemoteUnit = remote;
  lines.Add("integer-file area", read.ok(),
            read.ok() ? Message{"integer-file area %1 read", {area}}
                      : Message{"integer-file area %1: %2", {area, read.Text()}});
}

}  // namespace

DriverChecks CheckDriver(RunState& state, dtl::Library& library, bool searchSlots,
                         const CheckListener& listener) {
  DriverChecks checks;
  Lines lines(checks, listener);
  const settings::AddressRecord& record = state.destination();
  const int32_t index = record.DriverIndex();
  if (!state.LinkOpen()) {
    for (const std::string& failure : drivers::DriverOpenFailures(library)) {
      lines.Add("driver", false, Message{"driver %1", {failure}});
    }
    if (checks.lines.empty()) {
      lines.Add("driver", false, Message{"the communication library did not start", {}});
    }
    return checks;
  }
  if (record.Type() != settings::AddressRecord::kDriverAndStation || index < 0 ||
      static_cast<size_t>(index) >= library.DriverCount()) {
    lines.Add("driver", false, Message{"the address names no driver of the library", {}});
    return checks;
  }
  const dtl::Transport& driver = library.driver(static_cast<size_t>(index));
  if (state.DestinationDriverFailed()) {
    lines.Add("driver", false,
              Message{"driver %1: %2",
                      {driver.Name(), library.OpenFailureOf(static_cast<size_t>(index)).text()}});
    return checks;
  }
  lines.Add("driver", true,
            Message{"driver %1 \"%2\" opens", {std::to_string(index), driver.Name()}});

  checks.cardAnswered = CheckConfiguredSlot(lines, state, driver.NetworkAddress());
  if (!checks.cardAnswered && searchSlots) {
    checks.foundSlot = FindCardSlot(state, state.settings().Slot);
    if (checks.foundSlot) {
      lines.Add(kSearchCheck, true,
                Message{"card found in slot %1", {std::to_string(*checks.foundSlot)}});
    } else {
      lines.Add(kSearchCheck, false,
                Message{"no card answered in slots %1 to %2",
                        {std::to_string(kFirstSearchedSlot), std::to_string(kLastSearchedSlot)}});
    }
  }
  if (state.settings().USEN7 != 0) CheckIntegerFileArea(lines, state);
  return checks;
}

DriverChecks CheckDriverSection(const settings::IniSection& section,
                                const settings::ConnectionSettings& settings,
                                platform::Clock& clock, const CheckListener& listener) {
  const drivers::DriverSetup setup = drivers::SetUpDrivers({section}, clock);
  platform::TimerQueue timers(clock);
  DriverChecks checks;
  {
    RunState state(*setup.library, timers);
    state.settings() = settings;
    state.settings().DriverIndex = 0;
    state.settings().DTSAFILEUSE = 0;
    settings::BuildAddressFromSettings(state.settings(), state.destination());
    state.OpenLinkSession();
    checks = CheckDriver(state, *setup.library, false, listener);
    state.CloseLinkSession();
  }
  return checks;
}

}  // namespace vesmer::module
