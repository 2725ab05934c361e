#include "sim/card.h"

#include <algorithm>

#include "sim/card_commands.h"
#include "sim/card_defaults.h"

namespace vesmer::sim {

namespace {

constexpr size_t kResponseHandshake = 0;
constexpr size_t kResponseCode = 1;  // echo of the command code
constexpr size_t kResponseResult = 2;
constexpr size_t kResponseLength = 4;
constexpr size_t kResponseData = 5;

}  // namespace

Card::Card() : commands_(BuiltInCommands()) {
  state_.image = DefaultImage(state_.scale);
  state_.saved = state_.image;
}

void Card::SetHandler(uint16_t code, CommandHandler handler) {
  commands_[code] = std::move(handler);
}

void Card::RestoreHandler(uint16_t code) {
  CommandTable builtIn = BuiltInCommands();
  if (auto it = builtIn.find(code); it != builtIn.end()) {
    commands_[code] = it->second;
  } else {
    commands_.erase(code);
  }
}

void Card::Scan(std::chrono::microseconds elapsed) {
  const bool excited = !state_.faults.excitationError;
  const ScaleSignals sampled = state_.scale.Sample(elapsed, excited);
  state_.weighing.Convert(sampled, state_.scale.ExcitationCurrentMa(excited), state_.image,
                          state_.faults, elapsed);
  ServiceMailbox(true);
}

void Card::ServiceMailbox(bool scanned) {
  if (state_.faults.silent) return;
  if (!pending_) {
    const CardCommand command = CardCommand::FromBlock(mailbox_.commandBlock);
    if (!handshake_.IsNew(command.code, command.handshake)) return;
    handshake_.Take(command.handshake);
    ++taken_;
    pending_ = Pending{command.handshake, command.code, Run(command), answerDelay_};
  }
  if (pending_->scansLeft > 0) {
    if (scanned) --pending_->scansLeft;
    return;
  }
  Publish(*pending_);
  pending_.reset();
}

CardAnswer Card::Run(const CardCommand& command) {
  if (auto forced = state_.faults.forcedResults.find(command.code);
      forced != state_.faults.forcedResults.end()) {
    return CardAnswer{forced->second, {}};
  }
  auto handler = commands_.find(command.code);
  if (handler == commands_.end()) return CardAnswer{result::kUnknownCommand, {}};
  CardAnswer answer = handler->second(state_, command);
  if (auto forced = state_.faults.forcedLengths.find(command.code);
      forced != state_.faults.forcedLengths.end()) {
    answer.length = forced->second;
    if (answer.data.size() > forced->second) answer.data.resize(forced->second);
  }
  if (answer.data.size() > CardCommand::kDataBytes) answer.data.resize(CardCommand::kDataBytes);
  return answer;
}

void Card::Publish(const Pending& pending) {
  auto& block = mailbox_.responseBlock;
  std::fill(block.begin(), block.end(), 0);
  block[kResponseCode] = pending.code;
  block[kResponseResult] = static_cast<uint16_t>(pending.answer.result);
  block[kResponseLength] =
      pending.answer.length.value_or(static_cast<uint16_t>(pending.answer.data.size()));
  const std::vector<uint8_t>& data = pending.answer.data;
  for (size_t i = 0; i < data.size(); ++i) {
    uint16_t& word = block[kResponseData + i / 2];
    word = static_cast<uint16_t>(i % 2 == 0 ? (word & 0xFF00) | data[i]
                                            : (word & 0x00FF) | (data[i] << 8));
  }
  block[kResponseHandshake] = CardHandshake::AnswerFor(pending.handshake);
}

}  // namespace vesmer::sim
