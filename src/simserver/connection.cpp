#include "simserver/connection.h"

#include <utility>

#include "simserver/server.h"

namespace vesmer::simserver {

Connection::Connection(Server& server, asio::ip::tcp::socket socket)
    : server_(server), socket_(std::move(socket)), timer_(socket_.get_executor()) {
  asio::error_code ignored;
  socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void Connection::Close() {
  if (closed_) return;
  closed_ = true;
  asio::error_code ignored;
  socket_.close(ignored);
  timer_.cancel();
  server_.Forget(this);
}

void Connection::ReadHeader() {
  asio::async_read(socket_, asio::buffer(header_),
                   [self = shared_from_this()](const asio::error_code& ec, size_t) {
                     if (self->closed_) return;
                     if (ec) {
                       self->Close();
                       return;
                     }
                     const size_t length = enip::ParseHeader(self->header_)->length;
                     // A length this far out means the stream cannot be followed any more.
                     if (length > enip::kMaxDataLength) {
                       self->Close();
                       return;
                     }
                     self->ReadBody(length);
                   });
}

void Connection::ReadBody(size_t length) {
  frame_.assign(header_.begin(), header_.end());
  frame_.resize(enip::kHeaderSize + length);
  asio::async_read(socket_, asio::buffer(frame_.data() + enip::kHeaderSize, length),
                   [self = shared_from_this()](const asio::error_code& ec, size_t) {
                     if (self->closed_) return;
                     if (ec) {
                       self->Close();
                       return;
                     }
                     self->Handle();
                   });
}

void Connection::Handle() {
  const Request request = ParseRequest(frame_, session_);
  switch (request.kind) {
    case RequestKind::kRegisterSession:
      if (server_.faults().refuseSessions) {
        Send(EncodeStatusReply(request.header, enip::status::kInsufficientMemory), {});
        return;
      }
      session_ = server_.NewSession();
      Send(EncodeRegisterSessionReply(request.header, session_), {});
      return;
    case RequestKind::kUnRegisterSession:
      Close();
      return;
    case RequestKind::kListIdentity: {
      Identity identity = server_.identity();
      asio::error_code ec;
      const asio::ip::tcp::endpoint local = socket_.local_endpoint(ec);
      if (!ec && local.address().is_v4()) {
        identity.address = local.address().to_v4().to_bytes();
        identity.port = local.port();
      }
      Send(EncodeListIdentityReply(request.header, identity), {});
      return;
    }
    case RequestKind::kListServices: Send(EncodeListServicesReply(request.header), {}); return;
    case RequestKind::kListInterfaces: Send(EncodeListInterfacesReply(request.header), {}); return;
    case RequestKind::kExecutePccc:
      ServePccc(request);
      return;
    case RequestKind::kIgnored:
      ReadHeader();
      return;
    case RequestKind::kRejected:
      if (request.reply.empty()) {
        Close();
      } else {
        Send(request.reply, {});
      }
      return;
  }
}

void Connection::ServePccc(const Request& request) {
  WireFaults& faults = server_.faults();
  if (faults.dropAtRequest > 0 && --faults.dropAtRequest == 0) {
    Close();
    return;
  }
  // A message whose slot has come is served at once, without a round through the timer.
  const auto slot = server_.NextServiceSlot();
  const auto now = server_.clock().Now();
  if (slot <= now) {
    Answer(request.header, request.requestorId, request.pcccPacket);
    return;
  }
  timer_.expires_after(slot - now);
  timer_.async_wait([self = shared_from_this(), header = request.header,
                     requestorId = std::vector<uint8_t>(request.requestorId.begin(),
                                                        request.requestorId.end()),
                     packet = std::vector<uint8_t>(request.pcccPacket.begin(),
                                                   request.pcccPacket.end())](
                        const asio::error_code& ec) {
    if (!ec && !self->closed_) self->Answer(header, requestorId, packet);
  });
}

void Connection::Answer(const enip::Header& header, std::span<const uint8_t> requestorId,
                        std::span<const uint8_t> packet) {
  server_.AdvanceRack();
  std::vector<uint8_t> reply =
      EncodeExecutePcccReply(header, requestorId,
                             server_.servesAtOnce() ? server_.rack().ServeBetweenScans(packet)
                                                    : server_.rack().Serve(packet));
  WireFaults& faults = server_.faults();
  bool thenClose = false;
  if (faults.corruptNext) {
    const Corruption how = *std::exchange(faults.corruptNext, std::nullopt);
    reply = Corrupt(std::move(reply), how);
    thenClose = how == Corruption::kCut;
  }
  Send(std::move(reply), faults.replyDelay + std::exchange(faults.lateNext, {}), thenClose);
}

void Connection::Send(std::vector<uint8_t> frame, std::chrono::milliseconds delay,
                      bool thenClose) {
  if (delay.count() <= 0) {
    Write(std::move(frame), thenClose);
    return;
  }
  timer_.expires_after(delay);
  timer_.async_wait([self = shared_from_this(), frame = std::move(frame),
                     thenClose](const asio::error_code& ec) mutable {
    if (!ec && !self->closed_) self->Write(std::move(frame), thenClose);
  });
}

void Connection::Write(std::vector<uint8_t> frame, bool thenClose) {
  auto buffer = std::make_shared<std::vector<uint8_t>>(std::move(frame));
  asio::async_write(socket_, asio::buffer(*buffer),
                    [self = shared_from_this(), buffer, thenClose](const asio::error_code& ec,
                                                                   size_t) {
                      if (self->closed_) return;
                      if (ec || thenClose) {
                        self->Close();
                        return;
                      }
                      self->ReadHeader();
                    });
}

}  // namespace vesmer::simserver
