#include "dtl/ethernet_transport.h"

#include <future>
#include <random>
#include <thread>

#include "dtl/dtl_api.h"
#include "dtl/ethernet_session.h"
#include "dtl/failure_cause.h"

namespace vesmer::dtl {
namespace {

// How long closing waits for the session to be unregistered before the thread is stopped.
constexpr std::chrono::seconds kCloseBound{1};
// Opening waits a little longer than the session's own bound, which always answers first.
constexpr std::chrono::seconds kOpenMargin{1};
constexpr size_t kShortestPacket = 5;  // CMD, STS, TNS, FNC

uint32_t RandomSerial() {
  std::random_device device;
  return device();
}

}  // namespace

struct EthernetTransport::Io {
  Io(const EthernetSettings& settings, const enip::RequestorId& requestor, const WireTap& tap)
      : session(context, settings, requestor, tap), thread([this] { context.run(); }) {}

  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
  EthernetSession session;
  std::thread thread;
};

// A serial number of our own per driver, so that two drivers or two programs reaching one
// processor never share a requestor ID.
EthernetTransport::EthernetTransport(EthernetSettings settings)
    : settings_(std::move(settings)), requestor_{kRequestorVendor, RandomSerial()} {}

EthernetTransport::~EthernetTransport() { Close(); }

int EthernetTransport::Open() {
  std::lock_guard guard(mutex_);
  if (io_) return kDtlOk;
  io_ = std::make_unique<Io>(settings_, requestor_, tap_);
  // Success, or why no session came.
  auto opened = std::make_shared<std::promise<platform::Status>>();
  std::future<platform::Status> result = opened->get_future();
  asio::post(io_->context, [session = &io_->session, opened] {
    session->Connect([session, opened](bool ok) {
      opened->set_value(ok ? platform::Status() : session->lastFailure());
    });
  });
  if (result.wait_for(settings_.openTimeout + kOpenMargin) == std::future_status::ready) {
    openFailure_ = result.get();
    if (openFailure_.ok()) return kDtlOk;
  } else {
    openFailure_ = {platform::Layer::kConnection, 0,
                    "no EtherNet/IP session with " + Endpoint(settings_.host, settings_.port) +
                        " within the open timeout"};
  }
  StopIo();
  return kDtlDriverOpenFailed;
}

std::string EthernetTransport::Address() const { return Endpoint(settings_.host, settings_.port); }

platform::Status EthernetTransport::OpenFailure() const {
  std::lock_guard guard(mutex_);
  return openFailure_;
}

bool EthernetTransport::TapWire(WireTap tap) {
  tap_ = std::move(tap);
  return true;
}

void EthernetTransport::Close() {
  std::lock_guard guard(mutex_);
  if (!io_) return;
  auto closed = std::make_shared<std::promise<void>>();
  std::future<void> result = closed->get_future();
  asio::post(io_->context, [session = &io_->session, closed] {
    session->Shutdown([closed] { closed->set_value(); });
  });
  result.wait_for(kCloseBound);
  StopIo();
}

void EthernetTransport::StopIo() {
  io_->work.reset();
  io_->context.stop();
  io_->thread.join();
  io_.reset();
}

int EthernetTransport::Submit(uint8_t /*station*/, std::vector<uint8_t> packet, int timeoutMs,
                              DeliverReply deliver) {
  if (packet.size() < kShortestPacket || !deliver) return kDtlBadArgument;
  std::lock_guard guard(mutex_);
  if (!io_) return kDtlDriverNotOpen;
  asio::post(io_->context, [session = &io_->session, packet = std::move(packet), timeoutMs,
                            deliver = std::move(deliver)]() mutable {
    session->Send(std::move(packet), std::chrono::milliseconds(timeoutMs), std::move(deliver));
  });
  return kDtlOk;
}

}  // namespace vesmer::dtl
