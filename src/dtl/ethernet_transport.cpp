#include "dtl/ethernet_transport.h"

#include <atomic>
#include <random>
#include <thread>

#include "dtl/dtl_api.h"
#include "dtl/ethernet_session.h"
#include "dtl/failure_cause.h"

namespace vesmer::dtl {
namespace {

// How long closing waits for the session to be unregistered.
constexpr std::chrono::seconds kCloseBound{1};
constexpr size_t kShortestPacket = 5;  // CMD, STS, TNS, FNC

uint32_t RandomSerial() {
  std::random_device device;
  return device();
}

}  // namespace

struct EthernetTransport::Io {
  Io(IoPump pump, const EthernetSettings& settings, const enip::RequestorId& requestor,
     const WireTap& tap, platform::Clock& clock)
      : session(std::move(pump), settings, requestor, clock, tap), thread([this] {
          while (!handingOver.load()) session.RunOnce(std::nullopt);
        }) {}

  // Stops the I/O thread for good once it is done with what it is handling: callers run the
  // session from now on, on the same pump, so what the thread left (work posted to it, a reply
  // it had not read) is there for the caller's next turn.
  void HandOverToCallers() {
    if (!thread.joinable()) return;
    handingOver.store(true);
    session.Wake();
    thread.join();
  }

  EthernetSession session;
  std::atomic<bool> handingOver{false};
  std::thread thread;
};

// A serial number of our own per driver, so that two drivers or two programs reaching one
// processor never share a requestor ID.
EthernetTransport::EthernetTransport(EthernetSettings settings, platform::Clock& clock)
    : settings_(std::move(settings)), clock_(clock), requestor_{kRequestorVendor, RandomSerial()} {}

EthernetTransport::~EthernetTransport() { Close(); }

platform::Status EthernetTransport::Open() {
  std::lock_guard guard(mutex_);
  if (io_) return {};
  platform::Result<IoPump> pump = IoPump::Open();
  if (!pump.ok()) return pump.status();
  io_ = std::make_unique<Io>(std::move(pump).value(), settings_, requestor_, tap_, clock_);
  return {};
}

std::string EthernetTransport::Address() const { return Endpoint(settings_.host, settings_.port); }

std::string EthernetTransport::StationKey(uint8_t /*station*/) const {
  return "ethernet " + Address();
}

std::optional<NetworkPeer> EthernetTransport::NetworkAddress() const {
  return NetworkPeer{settings_.host, settings_.port};
}

bool EthernetTransport::TapWire(WireTap tap) {
  tap_ = std::move(tap);
  return true;
}

void EthernetTransport::Close() {
  std::lock_guard guard(mutex_);
  if (!io_) return;
  // Messages posted to the thread go out, and are given up, before the session closes.
  io_->HandOverToCallers();
  io_->session.CatchUp();
  bool closed = false;
  io_->session.Shutdown([&closed] { closed = true; });
  const platform::Clock::TimePoint until = clock_.Now() + kCloseBound;
  while (!closed && io_->session.RunOnce(until)) {
  }
  io_.reset();
}

bool EthernetTransport::Drive(std::chrono::milliseconds slice, const std::function<bool()>& done) {
  std::lock_guard guard(mutex_);
  if (!io_) return false;
  io_->HandOverToCallers();
  const platform::Clock::TimePoint until = clock_.Now() + slice;
  while (!done() && io_->session.RunOnce(until)) {
  }
  return true;
}

int EthernetTransport::Submit(uint8_t /*station*/, std::vector<uint8_t> packet, int timeoutMs,
                              DeliverReply deliver) {
  if (packet.size() < kShortestPacket || !deliver) return kDtlBadArgument;
  std::lock_guard guard(mutex_);
  if (!io_) return kDtlDriverNotOpen;
  if (!io_->thread.joinable()) {
    // What came in since the last caller ran the I/O (a late reply, a closed connection) and
    // what the thread left is handled before this message is sent, as the I/O thread would
    // have done; then the message goes out from here, with no wait in between.
    io_->session.CatchUp();
    io_->session.Send(std::move(packet), std::chrono::milliseconds(timeoutMs), std::move(deliver));
    return kDtlOk;
  }
  // The message is owed until the thread has sent it, or put it on its way.
  io_->session.Post([session = &io_->session, packet = std::move(packet), timeoutMs,
                     deliver = std::move(deliver),
                     owed = std::make_shared<platform::OwedWork>(clock_, 1)]() mutable {
    session->Send(std::move(packet), std::chrono::milliseconds(timeoutMs), std::move(deliver));
    owed->Done();
  });
  return kDtlOk;
}

}  // namespace vesmer::dtl
