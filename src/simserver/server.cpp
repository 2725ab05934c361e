#include "simserver/server.h"

#include <algorithm>
#include <random>

#include "dtl/ethernet_transport.h"
#include "simserver/connection.h"

namespace vesmer::simserver {
namespace {

// How often the rack catches up with the clock while no message comes.
constexpr std::chrono::milliseconds kClockTick{20};
constexpr uint16_t kDeviceTypePlc = 0x000E;
constexpr uint8_t kStateOperational = 0x03;

Identity OurIdentity() {
  return Identity{.vendor = dtl::EthernetTransport::kRequestorVendor,
                  .deviceType = kDeviceTypePlc,
                  .productCode = 1,
                  .revisionMajor = 1,
                  .revisionMinor = 0,
                  .status = 0,
                  .serial = Server::kIdentitySerial,
                  .productName = "vesmer-sim virtual rack",
                  .state = kStateOperational};
}

// Session handles differ from run to run, so a client cannot lean on a fixed one.
uint32_t FirstSession() {
  std::random_device device;
  return (device() & 0x7FFFFFFF) | 1;
}

}  // namespace

platform::Result<std::unique_ptr<Server>> Server::Listen(asio::io_context& io,
                                                         std::shared_ptr<sim::Rack> rack,
                                                         const asio::ip::tcp::endpoint& listen,
                                                         platform::Clock& clock) {
  asio::ip::tcp::acceptor acceptor(io);
  asio::error_code ec;
  const char* step = "open";
  acceptor.open(listen.protocol(), ec);
  if (!ec) {
    step = "set_option";
    acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  }
  if (!ec) {
    step = "bind";
    acceptor.bind(listen, ec);
  }
  if (!ec) {
    step = "listen";
    acceptor.listen(asio::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    return platform::Status(platform::Layer::kConnection, ec.value(),
                            std::string(step) + ": " + ec.message());
  }
  return std::unique_ptr<Server>(new Server(std::move(acceptor), std::move(rack), clock));
}

Server::Server(asio::ip::tcp::acceptor acceptor, std::shared_ptr<sim::Rack> rack,
               platform::Clock& clock)
    : rack_(std::move(rack)),
      clock_(clock),
      acceptor_(std::move(acceptor)),
      udp_(acceptor_.get_executor()),
      tick_(acceptor_.get_executor()),
      identity_(OurIdentity()),
      nextSession_(FirstSession()) {
  Accept();
  Tick();
  // The same port number as the TCP side, which may have been chosen by the system.
  asio::error_code ec;
  const asio::ip::tcp::endpoint listen = acceptor_.local_endpoint();
  const asio::ip::udp::endpoint udpListen(listen.address(), listen.port());
  udp_.open(udpListen.protocol(), ec);
  if (!ec) udp_.bind(udpListen, ec);
  if (ec) {
    udpFailure_ = "no ListIdentity over UDP: " + ec.message();
    udp_.close(ec);
  } else {
    ReceiveDatagram();
  }
}

void Server::ReceiveDatagram() {
  udp_.async_receive_from(
      asio::buffer(datagram_), datagramSender_, [this](const asio::error_code& ec, size_t length) {
        if (ec == asio::error::operation_aborted || !udp_.is_open()) return;
        const std::span<const uint8_t> frame(datagram_.data(), ec ? 0 : length);
        const std::optional<enip::Header> header = enip::ParseHeader(frame);
        // Over UDP only the list commands are served; anything else gets no answer.
        if (header && header->command == enip::command::kListIdentity &&
            header->length + enip::kHeaderSize == length) {
          Identity identity = identity_;
          const asio::ip::address local = udp_.local_endpoint().address();
          if (local.is_v4() && !local.is_unspecified()) identity.address = local.to_v4().to_bytes();
          identity.port = udp_.local_endpoint().port();
          asio::error_code ignored;
          udp_.send_to(asio::buffer(EncodeListIdentityReply(*header, identity)), datagramSender_,
                       0, ignored);
        }
        ReceiveDatagram();
      });
}

void Server::Accept() {
  acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (!ec) {
      auto connection = std::make_shared<Connection>(*this, std::move(socket));
      connections_.insert(connection);
      connection->Start();
    }
    Accept();
  });
}

void Server::Tick() {
  AdvanceRack();
  tick_.expires_after(kClockTick);
  tick_.async_wait([this](const asio::error_code& ec) {
    if (!ec) Tick();
  });
}

void Server::AdvanceRack() { rack_->AdvanceTo(clock_.Now().time_since_epoch()); }

uint32_t Server::NewSession() {
  const uint32_t session = nextSession_++;
  if (nextSession_ == 0) nextSession_ = 1;
  return session;
}

platform::Clock::TimePoint Server::NextServiceSlot() {
  const platform::Clock::TimePoint now = clock_.Now();
  const auto period =
      std::chrono::duration_cast<std::chrono::nanoseconds>(rack_->config().scanPeriod);
  lastService_ = atOnce_ ? now : std::max(now, lastService_ + period);
  return lastService_;
}

void Server::Forget(const Connection* connection) {
  std::erase_if(connections_, [connection](const auto& c) { return c.get() == connection; });
}

void Server::DropConnections() {
  const auto all = connections_;
  for (const auto& connection : all) connection->Close();
}

void Server::Stop() {
  asio::error_code ignored;
  acceptor_.close(ignored);
  udp_.close(ignored);
  tick_.cancel();
  DropConnections();
}

}  // namespace vesmer::simserver
