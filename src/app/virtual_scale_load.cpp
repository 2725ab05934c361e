#include "app/virtual_scale_load.h"

#include <chrono>
#include <cmath>

#include "sim/card.h"

namespace vesmer::app {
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

double LoadAt(double phase) {
  if (phase < kFillStart) return 0.0;
  if (phase < kFillEnd) return kFullLoad * (phase - kFillStart) / (kFillEnd - kFillStart);
  if (phase < kDischargeStart) return kFullLoad;
  return kFullLoad * (kDischargeEnd - phase) / (kDischargeEnd - kDischargeStart);
}

}  // namespace

VirtualScaleLoad::VirtualScaleLoad(std::shared_ptr<sim::Rack> rack) : rack_(std::move(rack)) {
  rack_->WithCard([](sim::Card& card) { card.scale().SetNoise(kNoise); });
  elapsed_.start();
  rack_->SetBeforeScan([this](sim::Card& card) { Step(card); });
}

VirtualScaleLoad::~VirtualScaleLoad() { rack_->SetBeforeScan({}); }

void VirtualScaleLoad::Step(sim::Card& card) {
  const double phase = std::fmod(static_cast<double>(elapsed_.elapsed()) / 1000.0, kCycle);
  // A long pause may pass over the end of the fill: the hopper settles all the same.
  const bool settling = lastPhase_ < kFillEnd && (phase >= kFillEnd || phase < lastPhase_);
  lastPhase_ = phase;
  card.scale().SetAppliedWeight(LoadAt(phase));
  if (settling) card.scale().StartMotion(kSettleTime, kSettleAmplitude);
}

}  // namespace vesmer::app
