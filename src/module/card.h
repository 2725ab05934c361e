#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "link/link_stack.h"
#include "module/command_catalogue.h"
#include "platform/status.h"

namespace vesmer::module {

// The outcome of a transaction: success when the card answered, otherwise the cause from the
// layer that saw the failure; the guarded writes add their refusal (page_writes.h). The card's
// own verdict is the answer's result code.
using CardStatus = platform::Status;

inline constexpr size_t kCardDataSize = 32;
using CardData = std::array<uint8_t, kCardDataSize>;

// Causes of the card layer for an answer that a transfer cannot take (see AnswerRule).
inline constexpr int32_t kCauseRefused = 10;      // a result code other than 0
inline constexpr int32_t kCauseWrongLength = 11;  // a response length the command does not allow

// The card carried the command out but would not, or answered with another length.
bool IsRefusal(const CardStatus& status);

// What an answer must be for a command whose data or effect counts only when the card carried
// it out: result code 0 and a response length of any size, exactly `bytes`, or at least `bytes`.
struct AnswerRule {
  enum class Length : uint8_t { kAny, kExactly, kAtLeast };
  Length length = Length::kAny;
  uint16_t bytes = 0;

  static constexpr AnswerRule ResultOnly() { return {}; }
  static constexpr AnswerRule Exactly(uint16_t bytes) { return {Length::kExactly, bytes}; }
  static constexpr AnswerRule AtLeast(uint16_t bytes) { return {Length::kAtLeast, bytes}; }
};

// One command to the card, whole: nothing of an earlier command goes with it.
struct CardCommand {
  uint16_t code = 0;
  // The byte offset or index of the commands that take one; none for the others.
  std::optional<uint16_t> start = std::nullopt;
  // The byte count of the data sent, or of the data asked for.
  uint16_t length = 0;
  CardData data{};
  // When set, an answer that breaks it fails the command with kCauseRefused or
  // kCauseWrongLength, naming the command, its start and what the card answered. Without one
  // the caller judges the result code itself.
  std::optional<AnswerRule> rule = std::nullopt;

  // 32-bit values go high word first; `offset` is within the data.
  CardCommand& PutInt32(size_t offset, int32_t value);
  CardCommand& PutFloat(size_t offset, float value);
};

// What came back for one command. Unless the card answered, it holds nothing of the card's:
// result code 0 and no data; an answer its command's rule refused keeps only the result code
// and the response length, for the operator.
struct CardAnswer {
  CardStatus status{platform::Layer::kCard, 0, "command not run"};
  int16_t resultCode = 0;
  uint16_t length = 0;  // the response length
  CardData data{};

  bool Answered() const { return status.ok(); }
  // The card's result code 0 on an answer that came.
  bool Done() const { return Answered() && resultCode == result::kDone; }

  // 32-bit values arrive high word first; `offset` is within the data.
  uint16_t Word16(size_t offset) const;
  int16_t Int16(size_t offset) const;
  int32_t Int32(size_t offset) const;
  float Float(size_t offset) const;
};

// The card's lock held for a run of commands (link/mailbox_lock.h).
using MailboxHold = link::MailboxLock::Hold;

// The one way to the card: a command in, the transaction's status with the card's result code
// and data out. Only this class fills the command block and reads the response block.
class Card {
 public:
  explicit Card(link::LinkStack& link) : link_(link) {}
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  CardAnswer Run(const CardCommand& command, int boundSeconds = kStandardBound);

  // One read of the response block outside a transaction, so that the card's latest
  // handshake word is known before the next command.
  CardStatus ReadHandshake();

  // Keeps other programs of this computer away from the card through several commands (a
  // block read, a block write with its save) while the hold lives. Waits up to `boundSeconds`
  // for another program to let go; a hold that failed says why, and the listeners hear it.
  MailboxHold HoldMailbox(int boundSeconds = kStandardBound);

  // A block transfer that passes over an unchanged chunk leaves that chunk's start behind,
  // as if it had been sent (see lastStart_).
  void PassOverStart(uint16_t start) { lastStart_ = start; }

  // Listeners hear the status of every command and handshake read, as it ends: the cause
  // lines under the pages' messages and the status bar.
  using Listener = std::function<void(const CardStatus&)>;
  int Listen(Listener listener);
  void Unlisten(int id);
  // A transfer's own verdict on what the card did, told to the listeners as a command's
  // status is (the read-back that finds other values than written).
  void Note(const CardStatus& status) { Noted(status); }
  // The status of the last command or handshake read; success before the first.
  const CardStatus& lastStatus() const { return lastStatus_; }

 private:
  CardStatus Noted(CardStatus status);

  link::LinkStack& link_;
  CardStatus lastStatus_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 0;
  // A command without a start sends the start of the command before it, as the command block
  // always did: the card does not look at it, and the traffic stays the same to the byte.
  uint16_t lastStart_ = 0;
};

}  // namespace vesmer::module
