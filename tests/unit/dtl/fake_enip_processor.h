#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "dtl/enip_codec.h"
#include "platform/clock.h"

namespace vesmer::dtl::testing {

using Bytes = std::vector<uint8_t>;

// A processor on loopback that registers sessions and lets the test script its answers to
// SendRRData: for each request it sends back whatever frames the script returns. On a test
// clock it gives each request it reads its answer, or its silence, as the driver's clock
// expects of a processor.
class FakeEnipProcessor {
 public:
  using Script = std::function<std::vector<Bytes>(const Bytes& request, uint32_t session)>;

  static constexpr uint32_t kSession = 0x0BADF00D;

  explicit FakeEnipProcessor(Script script, bool refuseSessions = false,
                             platform::Clock* clock = nullptr)
      : script_(std::move(script)), refuseSessions_(refuseSessions), clock_(clock) {
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~FakeEnipProcessor() {
    asio::post(io_, [this] {
      acceptor_.close();
      for (auto& socket : sockets_) socket->close();
    });
    work_.reset();
    thread_.join();
  }

  uint16_t port() const { return acceptor_.local_endpoint().port(); }
  int connections() const { return connections_; }
  std::vector<Bytes> requests() {
    std::lock_guard guard(mutex_);
    return requests_;
  }
  // The requests once there are `count` of them, or after a bound only a broken client meets.
  std::vector<Bytes> WaitForRequests(size_t count) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_.size() >= count; });
    return requests_;
  }
  // Ends the connections from the processor's side and returns once the client has closed its
  // end too, so that it has seen the loss.
  void Drop() {
    HangUp();
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return closing_.empty(); });
  }
  // Ends the connections from the processor's side, whether the client notices or not.
  void HangUp() {
    std::promise<void> shut;
    asio::post(io_, [&] {
      std::lock_guard guard(mutex_);
      for (auto& socket : sockets_) {
        if (!socket->is_open()) continue;
        asio::error_code ignored;
        socket->shutdown(asio::socket_base::shutdown_send, ignored);
        closing_.insert(socket.get());
      }
      shut.set_value();
    });
    shut.get_future().wait();
  }
  // HangUp, returning once the client's end has acknowledged the end of the stream, so that
  // its next read finds it (or after a bound only a broken network meets).
  void HangUpAndWaitTillTheClientKnows() {
    HangUp();
    std::unique_lock lock(mutex_);
    // The acknowledgement comes from the client's kernel, which wakes nothing here: look again
    // now and then.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!HangUpsAcknowledged() && std::chrono::steady_clock::now() < giveUp) {
      arrived_.wait_for(lock, std::chrono::milliseconds(1));
    }
  }

 private:
  void Accept() {
    acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
      if (ec) return;
      ++connections_;
      sockets_.push_back(std::make_shared<asio::ip::tcp::socket>(std::move(socket)));
      Read(sockets_.back());
      Accept();
    });
  }

  void Read(std::shared_ptr<asio::ip::tcp::socket> socket) {
    auto frame = std::make_shared<Bytes>(enip::kHeaderSize);
    asio::async_read(
        *socket, asio::buffer(*frame), [this, socket, frame](const asio::error_code& ec, size_t) {
          if (ec) {
            Closed(*socket);
            return;
          }
          frame->resize(enip::kHeaderSize + enip::ParseHeader(*frame)->length);
          asio::async_read(
              *socket,
              asio::buffer(frame->data() + enip::kHeaderSize, frame->size() - enip::kHeaderSize),
              [this, socket, frame](const asio::error_code& ec, size_t) {
                if (ec) {
                  Closed(*socket);
                  return;
                }
                Answer(*socket, *frame);
                Read(socket);
              });
        });
  }

  // With mutex_ held. Our end leaves FIN-WAIT-1 once the other end has acknowledged our FIN.
  bool HangUpsAcknowledged() {
    for (asio::ip::tcp::socket* socket : closing_) {
      tcp_info info{};
      socklen_t size = sizeof info;
      if (getsockopt(socket->native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) != 0) continue;
      if (info.tcpi_state == TCP_FIN_WAIT1) return false;
    }
    return true;
  }

  void Closed(asio::ip::tcp::socket& socket) {
    // Under the lock: HangUpsAcknowledged looks at the sockets still closing.
    std::lock_guard guard(mutex_);
    asio::error_code ignored;
    socket.close(ignored);
    closing_.erase(&socket);
    arrived_.notify_all();
  }

  void Answer(asio::ip::tcp::socket& socket, const Bytes& frame) {
    {
      std::lock_guard guard(mutex_);
      requests_.push_back(frame);
    }
    arrived_.notify_all();
    const enip::Header header = *enip::ParseHeader(frame);
    std::vector<Bytes> replies;
    if (header.command == enip::command::kRegisterSession) {
      replies.push_back(enip::Frame(
          {.command = header.command,
           .session = refuseSessions_ ? 0 : kSession,
           .status = refuseSessions_ ? enip::status::kInsufficientMemory : enip::status::kSuccess},
          Bytes{1, 0, 0, 0}));
    } else if (header.command == enip::command::kSendRRData) {
      replies = script_(frame, header.session);
    }
    size_t owed = 0;
    for (const Bytes& reply : replies) owed += reply.size();
    if (clock_) clock_->WorkTaken(owed);
    asio::error_code ignored;
    for (const Bytes& reply : replies) asio::write(socket, asio::buffer(reply), ignored);
    if (clock_) clock_->WorkDone(frame.size());
  }

  Script script_;
  bool refuseSessions_;
  platform::Clock* clock_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
  asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
  std::vector<std::shared_ptr<asio::ip::tcp::socket>> sockets_;
  std::atomic<int> connections_{0};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Bytes> requests_;
  std::set<asio::ip::tcp::socket*> closing_;
  std::thread thread_;
};

}  // namespace vesmer::dtl::testing
