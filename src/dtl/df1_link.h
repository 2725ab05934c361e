#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "dtl/df1_codec.h"
#include "dtl/df1_deframer.h"

namespace vesmer::dtl {

// Link-control bounds of one end of a DF1 full-duplex line. A frame is given up after at most
// 1 + nakRetries transmissions and enqRetries enquiries, each followed by one ackTimeout, so a
// silent line fails a frame after (1 + enqRetries) acknowledgement timeouts.
struct Df1LinkLimits {
  // Waited for DLE ACK or DLE NAK after a frame or an enquiry has left the line. Four of them
  // (the frame and three enquiries) end within the link's one-second wait for a completion,
  // so a silent line is reported as such rather than as a message that never completed.
  std::chrono::nanoseconds ackTimeout = std::chrono::milliseconds(200);
  int nakRetries = 3;  // resends after a NAK
  int enqRetries = 3;  // enquiries after an acknowledgement timeout
  // Time one byte takes on the line; the acknowledgement timer starts when the frame has left.
  std::chrono::nanoseconds byteTime{0};
};

// Faults an end commits on purpose, so that the other end's recovery can be tried out.
struct Df1LinkFaults {
  int nakGoodFrames = 0;  // good frames answered with NAK and dropped
  int withheldAcks = 0;   // good frames taken without DLE ACK; an enquiry still gets it
  int corruptFrames = 0;  // transmissions (first ones and resends) with a wrong checksum
};

enum class Df1SendResult { kAcknowledged, kNakRetriesSpent, kNoAcknowledgement };

struct Df1LinkStats {
  uint64_t framesSent = 0;  // first transmissions
  uint64_t resends = 0;
  uint64_t enquiriesSent = 0;
  uint64_t enquiriesAnswered = 0;
  uint64_t acksSent = 0;
  uint64_t naksSent = 0;
  uint64_t framesReceived = 0;  // good and new
  uint64_t duplicatesDropped = 0;
  uint64_t badFrames = 0;  // bad checksum, cut off, malformed, too long or too short
  uint64_t badChecksums = 0;  // of the bad frames: whole, but their checksum does not match
  uint64_t garbageBytes = 0;
};

// Link control of one end of a DF1 full-duplex line, without I/O: bytes from the line and the
// passing of time go in, bytes for the line and what happened come out.
//
// Sender: one frame at a time; DLE ACK completes it, DLE NAK resends it, an acknowledgement
// timeout sends DLE ENQ (answered by the other end's last response).
// Receiver: DLE ACK for a good frame, DLE NAK for a bad one, the last response again for
// DLE ENQ; a frame with the same DST, SRC, CMD and TNS as the last one accepted is a
// duplicate, so it is acknowledged and dropped.
class Df1Link {
 public:
  using Time = std::chrono::nanoseconds;

  struct Output {
    std::vector<uint8_t> write;                  // for the line, in this order
    std::optional<Df1SendResult> sendResult;     // the frame in flight is finished
    std::vector<std::vector<uint8_t>> received;  // application bytes of new good frames
  };

  Df1Link(Df1Checksum checksum, Df1LinkLimits limits);

  // Starts sending one frame; a frame still in flight is given up without a result.
  void Send(std::span<const uint8_t> application, Time now, Output& out);
  void Receive(std::span<const uint8_t> bytes, Time now, Output& out);
  // Acts on the acknowledgement timer once `now` has reached Deadline().
  void Tick(Time now, Output& out);
  // Gives up the frame in flight without a result.
  void Abandon();
  void SetFaults(const Df1LinkFaults& faults) { faults_ = faults; }
  // What is left of them: each fault counts down as it is used.
  const Df1LinkFaults& faults() const { return faults_; }

  bool Sending() const { return inFlight_.has_value(); }
  // When Tick must run; none while no frame waits for its acknowledgement.
  std::optional<Time> Deadline() const;
  const Df1LinkStats& stats() const { return stats_; }

 private:
  struct InFlight {
    std::vector<uint8_t> frame;
    int naks = 0;
    int enquiries = 0;
    Time deadline{};
  };
  struct Identity {
    uint8_t destination;
    uint8_t source;
    uint8_t command;
    uint8_t tnsLow;
    uint8_t tnsHigh;
    bool operator==(const Identity&) const = default;
  };

  void TransmitFrame(Time now, Output& out);
  void StartTimer(Time now, const Output& out);
  void WriteSymbol(uint8_t symbol, Output& out);
  void OnAck(Output& out);
  void OnNak(Time now, Output& out);
  void OnFrame(std::vector<uint8_t> application, Output& out);
  void Refuse(Output& out);

  Df1Checksum checksum_;
  Df1LinkLimits limits_;
  Df1Deframer deframer_;
  std::optional<InFlight> inFlight_;
  uint8_t lastResponse_ = kDf1Nak;  // nothing received yet: an enquiry gets a NAK
  std::optional<Identity> lastAccepted_;
  Df1LinkFaults faults_;
  Df1LinkStats stats_;
};

}  // namespace vesmer::dtl
