#include "sim/ladder.h"

#include <algorithm>

namespace vesmer::sim {

namespace {

constexpr uint16_t kMailboxUse = 1;
constexpr uint16_t kRemoteUse = 0;
constexpr uint16_t kReadRequest = 0xC000;
constexpr uint16_t kWriteRequest = 0xC700;
constexpr size_t kPieceWords = 7;

constexpr size_t kMailboxCommand = 1;
constexpr size_t kMailboxResponse = 22;
constexpr size_t kRemoteControl = 1;
constexpr size_t kRemoteWriteData = 2;
constexpr size_t kRemoteEcho = 9;
constexpr size_t kRemoteReadData = 10;

bool IsPieceStart(size_t w) { return w == 0 || w == 7 || w == 14; }

}  // namespace

bool Ladder::FitsIn(const Processor& processor) const {
  if (!processor.HasIntegerFile(config_.file)) return false;
  size_t needed = 0;
  if (config_.serveMailbox) needed = kMailboxWords;
  if (config_.serveRemote) needed = std::max(needed, kRemoteWords);
  return config_.word + needed <= Processor::kFileWords;
}

void Ladder::Scan(Processor& processor, std::chrono::nanoseconds now) {
  std::span<uint16_t> file = processor.IntegerFile(config_.file);
  if (file.empty() || config_.word >= file.size()) return;
  std::span<uint16_t> area = file.subspan(config_.word);
  if (config_.serveMailbox && area.size() >= kMailboxWords) ServeMailbox(area, processor);
  const uint16_t slotWord = area[0];
  if (slotWord >> 8 != kRemoteUse || !config_.serveRemote || area.size() < kRemoteWords) return;
  ModuleMailbox* module = processor.ModuleAt(slotWord & 0xFF);
  if (module != nullptr && RemoteDue(area, now)) ServeRemote(area, *module);
}

bool Ladder::RemoteDue(std::span<const uint16_t> area, std::chrono::nanoseconds now) {
  if (config_.remoteDelay.count() <= 0) return true;
  const uint16_t control = area[kRemoteControl];
  if (!standing_ || standing_->slotWord != area[0] || standing_->control != control) {
    standing_ = Standing{area[0], control, now};
  }
  if (now - standing_->since < config_.remoteDelay) return false;
  standing_.reset();
  return true;
}

void Ladder::ServeMailbox(std::span<uint16_t> area, Processor& processor) const {
  ModuleMailbox* module = processor.ModuleAt(config_.slot);
  if (module == nullptr) return;
  if (area[0] == (kMailboxUse << 8 | config_.slot)) {
    std::copy_n(area.begin() + kMailboxCommand, ModuleMailbox::kWords,
                module->commandBlock.begin());
    area[0] = 0;
  }
  std::copy(module->responseBlock.begin(), module->responseBlock.end(),
            area.begin() + kMailboxResponse);
}

void Ladder::ServeRemote(std::span<uint16_t> area, ModuleMailbox& module) const {
  const uint16_t control = area[kRemoteControl];
  const size_t w = control & 0xFF;
  if (!IsPieceStart(w)) return;
  switch (control & 0xFF00) {
    case kReadRequest:
      std::copy_n(module.responseBlock.begin() + w, kPieceWords, area.begin() + kRemoteReadData);
      break;
    case kWriteRequest:
      std::copy_n(area.begin() + kRemoteWriteData, kPieceWords, module.commandBlock.begin() + w);
      break;
    default:
      return;
  }
  area[kRemoteEcho] = control;
  area[0] = 0;
}

}  // namespace vesmer::sim
