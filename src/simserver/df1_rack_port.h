#pragma once

#include <cstddef>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dtl/df1_link.h"
#include "dtl/serial_line.h"
#include "platform/clock.h"
#include "platform/result.h"
#include "sim/rack.h"

namespace vesmer::simserver {

// Line faults of the virtual processor's DF1 port. The counts go down as the faults are used.
struct Df1LineFaults {
  bool silent = false;  // takes every byte and answers nothing
  int nakFrames = 0;    // good commands answered with NAK and not carried out
  // Good commands whose DLE ACK is lost: carried out, but answered only once an enquiry has
  // drawn the ACK, as by a processor that is slow to answer.
  int withheldAcks = 0;
  int corruptReplies = 0;    // reply transmissions (resends too) with a wrong checksum
  int duplicateReplies = 0;  // replies sent once more after their acknowledgement
  int cutReplies = 0;        // replies broken off halfway, then sent whole
  size_t noiseBytes = 0;     // garbage bytes before every reply
};

struct Df1RackPortOptions {
  dtl::Df1Checksum checksum = dtl::Df1Checksum::kCrc;
  uint8_t node = 1;  // frames to other destinations are acknowledged and ignored
  dtl::Df1LinkLimits limits{};
  // Bits per second of the line it plays, each byte ten bits (start, eight, stop) long; 0:
  // bytes pass as fast as the pseudo-terminal takes them.
  int baud = 0;
};

// The SLC processor's channel 0 in DF1 full duplex, in front of the virtual rack, served on a
// pseudo-terminal: every command frame addressed to the node is carried out by the rack, with
// a processor scan after it, and answered with its reply frame.
class Df1RackPort {
 public:
  Df1RackPort(std::shared_ptr<sim::Rack> rack, Df1RackPortOptions options, platform::Clock& clock);
  ~Df1RackPort();
  Df1RackPort(const Df1RackPort&) = delete;
  Df1RackPort& operator=(const Df1RackPort&) = delete;

  // Opens a pseudo-terminal and serves its master end from a thread of its own. Returns the
  // path of the other end, for a serial driver to open.
  platform::Result<std::string> StartOnPseudoTerminal();
  void Stop();

  void SetFaults(const Df1LineFaults& faults);
  Df1LineFaults faults() const;
  uint64_t CommandsServed() const;
  // Bytes that crossed the line, both ways.
  uint64_t LineBytes() const { return lineBytes_; }

 private:
  using Time = dtl::Df1Link::Time;

  void Serve();
  void Take(std::span<const uint8_t> bytes, Time now, dtl::Df1Link::Output& out);
  void Answer(const std::vector<uint8_t>& application);
  void SendNext(Time now, dtl::Df1Link::Output& out);
  Time Now() const;
  // Holds back until `bytes` more have crossed a line that is free from `free` on.
  void Pace(Time& free, size_t bytes);

  std::shared_ptr<sim::Rack> rack_;
  const Df1RackPortOptions options_;
  platform::Clock& clock_;
  dtl::SerialLine line_;
  int heldOtherEnd_ = -1;
  std::thread thread_;

  mutable std::mutex mutex_;
  dtl::Df1Link link_;
  Df1LineFaults faults_;  // the faults the link does not commit itself
  std::deque<std::vector<uint8_t>> replies_;
  std::optional<std::vector<uint8_t>> inFlight_;
  bool repeatInFlight_ = false;
  bool holdReplies_ = false;  // until the withheld ACK has been asked for
  uint64_t served_ = 0;
  // When each direction of the line has carried what was given to it.
  Time receivedUntil_{};
  Time sentUntil_{};
  std::atomic<uint64_t> lineBytes_ = 0;
  std::minstd_rand noise_;
};

}  // namespace vesmer::simserver
