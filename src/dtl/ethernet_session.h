#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include <asio/ip/tcp.hpp>
#include <asio/thread_pool.hpp>

#include "dtl/enip_codec.h"
#include "dtl/enip_stream.h"
#include "dtl/ethernet_settings.h"
#include "dtl/io_pump.h"
#include "dtl/transport.h"
#include "platform/clock.h"

namespace vesmer::dtl {

// One EtherNet/IP session with a processor, run by one thread at a time (the driver's own
// thread, or later the caller of the moment): every member but Post and Wake belongs to that
// thread. Its one wait is RunOnce, which waits on its pump, in the kernel, for the socket and
// for work posted from other threads alike. Every deadline (the open timeout, the awaited
// message's) is on `clock`; only the kernel's own wait is real time, as long as the clock
// leaves. The host is resolved on a thread of its own, whose outcome is posted back; the
// connection is made without blocking, and the socket turning writable tells it is made. The
// socket is read and written with plain calls, what is read cut into messages in one inbox;
// what the socket has no room for is written as the pump finds room.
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
  EthernetSession(IoPump pump, EthernetSettings settings, enip::RequestorId requestor,
                  platform::Clock& clock, WireTap tap = {});
  EthernetSession(const EthernetSession&) = delete;
  EthernetSession& operator=(const EthernetSession&) = delete;
  ~EthernetSession();

  // From any thread: `work` runs on the session's thread at its next turn, which it wakes.
  void Post(std::function<void()> work) { pump_.Post(std::move(work)); }
  // From any thread: the wait under way, or else the next one, ends at once.
  void Wake() { pump_.Wake(); }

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

  // Handles what was posted and what came in since the socket was last read (a late reply, a
  // lost connection) without waiting, so that a message is sent on a connection known to be
  // up; the socket is not looked at when it was read just now.
  void CatchUp();
  // Waits once for what comes (a reply, posted work, the wake-up), for the next deadline or
  // until `until`, and handles what came and what is due. With no `until` and nothing due the
  // wait lasts until something comes. False once `until` has passed.
  bool RunOnce(std::optional<platform::Clock::TimePoint> until);

  bool connected() const { return state_ == State::kUp; }

 private:
  enum class State { kDown, kResolving, kConnecting, kRegistering, kUp };

  struct Awaited {
    uint64_t id;
    uint16_t tns;
    std::vector<uint8_t> packet;
    DeliverReply deliver;
    std::chrono::milliseconds timeout;
    platform::Clock::TimePoint deadline;
  };

  bool Connecting() const { return state_ != State::kDown && state_ != State::kUp; }
  // Starts connecting to the next endpoint the host resolved to; when none is left the
  // connection fails with `failure`, the last endpoint's.
  void ConnectNext(std::error_code failure);
  // The socket being connected turned writable: connected, or that endpoint failed.
  void FinishConnecting();
  void HandleSessionReply(std::span<const uint8_t> frame);
  void HandleReply(std::span<const uint8_t> frame);
  // The awaited message gives up `wait` from now.
  void Await(std::chrono::milliseconds wait);
  void TimeOut();
  void GiveUpConnecting();
  // What is due by now on the clock, the earlier deadline first.
  void HandleDeadlines();
  // One turn of the pump: waits for at most `real` (for good without) and handles what the
  // socket showed and what was posted; true when something came.
  bool Turn(std::optional<platform::Clock::Duration> real);
  // What the pump watches the socket for in this state.
  short Watched() const;
  void HandleSocket(short shown);
  void Write(std::vector<uint8_t> frame);
  void WriteNow(std::vector<uint8_t> frame);
  // Writes what the socket had no room for, as far as it has room now.
  void WriteQueued();
  void ReadNow();
  // The whole messages the inbox holds, in order, until one ends the connection.
  void HandleReceived();
  void CloseSocket();
  void Complete(TransportReply reply);
  // Ends the connection: the awaited message completes with `status` and `cause`, waiting
  // connects fail.
  void Broken(int32_t status, platform::Status cause);
  std::string Peer() const;
  platform::Status ConnectionCause(const std::error_code& ec, const std::string& what) const;
  platform::Status ClosedCause() const;
  platform::Status TooLongCause() const;
  platform::Status SessionCause(enip::ReplyFault fault, uint32_t refusal) const;
  platform::Status ReplyCause(enip::ReplyFault fault, uint32_t refusal) const;

  IoPump pump_;
  EthernetSettings settings_;
  enip::RequestorId requestor_;
  WireTap tap_;
  int socket_ = -1;
  std::vector<asio::ip::tcp::endpoint> endpoints_;
  size_t nextEndpoint_ = 0;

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
  // What the socket had no room for yet, the first one perhaps in part.
  std::deque<std::vector<uint8_t>> writes_;
  enip_stream::Inbox inbox_;
  platform::Clock& clock_;
  platform::Clock::TimePoint lastRead_;
  std::function<void()> shutdownDone_;
  platform::Status lastFailure_;
  // Last, so that it stops, and posts nothing more, before the pump goes.
  asio::thread_pool resolving_{1};
};

}  // namespace vesmer::dtl
