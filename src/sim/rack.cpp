#include "sim/rack.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "sim/card.h"
#include "sim/pccc_server.h"

namespace vesmer::sim {

namespace {

LadderConfig LadderConfigOf(const RackConfig& config) {
  return LadderConfig{static_cast<uint32_t>(config.ladderFile),
                      static_cast<uint32_t>(config.ladderWord), config.cardSlot,
                      config.ladderServesMailbox, config.ladderServesRemote,
                      config.remoteLadderDelay};
}

bool InRack(int slot) { return slot >= Processor::kFirstIoSlot && slot <= Processor::kLastSlot; }

std::vector<int> SlotsOf(const RackConfig& config) {
  std::vector<int> slots{config.cardSlot};
  slots.insert(slots.end(), config.moreCardSlots.begin(), config.moreCardSlots.end());
  return slots;
}

// A misuse of the rack by its own program, never an input to report.
[[noreturn]] void Misused(const std::string& reason) {
  std::cerr << "virtual rack: " << reason << std::endl;
  std::abort();
}

}  // namespace

Status CheckRackConfig(const RackConfig& config) {
  const std::vector<int> slots = SlotsOf(config);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!InRack(slots[i])) return Status("card slot must be 1 to 30");
    if (std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(i), slots[i]) !=
        slots.begin() + static_cast<std::ptrdiff_t>(i)) {
      return Status("two cards in slot " + std::to_string(slots[i]));
    }
  }
  if (config.scanPeriod.count() <= 0) return Status("scan period must be positive");
  if (config.ladderFile < 0 || config.ladderWord < 0 ||
      !Ladder(LadderConfigOf(config)).FitsIn(Processor(config.integerFiles))) {
    return Status("ladder area must lie inside a configured integer file");
  }
  return {};
}

Rack::Rack(RackConfig config)
    : config_(config),
      processor_(std::make_unique<Processor>(config.integerFiles)),
      ladder_(LadderConfigOf(config)) {
  if (const Status checked = CheckRackConfig(config_); !checked.ok()) Misused(checked.text());
  for (const int slot : SlotsOf(config_)) {
    auto card = std::make_unique<Card>();
    // Cards of one rack are told apart by their serial numbers, as real ones are.
    card->factory().serialNumber += slot - config_.cardSlot;
    card->scale().SetLinearityError(config_.linearityLb);
    std::vector<LoadSensor>& sensors = card->scale().sensors();
    for (size_t i = 0; i < sensors.size() && i < config_.cornerPercent.size(); ++i) {
      sensors[i].errorPercent = config_.cornerPercent[i];
    }
    processor_->AttachModule(slot, card->mailbox());
    cards_.push_back({slot, std::move(card)});
  }
}

Rack::~Rack() = default;

std::vector<int> Rack::CardSlots() const {
  std::lock_guard guard(mutex_);
  std::vector<int> slots;
  for (const Slotted& c : cards_) slots.push_back(c.slot);
  return slots;
}

bool Rack::HoldsCard(int slot) const {
  std::lock_guard guard(mutex_);
  return std::any_of(cards_.begin(), cards_.end(),
                     [&](const Slotted& c) { return c.slot == slot; });
}

Card& Rack::CardIn(int slot) {
  for (const Slotted& c : cards_) {
    if (c.slot == slot) return *c.card;
  }
  Misused("no card in slot " + std::to_string(slot));
}

std::vector<uint8_t> Rack::Execute(std::span<const uint8_t> packet) {
  std::lock_guard guard(mutex_);
  return ServePccc(*processor_, packet);
}

std::vector<uint8_t> Rack::Serve(std::span<const uint8_t> packet) {
  std::lock_guard guard(mutex_);
  std::vector<uint8_t> reply = ServePccc(*processor_, packet);
  // The time-driven scans skip the one taken here.
  RunScan();
  lastScan_ += config_.scanPeriod;
  return reply;
}

std::vector<uint8_t> Rack::ServeBetweenScans(std::span<const uint8_t> packet) {
  std::lock_guard guard(mutex_);
  std::vector<uint8_t> reply = ServePccc(*processor_, packet);
  ladder_.Scan(*processor_, lastScan_);
  for (const Slotted& c : cards_) c.card->LookAtMailbox();
  return reply;
}

void Rack::AdvanceTo(std::chrono::nanoseconds now) {
  std::lock_guard guard(mutex_);
  if (!started_) {
    started_ = true;
    lastScan_ = now;
    return;
  }
  if (now <= lastScan_) return;
  const std::chrono::nanoseconds period = config_.scanPeriod;
  auto due = (now - lastScan_) / period;
  if (due > kMaxScansPerAdvance) {
    lastScan_ = now - period * kMaxScansPerAdvance;
    due = kMaxScansPerAdvance;
  }
  for (int64_t i = 0; i < due; ++i) {
    RunScan();
    lastScan_ += period;
  }
}

void Rack::RunScans(int count) {
  std::lock_guard guard(mutex_);
  for (int i = 0; i < count; ++i) RunScan();
}

void Rack::SetRemoteLadderDelay(std::chrono::microseconds delay) {
  std::lock_guard guard(mutex_);
  config_.remoteLadderDelay = delay;
  ladder_.SetRemoteDelay(delay);
}

void Rack::SetBeforeScan(std::function<void(int slot, Card&)> before) {
  std::lock_guard guard(mutex_);
  beforeScan_ = std::move(before);
}

void Rack::RunScan() {
  if (beforeScan_) {
    for (const Slotted& c : cards_) beforeScan_(c.slot, *c.card);
  }
  ladder_.Scan(*processor_, lastScan_);
  for (const Slotted& c : cards_) c.card->Scan(config_.scanPeriod);
}

}  // namespace vesmer::sim
