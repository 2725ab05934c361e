#include "dtl/comm_trace.h"

#include <algorithm>

namespace vesmer::dtl {

CommTrace::CommTrace(platform::Clock& clock, std::vector<std::string> driverNames, size_t capacity)
    : clock_(clock),
      start_(clock.Now()),
      startWall_(clock.WallNow()),
      driverNames_(std::move(driverNames)),
      slots_(std::max<size_t>(capacity, 1)) {
  for (TraceEntry& slot : slots_) slot.bytes.reserve(kSlotBytes);
}

std::vector<std::string> CommTrace::driverNames() const {
  std::lock_guard guard(mutex_);
  return driverNames_;
}

void CommTrace::SetDriverNames(std::vector<std::string> names) {
  std::lock_guard guard(mutex_);
  driverNames_ = std::move(names);
}

TraceEntry& CommTrace::NextSlot(TraceKind kind, TraceDirection direction, size_t driver) {
  TraceEntry& slot = slots_[last_ % slots_.size()];
  slot.sequence = ++last_;
  slot.time = clock_.Now();
  slot.kind = kind;
  slot.direction = direction;
  slot.driver = static_cast<uint16_t>(driver);
  slot.tns = 0;
  slot.status = 0;
  return slot;
}

void CommTrace::RecordFrame(TraceKind kind, TraceDirection direction, size_t driver,
                            std::span<const uint8_t> bytes) {
  std::lock_guard guard(mutex_);
  // The slot's buffer keeps its capacity from the last round: no allocation once warm.
  NextSlot(kind, direction, driver).bytes.assign(bytes.begin(), bytes.end());
}

void CommTrace::RecordEvent(TraceKind kind, size_t driver, uint16_t tns, int32_t status,
                            std::span<const uint8_t> request) {
  const TraceDirection direction =
      kind == TraceKind::kRefused ? TraceDirection::kSent : TraceDirection::kReceived;
  std::lock_guard guard(mutex_);
  TraceEntry& slot = NextSlot(kind, direction, driver);
  slot.tns = tns;
  slot.status = status;
  slot.bytes.assign(request.begin(), request.end());
}

std::vector<TraceEntry> CommTrace::EntriesAfter(uint64_t sequence) const {
  std::lock_guard guard(mutex_);
  const uint64_t oldestKept = last_ >= slots_.size() ? last_ - slots_.size() + 1 : 1;
  std::vector<TraceEntry> entries;
  for (uint64_t s = std::max(sequence + 1, oldestKept); s <= last_; ++s) {
    entries.push_back(slots_[(s - 1) % slots_.size()]);
  }
  return entries;
}

uint64_t CommTrace::LastSequence() const {
  std::lock_guard guard(mutex_);
  return last_;
}

}  // namespace vesmer::dtl
