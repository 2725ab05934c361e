#include "dtl/ethernet_session.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include <asio/error.hpp>
#include <asio/post.hpp>

#include "dtl/dtl_api.h"
#include "dtl/failure_cause.h"

namespace vesmer::dtl {
namespace {

// A connection read this recently is taken to be as that read left it, so back-to-back frames
// are not each preceded by a read that finds nothing. A loss within it fails the next message
// as a loss just after sending would; a waiting thread takes about as long to wake and see one.
constexpr std::chrono::microseconds kJustRead{100};
// A message that waits for the connection gives up this soon, well within the link's
// one-second wait, so that its failure names the processor; the connection goes on being made
// for the next message.
constexpr std::chrono::milliseconds kConnectionWait{750};

}  // namespace

EthernetSession::EthernetSession(IoPump pump, EthernetSettings settings,
                                 enip::RequestorId requestor, platform::Clock& clock, WireTap tap)
    : pump_(std::move(pump)),
      settings_(std::move(settings)),
      requestor_(requestor),
      tap_(std::move(tap)),
      clock_(clock) {}

EthernetSession::~EthernetSession() { CloseSocket(); }

void EthernetSession::Connect(Done done) {
  if (state_ == State::kUp) {
    done(true);
    return;
  }
  waiters_.push_back(std::move(done));
  if (state_ != State::kDown) return;

  state_ = State::kResolving;
  const uint64_t generation = generation_;
  connectDeadline_ = clock_.Now() + settings_.openTimeout;
  connecting_ = platform::OwedWork(clock_, 1);
  // Resolving a name may take long: off the session's thread, whose deadlines go on meanwhile.
  asio::post(
      resolving_, [this, generation, host = settings_.host, port = std::to_string(settings_.port)] {
        asio::ip::tcp::resolver resolver(resolving_);
        asio::error_code ec;
        const asio::ip::tcp::resolver::results_type found = resolver.resolve(host, port, ec);
        pump_.Post([this, generation, ec,
                    endpoints = std::vector<asio::ip::tcp::endpoint>(found.begin(), found.end())] {
          if (generation != generation_) return;
          if (ec) {
            Broken(kCompletionConnectionLost, ConnectionCause(ec, "cannot resolve the host"));
            return;
          }
          endpoints_ = endpoints;
          nextEndpoint_ = 0;
          ConnectNext(asio::error::not_found);
        });
      });
}

void EthernetSession::ConnectNext(std::error_code failure) {
  while (nextEndpoint_ < endpoints_.size()) {
    const asio::ip::tcp::endpoint& endpoint = endpoints_[nextEndpoint_++];
    socket_ = ::socket(endpoint.protocol().family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                       IPPROTO_TCP);
    if (socket_ >= 0 &&
        (::connect(socket_, endpoint.data(), static_cast<socklen_t>(endpoint.size())) == 0 ||
         errno == EINPROGRESS || errno == EINTR)) {
      state_ = State::kConnecting;
      return;
    }
    failure = std::error_code(errno, std::system_category());
    CloseSocket();
  }
  Broken(kCompletionConnectionLost, ConnectionCause(failure, "cannot connect"));
}

void EthernetSession::FinishConnecting() {
  int error = 0;
  socklen_t size = sizeof error;
  if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  if (error != 0) {
    CloseSocket();
    ConnectNext(std::error_code(error, std::system_category()));
    return;
  }
  const int on = 1;
  ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  state_ = State::kRegistering;
  Write(enip::EncodeRegisterSession());
  connecting_.Done();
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
    const bool connectDue = Connecting() && now >= connectDeadline_;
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
}

void EthernetSession::WriteQueued() {
  while (!writes_.empty()) {
    std::vector<uint8_t>& front = writes_.front();
    std::error_code ec;
    const size_t sent = enip_stream::SendNow(socket_, front, ec);
    if (ec) {
      Broken(kCompletionConnectionLost, ConnectionCause(ec, "connection lost"));
      return;
    }
    if (sent < front.size()) {
      front.erase(front.begin(), front.begin() + static_cast<std::ptrdiff_t>(sent));
      return;
    }
    writes_.pop_front();
  }
  if (shutdownDone_) Broken(kCompletionConnectionLost, ClosedCause());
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
  CloseSocket();
  endpoints_.clear();
  connecting_.Done();
  // What was never written is owed by nobody.
  for (const std::vector<uint8_t>& unsent : writes_) clock_.WorkDone(unsent.size());
  writes_.clear();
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

void EthernetSession::CatchUp() {
  if (state_ == State::kUp && writes_.empty() && clock_.Now() - lastRead_ < kJustRead) {
    pump_.RunPosted();
  } else {
    Turn(platform::Clock::Duration::zero());
  }
  if (Connecting() && clock_.Now() >= connectDeadline_) GiveUpConnecting();
}

bool EthernetSession::RunOnce(std::optional<platform::Clock::TimePoint> until) {
  std::optional<platform::Clock::TimePoint> wake = until;
  const auto sooner = [&wake](platform::Clock::TimePoint deadline) {
    if (!wake || deadline < *wake) wake = deadline;
  };
  if (awaited_) sooner(awaited_->deadline);
  if (Connecting()) sooner(connectDeadline_);
  if (wake) {
    const platform::Clock::Duration left =
        std::max(*wake - clock_.Now(), platform::Clock::Duration::zero());
    clock_.WaitOutside(left, [this](platform::Clock::Duration real) { return Turn(real); });
  } else {
    // Nothing on the clock can end this wait; only the socket or the wake-up can.
    Turn(std::nullopt);
  }
  HandleDeadlines();
  return !until || clock_.Now() < *until;
}

bool EthernetSession::Turn(std::optional<platform::Clock::Duration> real) {
  const short shown = pump_.Wait(socket_, Watched(), real);
  if (shown != 0) HandleSocket(shown);
  const bool posted = pump_.RunPosted();
  return shown != 0 || posted;
}

short EthernetSession::Watched() const {
  switch (state_) {
    case State::kConnecting:
      return POLLOUT;
    case State::kRegistering:
    case State::kUp:
      return writes_.empty() ? POLLIN : POLLIN | POLLOUT;
    default:
      return 0;
  }
}

void EthernetSession::HandleSocket(short shown) {
  if (state_ == State::kConnecting) {
    FinishConnecting();
    return;
  }
  const uint64_t generation = generation_;
  if ((shown & (POLLIN | POLLHUP | POLLERR)) != 0) ReadNow();
  if (generation == generation_ && (shown & POLLOUT) != 0) WriteQueued();
}

void EthernetSession::WriteNow(std::vector<uint8_t> frame) {
  std::error_code ec;
  const size_t sent = enip_stream::SendNow(socket_, frame, ec);
  if (ec) {
    Broken(kCompletionConnectionLost, ConnectionCause(ec, "connection lost"));
    clock_.WorkDone(frame.size());
  } else if (sent < frame.size()) {
    // The socket's buffer is full: the pump writes the rest as room comes.
    frame.erase(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(sent));
    writes_.push_back(std::move(frame));
  } else if (shutdownDone_) {
    Broken(kCompletionConnectionLost, ClosedCause());
  }
}

void EthernetSession::ReadNow() {
  std::error_code ec;
  lastRead_ = clock_.Now();
  const size_t received = inbox_.Receive(socket_, ec);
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
        if (state_ == State::kRegistering) {
          HandleSessionReply(frame);
        } else {
          HandleReply(frame);
        }
        if (generation != generation_) return;
        break;
    }
  }
}

void EthernetSession::CloseSocket() {
  if (socket_ >= 0) ::close(std::exchange(socket_, -1));
}

std::string EthernetSession::Peer() const { return Endpoint(settings_.host, settings_.port); }

platform::Status EthernetSession::ConnectionCause(const std::error_code& ec,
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
