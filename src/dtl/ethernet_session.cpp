#include "dtl/ethernet_session.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "dtl/dtl_api.h"
#include "dtl/failure_cause.h"

namespace vesmer::dtl {
namespace {

// A connection read this recently is taken to be as that read left it, so back-to-back frames
// are not each preceded by a read that finds nothing. A loss within it fails the next message
// as a loss just after sending would; an I/O thread takes about as long to wake and see one.
constexpr std::chrono::microseconds kJustRead{100};
// A message that waits for the connection gives up this soon, well within the link's
// one-second wait, so that its failure names the processor; the connection goes on being made
// for the next message.
constexpr std::chrono::milliseconds kConnectionWait{750};

}  // namespace

EthernetSession::EthernetSession(asio::io_context& io, EthernetSettings settings,
                                 enip::RequestorId requestor, platform::Clock& clock, WireTap tap)
    : io_(io),
      settings_(std::move(settings)),
      requestor_(requestor),
      tap_(std::move(tap)),
      resolver_(io),
      socket_(io),
      clock_(clock) {}

void EthernetSession::Connect(Done done) {
  if (state_ == State::kUp) {
    done(true);
    return;
  }
  waiters_.push_back(std::move(done));
  if (state_ == State::kConnecting) return;

  state_ = State::kConnecting;
  const uint64_t generation = generation_;
  connectDeadline_ = clock_.Now() + settings_.openTimeout;
  connecting_ = platform::OwedWork(clock_, 1);
  resolver_.async_resolve(
      settings_.host, std::to_string(settings_.port),
      [this, generation](const asio::error_code& ec,
                         const asio::ip::tcp::resolver::results_type& endpoints) {
        if (generation != generation_) return;
        if (ec) {
          Broken(kCompletionConnectionLost, ConnectionCause(ec, "cannot resolve the host"));
          return;
        }
        asio::async_connect(socket_, endpoints,
                            [this, generation](const asio::error_code& ec, const auto&) {
                              if (generation != generation_) return;
                              if (ec) {
                                Broken(kCompletionConnectionLost,
                                       ConnectionCause(ec, "cannot connect"));
                                return;
                              }
                              asio::error_code ignored;
                              socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
                              Register(generation);
                              connecting_.Done();
                            });
      });
}

void EthernetSession::Register(uint64_t generation) {
  Write(enip::EncodeRegisterSession());
  if (generation == generation_) ArmRead(generation);
}

void EthernetSession::HandleSessionReply(std::span<const uint8_t> frame) {
  const enip::SessionReply reply = enip::DecodeRegisterSessionReply(frame);
  if (reply.fault != enip::ReplyFault::kNone) {
    Broken(kCompletionConnectionLost, SessionCause(reply.fault, reply.refusal));
    return;
  }
  session_ = reply.session;
  state_ = State::kUp;
  for (Done& waiter : std::exchange(waiters_, {})) waiter(true);
}

void EthernetSession::ArmRead(uint64_t generation) {
  if (readArmed_) return;
  readArmed_ = true;
  socket_.async_wait(asio::socket_base::wait_read, [this, generation](const asio::error_code& ec) {
    if (generation != generation_) return;
    readArmed_ = false;
    if (ec) {
      Broken(kCompletionConnectionLost, ConnectionCause(ec, "connection lost"));
      return;
    }
    ReadNow();
    // Driven, the caller's loop reads the socket once the session is up: nothing is armed
    // ahead of a reply.
    if (generation == generation_ && (state_ == State::kConnecting || !driven_)) {
      ArmRead(generation);
    }
  });
}

void EthernetSession::HandleReply(std::span<const uint8_t> frame) {
  const enip::PcccReply reply = enip::DecodeExecutePcccReply(frame, session_, requestor_);
  if (reply.fault == enip::ReplyFault::kCipError) {
    // Well formed, so it is told by its status; it names no transaction, so the connection
    // ends as for any reply that does not fit the request.
    Broken(kCompletionCipErrorBase | static_cast<int32_t>(reply.refusal & 0xFF),
           ReplyCause(reply.fault, reply.refusal));
    return;
  }
  if (reply.fault != enip::ReplyFault::kNone) {
    Broken(kCompletionMalformedReply, ReplyCause(reply.fault, reply.refusal));
    return;
  }
  // Anything else is the reply to a message given up already: nobody waits for it.
  if (awaited_ && awaited_->packet.empty() && reply.tns == awaited_->tns) {
    Complete(TransportReply{kCompletionOk, {reply.packet.begin(), reply.packet.end()}});
  }
}

void EthernetSession::Send(std::vector<uint8_t> packet, std::chrono::milliseconds timeout,
                           DeliverReply deliver) {
  Complete(TransportReply{kCompletionTimedOut, {}});
  const uint64_t id = ++nextId_;
  const auto tns = static_cast<uint16_t>(packet[2] | packet[3] << 8);
  const bool waitsForConnection = state_ != State::kUp;
  awaited_.emplace(Awaited{id, tns, std::move(packet), std::move(deliver), timeout, {}});
  Await(waitsForConnection ? std::min(timeout, kConnectionWait) : timeout);
  Connect([this, id, waitsForConnection](bool ok) {
    if (!awaited_ || awaited_->id != id) return;
    if (!ok) {
      Complete(TransportReply{kCompletionConnectionLost, {}, lastFailure_});
      return;
    }
    // Connected in time: the reply gets the message's whole timeout from now.
    if (waitsForConnection) Await(awaited_->timeout);
    // An empty packet marks the message as sent: only now may a reply complete it.
    Write(enip::EncodeExecutePccc(session_, requestor_, std::exchange(awaited_->packet, {})));
  });
}

void EthernetSession::Await(std::chrono::milliseconds wait) {
  awaited_->deadline = clock_.Now() + wait;
}

void EthernetSession::TimeOut() {
  if (!awaited_->packet.empty()) {
    // Never sent: the connection or its session is still being made.
    Complete(TransportReply{kCompletionConnectionLost, {},
                            {platform::Layer::kConnection, 0,
                             "no EtherNet/IP session with " + Peer() + " within " +
                                 std::to_string(std::min(awaited_->timeout, kConnectionWait).count()) +
                                 " ms; still connecting"}});
    return;
  }
  Complete(TransportReply{kCompletionTimedOut, {},
                          {platform::Layer::kDriver, kCompletionTimedOut,
                           "no reply from " + Peer() + " within " +
                               std::to_string(awaited_->timeout.count()) + " ms"}});
}

void EthernetSession::GiveUpConnecting() {
  Broken(kCompletionConnectionLost,
         ConnectionCause(asio::error::timed_out, "no session within the open timeout"));
}

void EthernetSession::HandleDeadlines() {
  for (;;) {
    const platform::Clock::TimePoint now = clock_.Now();
    const bool connectDue = state_ == State::kConnecting && now >= connectDeadline_;
    const bool awaitedDue = awaited_ && now >= awaited_->deadline;
    if (awaitedDue && (!connectDue || awaited_->deadline <= connectDeadline_)) {
      TimeOut();
    } else if (connectDue) {
      GiveUpConnecting();
    } else {
      return;
    }
  }
}

void EthernetSession::Write(std::vector<uint8_t> frame) {
  if (tap_) tap_(TraceDirection::kSent, frame);
  clock_.WorkTaken(frame.size());
  if (writes_.empty()) {
    WriteNow(std::move(frame));
    return;
  }
  writes_.push_back(std::move(frame));
  if (writes_.size() == 1) WriteNext(generation_);
}

void EthernetSession::WriteNext(uint64_t generation) {
  asio::async_write(socket_, asio::buffer(writes_.front()),
                    [this, generation](const asio::error_code& ec, size_t) {
                      if (generation != generation_) return;
                      if (ec) {
                        Broken(kCompletionConnectionLost, ConnectionCause(ec, "connection lost"));
                        return;
                      }
                      writes_.pop_front();
                      if (!writes_.empty()) {
                        WriteNext(generation);
                      } else if (shutdownDone_) {
                        Broken(kCompletionConnectionLost, ClosedCause());
                      }
                    });
}

void EthernetSession::Complete(TransportReply reply) {
  if (!awaited_) return;
  DeliverReply deliver = std::move(awaited_->deliver);
  awaited_.reset();
  deliver(std::move(reply));
}

void EthernetSession::Broken(int32_t status, platform::Status cause) {
  lastFailure_ = cause;
  ++generation_;
  state_ = State::kDown;
  session_ = 0;
  asio::error_code ignored;
  socket_.close(ignored);
  resolver_.cancel();
  connecting_.Done();
  // What was never written is owed by nobody.
  for (const std::vector<uint8_t>& unsent : writes_) clock_.WorkDone(unsent.size());
  writes_.clear();
  readArmed_ = false;
  inbox_.Clear();
  lastRead_ = {};
  Complete(TransportReply{status, {}, std::move(cause)});
  for (Done& waiter : std::exchange(waiters_, {})) waiter(false);
  if (shutdownDone_) std::exchange(shutdownDone_, {})();
}

void EthernetSession::Shutdown(std::function<void()> done) {
  Complete(TransportReply{kCompletionConnectionLost, {}, ClosedCause()});
  shutdownDone_ = std::move(done);
  if (state_ != State::kUp) {
    Broken(kCompletionConnectionLost, ClosedCause());
    return;
  }
  Write(enip::EncodeUnRegisterSession(session_));
}

void EthernetSession::DriveFromCallers() { driven_ = true; }

bool EthernetSession::NeedsEventLoop() const {
  return state_ == State::kConnecting || readArmed_ || !writes_.empty();
}

void EthernetSession::CatchUp() {
  if (NeedsEventLoop()) {
    io_.poll();
  } else if (state_ == State::kUp && clock_.Now() - lastRead_ >= kJustRead) {
    ReadNow();
  }
  if (state_ == State::kConnecting && clock_.Now() >= connectDeadline_) GiveUpConnecting();
}

bool EthernetSession::RunOnce(std::optional<platform::Clock::TimePoint> until) {
  std::optional<platform::Clock::TimePoint> wake = until;
  const auto sooner = [&wake](platform::Clock::TimePoint deadline) {
    if (!wake || deadline < *wake) wake = deadline;
  };
  if (awaited_) sooner(awaited_->deadline);
  if (state_ == State::kConnecting) sooner(connectDeadline_);
  if (wake) {
    const platform::Clock::Duration left =
        std::max(*wake - clock_.Now(), platform::Clock::Duration::zero());
    clock_.WaitOutside(left, [this](platform::Clock::Duration real) { return WaitOnce(real); });
  } else {
    // Nothing on the clock can end this wait; only what comes through `io` can.
    io_.run_one();
  }
  HandleDeadlines();
  return !until || clock_.Now() < *until;
}

bool EthernetSession::WaitOnce(platform::Clock::Duration real) {
  if (!driven_ || NeedsEventLoop()) {
    return (real > platform::Clock::Duration::zero() ? io_.run_one_for(real) : io_.poll_one()) > 0;
  }
  if (state_ == State::kUp) {
    if (!enip_stream::WaitReadable(socket_.native_handle(), real)) return false;
    ReadNow();
    return true;
  }
  std::this_thread::sleep_for(real);
  return false;
}

void EthernetSession::WriteNow(std::vector<uint8_t> frame) {
  asio::error_code ec;
  const size_t sent = enip_stream::SendNow(socket_.native_handle(), frame, ec);
  if (ec) {
    Broken(kCompletionConnectionLost, ConnectionCause(ec, "connection lost"));
    clock_.WorkDone(frame.size());
  } else if (sent < frame.size()) {
    // The socket's buffer is full: the event loop writes the rest as room comes.
    frame.erase(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(sent));
    writes_.push_back(std::move(frame));
    WriteNext(generation_);
  } else if (shutdownDone_) {
    Broken(kCompletionConnectionLost, ClosedCause());
  }
}

void EthernetSession::ReadNow() {
  asio::error_code ec;
  lastRead_ = clock_.Now();
  const size_t received = inbox_.Receive(socket_.native_handle(), ec);
  if (received == 0) {
    if (ec) Broken(kCompletionConnectionLost, ConnectionCause(ec, "connection lost"));
    return;
  }
  HandleReceived();
  clock_.WorkDone(received);
}

void EthernetSession::HandleReceived() {
  const uint64_t generation = generation_;
  std::span<const uint8_t> frame;
  for (;;) {
    switch (inbox_.Next(frame)) {
      case enip_stream::Inbox::Take::kNone:
        return;
      case enip_stream::Inbox::Take::kTooLong:
        Broken(kCompletionMalformedReply, TooLongCause());
        return;
      case enip_stream::Inbox::Take::kMessage:
        if (tap_) tap_(TraceDirection::kReceived, frame);
        if (state_ == State::kConnecting) {
          HandleSessionReply(frame);
        } else {
          HandleReply(frame);
        }
        if (generation != generation_) return;
        break;
    }
  }
}

std::string EthernetSession::Peer() const { return Endpoint(settings_.host, settings_.port); }

platform::Status EthernetSession::ConnectionCause(const asio::error_code& ec,
                                                  const std::string& what) const {
  return {platform::Layer::kConnection, ec.value(), what + " to " + Peer() + ": " + ec.message()};
}

platform::Status EthernetSession::TooLongCause() const {
  return {platform::Layer::kEncapsulation, 0,
          "reply longer than any encapsulation message from " + Peer()};
}

platform::Status EthernetSession::ClosedCause() const {
  return {platform::Layer::kConnection, 0, "session with " + Peer() + " closed by the driver"};
}

platform::Status EthernetSession::SessionCause(enip::ReplyFault fault, uint32_t refusal) const {
  if (fault == enip::ReplyFault::kRefused) {
    char status[16];
    std::snprintf(status, sizeof status, "0x%04X", refusal);
    return {platform::Layer::kEncapsulation, static_cast<int32_t>(refusal),
            "session refused by " + Peer() + " (encapsulation status " + status + ")"};
  }
  return {platform::Layer::kEncapsulation, 0,
          "session reply from " + Peer() + " not understood"};
}

platform::Status EthernetSession::ReplyCause(enip::ReplyFault fault, uint32_t refusal) const {
  char status[16];
  switch (fault) {
    case enip::ReplyFault::kRefused:
      std::snprintf(status, sizeof status, "0x%04X", refusal);
      return {platform::Layer::kEncapsulation, static_cast<int32_t>(refusal),
              "message refused by " + Peer() + " (encapsulation status " + status + ")"};
    case enip::ReplyFault::kCipError:
      std::snprintf(status, sizeof status, "0x%02X", refusal);
      return {platform::Layer::kCip, static_cast<int32_t>(refusal),
              std::string("CIP general status ") + status + " from " + Peer()};
    default:
      return {platform::Layer::kEncapsulation, 0,
              "reply from " + Peer() + " that does not fit the request"};
  }
}

}  // namespace vesmer::dtl
