#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace vesmer::dtl {

enum class TraceDirection : uint8_t { kSent, kReceived };

enum class TraceKind : uint8_t {
  kPccc,           // a PCCC packet (CMD, STS, TNS, ...) as the library sent or received it
  kEncapsulation,  // a whole EtherNet/IP encapsulation message as the ethernet driver wrote or
                   // read it
  kRefused,        // the driver refused the message: `status` is its DtlError code
  kFailed,         // the message ended without a usable reply: `status` is its completion status
  kAbandoned,      // the sender stopped waiting for the reply, or a newer message replaced it
  kDropped,        // a reply came for a message nobody waited for any more
};

struct TraceEntry {
  uint64_t sequence = 0;  // 1 for the first entry recorded, then one more for each
  platform::Clock::TimePoint time{};
  TraceKind kind = TraceKind::kPccc;
  TraceDirection direction = TraceDirection::kSent;
  uint16_t driver = 0;
  uint16_t tns = 0;    // events: the message's transaction number
  int32_t status = 0;  // kRefused, kFailed
  // A frame's bytes; for kRefused, kFailed and kAbandoned the command packet of the message.
  std::vector<uint8_t> bytes;
};

// The last frames the library and its drivers sent and received, with the messages that ended
// without a reply. Recording only copies bytes into a slot kept from the round before; every
// decoding and formatting waits until somebody reads. Any thread may record and read.
class CommTrace {
 public:
  static constexpr size_t kCapacity = 5000;
  // Room every slot gets at the start: a poll's PCCC packets and encapsulation messages fit, so
  // the ring takes its memory once instead of growing for minutes until it has gone round.
  static constexpr size_t kSlotBytes = 128;

  CommTrace(platform::Clock& clock, std::vector<std::string> driverNames,
            size_t capacity = kCapacity);

  void RecordFrame(TraceKind kind, TraceDirection direction, size_t driver,
                   std::span<const uint8_t> bytes);
  // `request`: the command packet of the message the event is about.
  void RecordEvent(TraceKind kind, size_t driver, uint16_t tns, int32_t status,
                   std::span<const uint8_t> request = {});

  // Copies of the kept entries recorded after `sequence`, oldest first.
  std::vector<TraceEntry> EntriesAfter(uint64_t sequence) const;
  // The sequence number of the newest entry; 0 before the first.
  uint64_t LastSequence() const;

  std::vector<std::string> driverNames() const;
  // The names of a new driver table; entries recorded before keep their driver's index.
  void SetDriverNames(std::vector<std::string> names);
  // When the trace began.
  platform::Clock::TimePoint start() const { return start_; }
  // The date and time of day of `time`, a time of this trace's clock.
  platform::Clock::WallTime WallTimeOf(platform::Clock::TimePoint time) const {
    return startWall_ + (time - start_);
  }
  size_t capacity() const { return slots_.size(); }

 private:
  TraceEntry& NextSlot(TraceKind kind, TraceDirection direction, size_t driver);

  platform::Clock& clock_;
  const platform::Clock::TimePoint start_;
  const platform::Clock::WallTime startWall_;

  mutable std::mutex mutex_;  // guards the fields below
  std::vector<std::string> driverNames_;
  std::vector<TraceEntry> slots_;
  uint64_t last_ = 0;
};

}  // namespace vesmer::dtl
