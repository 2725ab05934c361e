#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dtl/comm_trace.h"
#include "platform/status.h"

namespace vesmer::dtl {

// What a transport hands back for one command packet: a reply packet (CMD | 0x40, STS, TNS,
// [EXT STS], data) or a transport failure status (kCompletionTimedOut, ...).
struct TransportReply {
  int32_t failure = 0;
  std::vector<uint8_t> packet;
  // The transport's own account of a failure (host and port, encapsulation status, DF1 line);
  // success when it has none beyond `failure`.
  platform::Status cause = {};
};

using DeliverReply = std::function<void(TransportReply)>;

// A processor a driver reaches over the network, where its identity can be asked.
struct NetworkPeer {
  std::string host;
  uint16_t port = 0;
};

// Sees each whole message a transport writes to its wire or reads from it, on any thread.
using WireTap = std::function<void(TraceDirection, std::span<const uint8_t>)>;

// One driver of the table: the wire-specific part of the library. The library core builds the
// PCCC command packet, matches and checks replies and copies data; a transport only moves
// packets to a station and back.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual std::string Name() const = 0;
  // Where the driver leads, for the operator: host:port, a serial device; empty when nowhere.
  virtual std::string Address() const { return {}; }
  // Where a message to `station` leads, the same text in every program of this computer that
  // reaches that station; empty when only this program can reach it.
  virtual std::string StationKey(uint8_t /*station*/) const { return {}; }
  // Success when the driver's settings let it take messages, otherwise why not, with a
  // DtlError code (the text may be empty when the driver cannot tell). Opening reaches for
  // nothing: the connection or the device is made by the first message, and made again by a
  // later one after it was lost or could not be made.
  virtual platform::Status Open() = 0;
  // The processor's network address, for a driver that reaches it over the network.
  virtual std::optional<NetworkPeer> NetworkAddress() const { return std::nullopt; }
  // True when the station byte of the destination record picks a node on the driver's wire;
  // false when the driver's own address already leads to the one processor.
  virtual bool StationPicksNode() const { return false; }
  virtual void Close() = 0;
  // Starts sending `packet` (CMD, STS, TNS, FNC, data) to `station`. Returns 0 when accepted;
  // `deliver` then runs exactly once, on any thread, possibly before Submit returns.
  virtual int Submit(uint8_t station, std::vector<uint8_t> packet, int timeoutMs,
                     DeliverReply deliver) = 0;
  // A transport whose wire carries more than the PCCC packet hands every message it writes or
  // reads to `tap` and returns true; the trace then keeps those in place of the packets.
  // Called once, before the driver is opened.
  virtual bool TapWire(WireTap /*tap*/) { return false; }
  // Runs the driver's I/O on the calling thread until `done()` holds or `slice` has passed.
  // From the first call on, the I/O runs only on callers' threads: in Submit, Drive and Close.
  // False when the driver keeps a thread of its own for it.
  virtual bool Drive(std::chrono::milliseconds /*slice*/, const std::function<bool()>& /*done*/) {
    return false;
  }
};

}  // namespace vesmer::dtl
