#include "sim/rack.h"

#include <stdexcept>

#include "sim/card.h"
#include "sim/pccc_server.h"

namespace vesmer::sim {

namespace {

LadderConfig LadderConfigOf(const RackConfig& config) {
  return LadderConfig{static_cast<uint32_t>(config.ladderFile),
                      static_cast<uint32_t>(config.ladderWord), config.cardSlot,
                      config.ladderServesMailbox, config.ladderServesRemote};
}

}  // namespace

Rack::Rack(RackConfig config)
    : config_(config),
      card_(std::make_unique<Card>()),
      processor_(std::make_unique<Processor>(config.integerFiles)),
      ladder_(LadderConfigOf(config)) {
  if (config_.cardSlot < Processor::kFirstIoSlot || config_.cardSlot > Processor::kLastSlot) {
    throw std::invalid_argument("card slot must be 1 to 30");
  }
  if (config_.scanPeriod.count() <= 0) throw std::invalid_argument("scan period must be positive");
  if (config_.ladderFile < 0 || config_.ladderWord < 0 || !ladder_.FitsIn(*processor_)) {
    throw std::invalid_argument("ladder area must lie inside a configured integer file");
  }
  processor_->AttachModule(config_.cardSlot, card_->mailbox());
}

Rack::~Rack() = default;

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
  ladder_.Scan(*processor_);
  card_->LookAtMailbox();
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

void Rack::SetBeforeScan(std::function<void(Card&)> before) {
  std::lock_guard guard(mutex_);
  beforeScan_ = std::move(before);
}

void Rack::RunScan() {
  if (beforeScan_) beforeScan_(*card_);
  ladder_.Scan(*processor_);
  card_->Scan(config_.scanPeriod);
}

}  // namespace vesmer::sim
