#include "simdriver/virtual_scale_load.h"

#include <chrono>
#include <cmath>

#include "sim/card.h"

namespace vesmer::simdriver {
namespace {

// One cycle, in seconds from its start, and its loads in pounds. The fill and discharge
// rates stay below the card's motion tolerance per conversion: only the settling rocks.
constexpr double kFillStart = 6.0;
constexpr double kFillEnd = 46.0;
constexpr double kDischargeStart = 58.0;
constexpr double kDischargeEnd = 83.0;
constexpr double kCycle = kDischargeEnd;
constexpr double kFullLoad = 400.0;
constexpr double kNoise = 0.2;
constexpr double kSettleAmplitude = 3.0;
constexpr std::chrono::milliseconds kSettleTime{1500};
// Each further card of the rack runs the same cycle this much later per slot, so that every
// card shows a load of its own.
constexpr double kLagPerSlot = 11.0;

double LoadAt(double phase) {
  if (phase < kFillStart) return 0.0;
  if (phase < kFillEnd) return kFullLoad * (phase - kFillStart) / (kFillEnd - kFillStart);
  if (phase < kDischargeStart) return kFullLoad;
  return kFullLoad * (kDischargeEnd - phase) / (kDischargeEnd - kDischargeStart);
}

}  // namespace

VirtualScaleLoad::VirtualScaleLoad(std::shared_ptr<sim::Rack> rack, const platform::Clock& clock)
    : rack_(std::move(rack)), clock_(clock), start_(clock.Now()) {
  firstSlot_ = rack_->config().cardSlot;
  for (const int slot : rack_->CardSlots()) {
    rack_->WithCardIn(slot, [](sim::Card& card) { card.scale().SetNoise(kNoise); });
    lastPhase_[slot] = 0;
  }
  rack_->SetBeforeScan([this](int slot, sim::Card& card) { Step(slot, card); });
}

VirtualScaleLoad::~VirtualScaleLoad() { rack_->SetBeforeScan({}); }

void VirtualScaleLoad::Step(int slot, sim::Card& card) {
  const double lag = kLagPerSlot * std::abs(slot - firstSlot_);
  const double phase = std::fmod(std::chrono::duration<double>(clock_.Now() - start_).count() +
                                     kCycle - std::fmod(lag, kCycle),
                                 kCycle);
  double& lastPhase = lastPhase_[slot];
  // A long pause may pass over the end of the fill: the hopper settles all the same.
  const bool settling = lastPhase < kFillEnd && (phase >= kFillEnd || phase < lastPhase);
  lastPhase = phase;
  card.scale().SetAppliedWeight(LoadAt(phase));
  if (settling) card.scale().StartMotion(kSettleTime, kSettleAmplitude);
}

}  // namespace vesmer::simdriver
