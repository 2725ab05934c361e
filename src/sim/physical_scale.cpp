#include "sim/physical_scale.h"

#include <cmath>

namespace vesmer::sim {

PhysicalScale::PhysicalScale() {
  // The last serial number fills all 32 characters of an answer, leaving no zero byte.
  const struct {
    const char* serial;
    double deadLoad;
  } fitted[] = {{"Y4-104413", 0.048},
                {"Y4-104414", 0.052},
                {"QMLC 250 #104415", 0.051},
                {"QMLC-2000-250LB-2023-06-00004417", 0.049}};
  for (const auto& f : fitted) {
    LoadSensor sensor;
    sensor.serial = f.serial;
    sensor.deadLoadMvPerV = f.deadLoad;
    sensors_.push_back(sensor);
  }
}

void PhysicalScale::StartMotion(std::chrono::microseconds duration, double amplitudeLb) {
  motionLeft_ = duration;
  motionAmplitudeLb_ = amplitudeLb;
}

double PhysicalScale::NextMotionOffset(std::chrono::microseconds elapsed) {
  if (motionLeft_.count() <= 0) return 0.0;
  motionLeft_ -= elapsed;
  motionSign_ = -motionSign_;
  return motionSign_ * motionAmplitudeLb_;
}

ScaleSignals PhysicalScale::Sample(std::chrono::microseconds elapsed, bool excited) {
  double load = appliedLb_ + NextMotionOffset(elapsed);
  ScaleSignals sampled;
  if (!excited || sensors_.empty()) return sampled;
  double capacity = 0.0;
  for (const LoadSensor& sensor : sensors_) capacity += sensor.capacityLb;
  if (linearityLb_ != 0.0 && capacity > 0.0) {
    const double fraction = load / capacity;
    load += linearityLb_ * fraction * std::fabs(fraction);
  }
  std::uniform_real_distribution<double> noise(-noiseLb_, noiseLb_);
  const double sensorCount = static_cast<double>(sensors_.size());
  const bool placed = placedOver_ && *placedOver_ < sensors_.size() && sensors_.size() > 1;
  double sum = 0.0;
  for (size_t i = 0; i < sensors_.size(); ++i) {
    const LoadSensor& sensor = sensors_[i];
    const double share = !placed                ? sensor.share
                         : i == *placedOver_    ? kShareOverSensor
                                                : (1.0 - kShareOverSensor) / (sensorCount - 1);
    const double sensorLoad = share * load + noise(random_) / sensorCount;
    const double outputLoad = sensorLoad * (1.0 + sensor.errorPercent / 100.0);
    const double mvPerV =
        sensor.deadLoadMvPerV + sensor.ratedOutputMvPerV * outputLoad / sensor.capacityLb;
    sum += mvPerV;
    if (i < sampled.sensorMvPerV.size()) sampled.sensorMvPerV[i] = mvPerV;
  }
  // The junction box wires the bridges in parallel: the card sees their mean.
  sampled.combinedMvPerV = sum / sensorCount;
  return sampled;
}

double PhysicalScale::ExcitationCurrentMa(bool excited) const {
  if (!excited) return 0.0;
  return excitation_.volts / excitation_.loopResistanceOhms * 1000.0;
}

}  // namespace vesmer::sim
