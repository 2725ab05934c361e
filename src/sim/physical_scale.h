#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vesmer::sim {

struct LoadSensor {
  std::string serial;  // text of its Y4 chip; empty: a sensor the card cannot identify
  float capacityLb = 250.0f;
  double ratedOutputMvPerV = 2.0;  // signal at capacity
  double deadLoadMvPerV = 0.05;    // signal with the scale empty
  double share = 0.25;             // part of the applied weight it carries
  double errorPercent = 0.0;       // its output off by this much of its load (a corner error)
};

struct Excitation {
  double volts = 9.992;
  double loopResistanceOhms = 350.9;
};

// Signals of one conversion; sensors past the last one read as an open input (0 mV/V).
struct ScaleSignals {
  static constexpr size_t kReportedSensors = 4;
  double combinedMvPerV = 0.0;
  std::array<double, kReportedSensors> sensorMvPerV{};
};

// The scale in front of the card: its load sensors, the excitation wiring and the scripted
// load (applied weight, noise, episodes of motion).
class PhysicalScale {
 public:
  // Four certified 250 lb sensors of 2 mV/V sharing the load equally.
  PhysicalScale();

  std::vector<LoadSensor>& sensors() { return sensors_; }
  const std::vector<LoadSensor>& sensors() const { return sensors_; }
  Excitation& excitation() { return excitation_; }
  const Excitation& excitation() const { return excitation_; }

  void SetAppliedWeight(double lb) { appliedLb_ = lb; }
  double appliedWeight() const { return appliedLb_; }
  // Each conversion sees up to ±amplitude lb of random load, spread over the sensors.
  void SetNoise(double amplitudeLb) { noiseLb_ = amplitudeLb; }
  // For `duration` of scale time the load rocks by ±amplitude lb from one conversion to the next.
  void StartMotion(std::chrono::microseconds duration, double amplitudeLb);
  // The scale reads `lb` too much at the sensors' full capacity, growing with the square of
  // the load: a calibration at one load leaves a bow between it and zero.
  void SetLinearityError(double lb) { linearityLb_ = lb; }
  // The load over sensor `index` (from 0), which then carries most of it; none: centred, each
  // sensor carrying its share.
  void PlaceOver(std::optional<size_t> index) { placedOver_ = index; }

  // What each sensor carries of the load where it stands now.
  static constexpr double kShareOverSensor = 0.7;

  // Moves the scale's time on by `elapsed` and gives the signals now. Without excitation the
  // bridges give no signal.
  ScaleSignals Sample(std::chrono::microseconds elapsed, bool excited);
  double ExcitationCurrentMa(bool excited) const;

 private:
  double NextMotionOffset(std::chrono::microseconds elapsed);

  std::vector<LoadSensor> sensors_;
  Excitation excitation_;
  double appliedLb_ = 0.0;
  double noiseLb_ = 0.0;
  double linearityLb_ = 0.0;
  std::optional<size_t> placedOver_;
  std::chrono::microseconds motionLeft_{0};
  double motionAmplitudeLb_ = 0.0;
  double motionSign_ = 1.0;
  std::minstd_rand random_{4410};
};

}  // namespace vesmer::sim
