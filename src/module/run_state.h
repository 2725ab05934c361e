#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dtl/dtl_api.h"
#include "link/link_stack.h"
#include "module/card.h"
#include "module/card_address.h"
#include "module/link_displays.h"
#include "module/parameter_block.h"
#include "module/weight_record.h"
#include "platform/timer_queue.h"
#include "settings/address_record.h"
#include "settings/connection_settings.h"

namespace vesmer::module {

class HistoryLog;

// Everything the program knows about its card for the whole run, shared by every page and by
// the command-line tool: the link with its settings and clocks and the card's commands through
// it, the parameter block and the image last exchanged, the weight record, the version and the
// read flags.
struct RunState {
  RunState(dtl::DtlApi& dtl, platform::TimerQueue& timers) : link(dtl, timers), card(link) {}
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // What the pages and the command-line tool reach of the link: where commands go, the
  // session's driver table, the busy flag, the tick clock, and where progress and waits show.
  settings::ConnectionSettings& settings() { return link.settings; }
  const settings::ConnectionSettings& settings() const { return link.settings; }
  settings::AddressRecord& destination() { return link.destination; }
  const settings::AddressRecord& destination() const { return link.destination; }
  int OpenLinkSession() { return link.session.OpenLinkSession(); }
  void CloseLinkSession() { link.session.CloseLinkSession(); }
  bool LinkOpen() const { return link.session.IsOpen(); }
  bool DestinationDriverFailed() const { return link.session.DestinationDriverFailed(); }
  int32_t DriverCount() const { return link.session.DriverCount(); }
  std::string DriverName(int index) const { return link.session.DriverName(index); }
  void ClearBusyFlag() { link.transaction.ClearBusyFlag(); }
  // Returns once the tick clock has passed its value at the call plus n.
  void WaitTicks(int32_t n) { link.transaction.WaitTicks(n); }
  void AttachProgressDisplay(ProgressDisplay* display) { link.progress.AttachDisplay(display); }
  WaitWatch& waitWatch() { return link.wait; }
  bool WaitOpen() const { return link.wait.Open(); }
  // The timer that advances the tick clock.
  platform::TimerQueue::TimerId tickTimer() const { return link.timer1; }

  link::LinkStack link;
  Card card;
  ParameterBlock block;
  ParameterImage image{};
  // Where the block was read from: the guarded writes (page_writes.h) send it nowhere else.
  CardAddress blockAddress;
  WeightRecord weight;
  bool parametersRead = false;
  // A read of the block failed after the last whole one: the card may hold other values than
  // the block, so nothing of the block is written back until a read comes whole again.
  bool parameterReadFailed = false;
  bool versionRead = false;
  float weightUnitFactor = kPoundFactor;
  uint16_t versionWord = 0;
  std::string versionText;
  // Hear of every change of where commands go (address_change.h).
  AddressListeners addressListeners;
  // Where every change of the card is recorded (change_history.h), and the program and
  // version that records it; none records nothing.
  HistoryLog* history = nullptr;
  std::string program;
  // The serial number and version the history read from the card at `historyCardAddress`,
  // read again once commands go elsewhere.
  std::optional<int32_t> historyCardSerial;
  std::string historyCardVersion;
  CardAddress historyCardAddress;
};

}  // namespace vesmer::module
