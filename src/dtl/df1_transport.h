#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dtl/df1_link.h"
#include "dtl/df1_settings.h"
#include "dtl/serial_line.h"
#include "dtl/transport.h"
#include "platform/clock.h"

namespace vesmer::dtl {

// The df1 driver: PCCC over DF1 full duplex on a serial device. Opening takes only the
// settings: the device is opened by the first message, and opened again by the next one after
// the line went away or could not be opened; closing the driver closes it. One message at a time: a new one supersedes the one still outstanding, and
// a late reply to the old one is told apart by its TNS and dropped.
//
// The station byte of the destination record holds octal digits stored as a decimal number;
// it becomes the node number DST (17 means node 15); a message to a station with a digit 8 or 9
// fails at once, saying so.
//
// A message fails with
//   kCompletionTimedOut       no acknowledgement after the enquiries, or no reply in time;
//   kCompletionMalformedReply every reply failed its checksum, as many times as the station
//                             sends one again after a NAK;
//   kCompletionConnectionLost the station refused the frame with NAK every time, the device
//                             could not be opened, the line went away, the station is no
//                             octal number, or the driver was closed.
class Df1Transport final : public Transport {
 public:
  Df1Transport(Df1Settings settings, platform::Clock& clock);
  ~Df1Transport() override;

  std::string Name() const override { return settings_.name; }
  std::string Address() const override { return settings_.device; }
  // The line's device, by its real path, and the station's node on it.
  std::string StationKey(uint8_t station) const override;
  platform::Status Open() override;
  void Close() override;
  bool StationPicksNode() const override { return true; }
  int Submit(uint8_t station, std::vector<uint8_t> packet, int timeoutMs,
             DeliverReply deliver) override;

  Df1LinkStats LinkStats() const;
  // Good frames that answered no outstanding message (wrong node, stale TNS, ...).
  uint64_t UnmatchedRepliesDropped() const;

 private:
  using Time = Df1Link::Time;
  using Completions = std::vector<std::pair<DeliverReply, TransportReply>>;

  struct Outstanding {
    uint8_t node;
    uint16_t tns;
    Time replyDeadline;
    DeliverReply deliver;
    uint64_t badChecksumsBefore;  // the link's count when the message was sent
  };

  Time Now() const;
  // Both with lineMutex_ held.
  platform::Status BringUpLine();
  void StopLine();
  void ReaderLoop();
  void TimerLoop();
  void Apply(Df1Link::Output& out, Completions& done);
  void Match(const std::vector<uint8_t>& application, Completions& done);
  void Finish(int32_t failure, Completions& done, platform::Status cause = {});
  void LoseLine(Completions& done);
  std::optional<Time> NextDeadline() const;
  static void Run(Completions& done);

  const Df1Settings settings_;
  platform::Clock& clock_;
  SerialLine line_;
  std::thread reader_;
  std::thread timer_;

  // Held while the line is opened or closed, and by each message around its opening of it.
  std::mutex lineMutex_;
  mutable std::mutex mutex_;  // guards everything below and every write to the line
  std::condition_variable changed_;
  uint64_t changes_ = 0;
  bool open_ = false;
  bool lineUp_ = false;  // the device is open and its threads run
  bool stopping_ = false;
  bool lineLost_ = false;
  Df1Link link_;
  std::optional<Outstanding> outstanding_;
  uint64_t unmatched_ = 0;
};

}  // namespace vesmer::dtl
