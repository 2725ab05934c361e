#pragma once

#include <cstdint>
#include <vector>

#include "link/link_session.h"
#include "link/mailbox.h"
#include "link/progress.h"
#include "platform/status.h"
#include "platform/timer_queue.h"
#include "settings/connection_settings.h"

namespace vesmer::link {

// Moves the mailbox blocks to and from the card in the frame variant the connection settings
// select at each call: module files, an integer file served by ladder logic, or the remote
// exchange area.
class MailboxFrames {
 public:
  // Polls of one remote request, each piece of a read or a write its own.
  static constexpr int kRemotePollBudget = 10;
  // The first poll of a remote request goes at once, each later one this long after the one
  // before: the ten polls of a budget span 252 ms, so a remote side that takes up to a few
  // hundred milliseconds to carry out a request is heard, on however fast a link.
  static constexpr std::chrono::milliseconds kRemotePollGap{28};

  MailboxFrames(LinkSession& session, const settings::ConnectionSettings& settings,
                Mailbox& mailbox, Progress& progress, platform::TimerQueue& timers)
      : session_(session),
        settings_(settings),
        mailbox_(mailbox),
        progress_(progress),
        timers_(timers) {}

  // Success, or why the move failed: the frame's cause, or the remote side's poll budget spent.
  // Nothing is sent while a setting the chosen variant puts in its frames lies outside what
  // Comm Setup accepts (the slot; file and starting word of the integer-file and remote
  // variants): its low byte would address another place.
  platform::Status ReadResponseBlock();
  platform::Status WriteCommandBlock();
  // The remote side did not confirm a request within the poll budget (the code is the request's
  // control word): no failure of a frame, only no answer yet.
  static bool BudgetSpent(const platform::Status& status) {
    return status.layer() == platform::Layer::kRemote;
  }
  // Messages sent so far, as the link session counts them.
  uint64_t MessagesSent() const { return session_.MessagesSent(); }

 private:
  enum class Variant { kModuleFile, kIntegerFile, kRemote };
  Variant Selected() const;
  // Why the settings must not reach a frame, or success.
  platform::Status SettingsRefusal() const;

  uint8_t Slot() const { return static_cast<uint8_t>(settings_.Slot & 0xFF); }
  unsigned FileNumber() const { return static_cast<unsigned>(settings_.N7FILENUM & 0xFF); }
  unsigned FirstWord() const { return static_cast<unsigned>(settings_.N7OFFSET & 0xFF); }

  platform::Status Exchange(const std::vector<uint8_t>& frame, uint8_t* reply,
                            uint32_t capacity);
  // Sends a remote request: a read request without piece bytes, a write request with them.
  platform::Status RemoteRequest(uint16_t controlWord, const uint8_t* pieceBytes);
  // Polls the exchange area until the remote side confirms `controlWord` or the request's
  // budget is spent.
  platform::Status RemoteAwait(uint16_t controlWord);
  platform::Status RemoteFetch(uint16_t firstWord, int responseOffset);

  LinkSession& session_;
  const settings::ConnectionSettings& settings_;
  Mailbox& mailbox_;
  Progress& progress_;
  platform::TimerQueue& timers_;
};

}  // namespace vesmer::link
