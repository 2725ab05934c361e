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
struct RunStateLink;

// Everything the program knows about its card for the whole run, shared by every page and by
// the command-line tool: the link with its settings and clocks and the card's commands through
// it, the parameter block and the image last exchanged, the weight record, the version and the
// read flags. The link itself is module's own (run_state_link.h).
struct RunState {
  RunState(dtl::DtlApi& dtl, platform::TimerQueue& timers) : link_(dtl, timers), card(link_) {}
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // What the pages and the command-line tool reach of the link: where commands go, the
  // session's driver table, the busy flag, the tick clock, and where progress and waits show.
  settings::ConnectionSettings& settings() { return link_.settings; }
  const settings::ConnectionSettings& settings() const { return link_.settings; }
  settings::AddressRecord& destination() { return link_.destination; }
  const settings::AddressRecord& destination() const { return link_.destination; }
  int OpenLinkSession() { return link_.session.OpenLinkSession(); }
  void CloseLinkSession() { link_.session.CloseLinkSession(); }
  bool LinkOpen() const { return link_.session.IsOpen(); }
  bool DestinationDriverFailed() const { return link_.session.DestinationDriverFailed(); }
  int32_t DriverCount() const { return link_.session.DriverCount(); }
  std::string DriverName(int index) const { return link_.session.DriverName(index); }
  // Messages handed to the library, over every session so far.
  uint64_t MessagesSent() const { return link_.session.MessagesSent(); }
  bool Busy() const { return link_.transaction.Busy(); }
  void ClearBusyFlag() { link_.transaction.ClearBusyFlag(); }
  int32_t Ticks() const { return link_.ticks.Now(); }
  // Returns once the tick clock has passed its value at the call plus n.
  void WaitTicks(int32_t n) { link_.transaction.WaitTicks(n); }
  void AttachProgressDisplay(ProgressDisplay* display) { link_.progress.AttachDisplay(display); }
  WaitWatch& waitWatch() { return link_.wait; }
  bool WaitOpen() const { return link_.wait.Open(); }
  // The timer that advances the tick clock.
  platform::TimerQueue::TimerId tickTimer() const { return link_.timer1; }

 private:
  friend struct RunStateLink;
  link::LinkStack link_;

 public:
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
