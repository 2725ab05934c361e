#include "link/command_transaction.h"

#include <algorithm>
#include <optional>
#include <string>

#include "link/pause.h"

namespace vesmer::link {
namespace {
// The longest a blocking wait sleeps before looking at the queue again.
constexpr std::chrono::milliseconds kLongestSleep{50};
// Longer than a card takes to answer a command it has taken, and than a processor scan or a
// ladder needs to bring that answer to where the response block is read.
constexpr std::chrono::milliseconds kSettleInterval{100};
// While the answer is awaited, a read and the pause after it last one interval per message the
// read sent, the interval one step longer with every message up to the longest: a card that
// answers at once costs no pause, one that answers within tens of milliseconds is heard soon
// after, and a silent one gets at most about 60 messages a second, on however fast a link,
// from a tool that shares the processor's channel with the plant's other stations.
constexpr std::chrono::milliseconds kReadIntervalStep{1};
constexpr std::chrono::milliseconds kLongestReadInterval{20};

class ReadPacing {
 public:
  // From the start of a read that sent `messages` to the start of the next one.
  platform::Clock::Duration Span(uint64_t messages) {
    platform::Clock::Duration span{0};
    for (uint64_t m = 0; m < messages; ++m) {
      interval_ = std::min(interval_ + kReadIntervalStep, kLongestReadInterval);
      span += interval_;
    }
    return span;
  }

 private:
  std::chrono::milliseconds interval_{0};
};
}  // namespace

void CommandTransaction::WaitForNextTimer() { timers_.WaitAndDispatchOnePendingTimer(kLongestSleep); }

platform::Status CommandTransaction::RunCommand(int boundSeconds) {
  const WaitWatch::Scope waiting(&wait_);
  wait_.NameCommand(mailbox_.command.CommandCode(), boundSeconds);
  return RunWhenFree(boundSeconds);
}

platform::Status CommandTransaction::RunWhenFree(int boundSeconds) {
  const int32_t start = ticks_.Now();
  while (busy_) {
    WaitForNextTimer();
    if (wait_.CancelRequested()) return WaitWatch::Cancelled();
    if (ticks_.Until(TickClock::Add(start, kBusyWaitTicks)) < 0) {
      return {platform::Layer::kCard, kCauseBusy,
              "busy: another command still running after " +
                  std::to_string(kBusyWaitTicks / TickClock::kTicksPerSecond) + " s"};
    }
  }

  busy_ = true;
  progress_.ResetAndShow();
  const MailboxLock::Hold hold = lock_.Take(std::chrono::seconds(boundSeconds));
  platform::Status r = hold.status();
  if (r.ok()) HearLockNews();
  const int32_t settleDeadline = ticks_.After(TickClock::kTicksPerSecond * boundSeconds);
  if (r.ok() && !mailboxInDoubt_ && handshakeStale_) {
    r = frames_.ReadResponseBlock();
    // Without a handshake word read the mailbox is in doubt.
    if (MailboxFrames::BudgetSpent(r)) {
      mailboxInDoubt_ = true;
      r = {};
    }
  }
  if (r.ok() && mailboxInDoubt_) r = SettleMailbox(settleDeadline);
  const uint64_t sentBefore = frames_.MessagesSent();
  if (r.ok()) {
    mailboxInDoubt_ = false;
    handshakeStale_ = false;
    mailbox_.command.SetHandshakeWord(mailbox_.response.HandshakeWord());
    r = frames_.WriteCommandBlock();
  }
  if (r.ok() && wait_.CancelRequested()) r = WaitWatch::Cancelled();
  const int32_t deadline = ticks_.After(TickClock::kTicksPerSecond * boundSeconds);
  const auto awaited = [this] {
    return mailbox_.command.HandshakeWord() == mailbox_.response.HandshakeWord();
  };
  platform::Clock& clock = timers_.clock();
  ReadPacing pacing;
  while (r.ok() && awaited()) {
    const platform::Clock::TimePoint readStart = clock.Now();
    const uint64_t sentBeforeRead = frames_.MessagesSent();
    r = frames_.ReadResponseBlock();
    if (MailboxFrames::BudgetSpent(r)) r = {};
    // Replies that come slower than the pacing would otherwise starve the tick clock, and with
    // it the bound.
    timers_.DispatchOnePendingTimer();
    if (ticks_.Until(deadline) < 0 && awaited()) r = NoAnswer(boundSeconds);
    if (r.ok() && awaited()) {
      PauseUntil(timers_, readStart + pacing.Span(frames_.MessagesSent() - sentBeforeRead));
    }
    // The operator's Cancel ends the wait between frames, as a failure.
    if (r.ok() && awaited() && wait_.CancelRequested()) r = WaitWatch::Cancelled();
  }

  if (!r.ok() && frames_.MessagesSent() != sentBefore) mailboxInDoubt_ = true;
  lock_.NoteMailboxInDoubt(mailboxInDoubt_);
  progress_.Hide();
  busy_ = false;
  return r;
}

platform::Status CommandTransaction::ReadHandshake() {
  const MailboxLock::Hold hold = lock_.Take(std::chrono::seconds(kStandardBound));
  if (!hold.ok()) return hold.status();
  HearLockNews();
  const platform::Status r = frames_.ReadResponseBlock();
  if (r.ok()) handshakeStale_ = false;
  lock_.NoteMailboxInDoubt(mailboxInDoubt_);
  return r;
}

// Another program's commands leave its answers in the mailbox: the handshake word this one
// read last may be that of an answer long replaced, and a command sent with it would take the
// answer standing there for its own.
void CommandTransaction::HearLockNews() {
  switch (lock_.TakeNews()) {
    case MailboxLock::News::kNone:
      break;
    case MailboxLock::News::kOtherProgramUsedIt:
      handshakeStale_ = true;
      break;
    case MailboxLock::News::kLeftInDoubt:
      mailboxInDoubt_ = true;
      break;
  }
}

platform::Status CommandTransaction::NoAnswer(int boundSeconds) const {
  return {platform::Layer::kCard, kCauseNoAnswer,
          "card did not answer command " + std::to_string(mailbox_.command.CommandCode()) +
              " within " + std::to_string(boundSeconds) + " s"};
}

// The handshake protocol trusts the response block to hold the card's latest answer when a
// command goes out. After a failure it may not: the answer may have come after the reading
// stopped, or the failed command may still stand in the mailbox for the card to take when it
// gets to it. Either answer would pass for the next command's, which carries the same
// handshake word. So the response block is read until the handshake word is the same on two
// reads some time apart. Nothing is written meanwhile: a card may take any block with a new
// handshake word, an empty one too, and answer it in place of the command that follows.
platform::Status CommandTransaction::SettleMailbox(int32_t deadline) {
  platform::Clock& clock = timers_.clock();
  std::optional<uint16_t> before;
  while (true) {
    const platform::Status r = frames_.ReadResponseBlock();
    if (!r.ok() && !MailboxFrames::BudgetSpent(r)) return r;
    // A read whose remote side did not confirm in time brought no handshake word.
    const std::optional<uint16_t> now =
        r.ok() ? std::optional(mailbox_.response.HandshakeWord()) : std::nullopt;
    if (now && now == before) return {};
    if (ticks_.Until(deadline) < 0) {
      return {platform::Layer::kCard, kCauseNoAnswer,
              "the card's handshake word did not hold still after a failed command"};
    }
    before = now;
    PauseUntil(timers_, clock.Now() + kSettleInterval);
    if (wait_.CancelRequested()) return WaitWatch::Cancelled();
  }
}

void CommandTransaction::WaitTicks(int32_t n) {
  const int32_t limit = ticks_.After(n);
  while (ticks_.Until(limit) >= 0) WaitForNextTimer();
}

}  // namespace vesmer::link
