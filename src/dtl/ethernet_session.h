#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <asio.hpp>

#include "dtl/enip_codec.h"
#include "dtl/enip_stream.h"
#include "dtl/ethernet_settings.h"
#include "dtl/transport.h"
#include "platform/clock.h"

namespace vesmer::dtl {

// One EtherNet/IP session with a processor, run by one thread at a time: the thread that runs
// `io`, or, once callers drive it (DriveFromCallers), the caller of the moment. Either way every
// wait is RunOnce, and every deadline (the open timeout, the awaited message's) is on `clock`;
// only the kernel's own wait is real time, as long as the clock leaves. It reads and writes
// the socket with plain calls and cuts what it reads into messages in one inbox. While a thread
// runs it, the thread waits for the socket on `io`, where a message posted to it wakes it too;
// driven, it waits for the socket itself, and `io` serves only to connect and register.
// At most one PCCC message is awaited at a time; a reply carrying another transaction number is
// dropped and reading goes on until the awaited one or its timeout. A reply that cannot be
// decoded fails the awaited message and closes the connection, since the stream can no longer
// be trusted; so does a lost connection. The next message connects again.
//
// On a test clock the processor owes an answer, or its silence, to each byte it is sent, and the
// kernel owes the outcome of each connection being made.
class EthernetSession {
 public:
  using Done = std::function<void(bool ok)>;

  // `tap`, when given, sees every encapsulation message written and read.
  EthernetSession(asio::io_context& io, EthernetSettings settings, enip::RequestorId requestor,
                  platform::Clock& clock, WireTap tap = {});
  EthernetSession(const EthernetSession&) = delete;
  EthernetSession& operator=(const EthernetSession&) = delete;

  // Connects and registers a session unless one is up; `done` follows once, within the
  // settings' open timeout.
  void Connect(Done done);
  // Sends `packet` (CMD, STS, TNS, FNC, ...) and awaits its reply for `timeout`. A message still
  // awaited is given up first: it completes with kCompletionTimedOut. One that must wait for
  // the connection waits at most 750 ms for it, then fails saying so (kCompletionConnectionLost)
  // while the connection goes on being made.
  void Send(std::vector<uint8_t> packet, std::chrono::milliseconds timeout, DeliverReply deliver);
  // Gives up the awaited message, unregisters the session and closes; `done` follows once.
  void Shutdown(std::function<void()> done);

  // From now on callers run the I/O and wait for the socket themselves: no thread runs `io`
  // any more.
  void DriveFromCallers();
  // Handles what came in since the socket was last read (a late reply, a lost connection)
  // without waiting, so that a message is sent on a connection known to be up; not when it was
  // read just now. Driven only.
  void CatchUp();
  // Waits once for what comes (a reply, a message posted to `io`), for the next deadline or
  // until `until`, and handles what came and what is due. With no `until` and nothing due the
  // wait lasts until something comes. False once `until` has passed.
  bool RunOnce(std::optional<platform::Clock::TimePoint> until);

  bool connected() const { return state_ == State::kUp; }

 private:
  enum class State { kDown, kConnecting, kUp };

  struct Awaited {
    uint64_t id;
    uint16_t tns;
    std::vector<uint8_t> packet;
    DeliverReply deliver;
    std::chrono::milliseconds timeout;
    platform::Clock::TimePoint deadline;
  };

  void Register(uint64_t generation);
  void HandleSessionReply(std::span<const uint8_t> frame);
  // Reads what comes once the event loop finds the socket readable, and goes on doing so
  // while the session is being registered, or for good while a thread runs `io`.
  void ArmRead(uint64_t generation);
  void HandleReply(std::span<const uint8_t> frame);
  // The awaited message gives up `wait` from now.
  void Await(std::chrono::milliseconds wait);
  void TimeOut();
  void GiveUpConnecting();
  // What is due by now on the clock, the earlier deadline first.
  void HandleDeadlines();
  // RunOnce's one wait in the kernel, for at most `real`; true when something came.
  bool WaitOnce(platform::Clock::Duration real);
  void Write(std::vector<uint8_t> frame);
  void WriteNext(uint64_t generation);
  // The socket's own calls: the event loop only writes what the socket had no room for, and
  // only tells when there is something to read.
  void WriteNow(std::vector<uint8_t> frame);
  void ReadNow();
  // The whole messages the inbox holds, in order, until one ends the connection.
  void HandleReceived();
  // Connecting, or a wait for the socket or a write still under way on the event loop.
  bool NeedsEventLoop() const;
  void Complete(TransportReply reply);
  // Ends the connection: the awaited message completes with `status` and `cause`, waiting
  // connects fail.
  void Broken(int32_t status, platform::Status cause);
  std::string Peer() const;
  platform::Status ConnectionCause(const asio::error_code& ec, const std::string& what) const;
  platform::Status ClosedCause() const;
  platform::Status TooLongCause() const;
  platform::Status SessionCause(enip::ReplyFault fault, uint32_t refusal) const;
  platform::Status ReplyCause(enip::ReplyFault fault, uint32_t refusal) const;

  asio::io_context& io_;
  EthernetSettings settings_;
  enip::RequestorId requestor_;
  WireTap tap_;
  asio::ip::tcp::resolver resolver_;
  asio::ip::tcp::socket socket_;

  State state_ = State::kDown;
  platform::Clock::TimePoint connectDeadline_;
  // The kernel owes the outcome of the connection being made.
  platform::OwedWork connecting_;
  // Bumped whenever the connection ends, so handlers of an older connection do nothing.
  uint64_t generation_ = 0;
  uint32_t session_ = 0;
  std::vector<Done> waiters_;
  std::optional<Awaited> awaited_;
  uint64_t nextId_ = 0;
  std::deque<std::vector<uint8_t>> writes_;
  bool driven_ = false;
  // A wait for the socket to be readable is armed on the event loop.
  bool readArmed_ = false;
  enip_stream::Inbox inbox_;
  platform::Clock& clock_;
  platform::Clock::TimePoint lastRead_;
  std::function<void()> shutdownDone_;
  platform::Status lastFailure_;
};

}  // namespace vesmer::dtl
