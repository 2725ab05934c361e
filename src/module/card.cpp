#include "module/card.h"

#include <algorithm>
#include <string>

#include "module/wire_words.h"

namespace vesmer::module {

CardCommand& CardCommand::PutInt32(size_t offset, int32_t value) {
  StoreInt32(data, offset, value);
  return *this;
}

CardCommand& CardCommand::PutFloat(size_t offset, float value) {
  StoreFloat(data, offset, value);
  return *this;
}

uint16_t CardAnswer::Word16(size_t offset) const { return LoadWord16(data, offset); }

int16_t CardAnswer::Int16(size_t offset) const {
  return static_cast<int16_t>(LoadWord16(data, offset));
}

int32_t CardAnswer::Int32(size_t offset) const { return LoadInt32(data, offset); }

float CardAnswer::Float(size_t offset) const { return LoadFloat(data, offset); }

bool IsRefusal(const CardStatus& status) {
  return status.layer() == platform::Layer::kCard && status.code() == kCauseRefused;
}

namespace {

bool LengthAllowed(const AnswerRule& rule, uint16_t length) {
  switch (rule.length) {
    case AnswerRule::Length::kAny: return true;
    case AnswerRule::Length::kExactly: return length == rule.bytes;
    case AnswerRule::Length::kAtLeast: return length >= rule.bytes;
  }
  return false;
}

// Success, or why the answer breaks the command's rule: "command 105 at offset 32 refused:
// result -1", "command 107: response length 0, needs 24".
CardStatus Judged(const CardCommand& command, const CardAnswer& answer) {
  if (!command.rule) return {};
  std::string what = "command " + std::to_string(command.code);
  if (command.start) what += " at offset " + std::to_string(*command.start);
  if (answer.resultCode != result::kDone) {
    return {platform::Layer::kCard, kCauseRefused,
            what + " refused: result " + std::to_string(answer.resultCode)};
  }
  const AnswerRule& rule = *command.rule;
  if (!LengthAllowed(rule, answer.length)) {
    const char* needs =
        rule.length == AnswerRule::Length::kAtLeast ? ", needs at least " : ", needs ";
    return {platform::Layer::kCard, kCauseWrongLength,
            what + ": response length " + std::to_string(answer.length) + needs +
                std::to_string(rule.bytes)};
  }
  return {};
}

}  // namespace

CardAnswer Card::Run(const CardCommand& command, int boundSeconds) {
  if (command.start) lastStart_ = *command.start;
  link::CommandBlock& block = link_.mailbox.command;
  block.SetCommandCode(command.code);
  block.SetStartArgument(lastStart_);
  block.SetLengthArgument(command.length);
  std::ranges::copy(command.data, block.Data().begin());

  CardAnswer answer;
  answer.status = link_.transaction.RunCommand(boundSeconds);
  if (answer.Answered()) {
    const link::ResponseBlock& response = link_.mailbox.response;
    answer.resultCode = response.ResultCode();
    answer.length = response.ResponseLength();
    std::ranges::copy(response.Data(), answer.data.begin());
    answer.status = Judged(command, answer);
    if (!answer.Answered()) answer.data = {};
  }
  Noted(answer.status);
  return answer;
}

CardStatus Card::ReadHandshake() { return Noted(link_.transaction.ReadHandshake()); }

link::MailboxLock::Hold Card::HoldMailbox(int boundSeconds) {
  link::MailboxLock::Hold hold = link_.lock.Take(std::chrono::seconds(boundSeconds));
  if (!hold.ok()) Noted(hold.status());
  return hold;
}

int Card::Listen(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Card::Unlisten(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

CardStatus Card::Noted(CardStatus status) {
  lastStatus_ = status;
  // A copy: a listener may listen or stop listening.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(lastStatus_);
  return status;
}

}  // namespace vesmer::module
