#include "dtl/enip_identity.h"

#include <array>
#include <asio.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace vesmer::dtl {

IdentityQuery QueryIdentity(const std::string& host, uint16_t port,
                            std::chrono::milliseconds bound) {
  asio::io_context io;
  asio::ip::tcp::resolver resolver(io);
  asio::ip::tcp::socket socket(io);
  const std::vector<uint8_t> request = enip::EncodeListIdentity();
  std::array<uint8_t, enip::kHeaderSize> header{};
  std::vector<uint8_t> frame;
  std::optional<enip::IdentityReply> identity;
  std::string failure;
  const std::string where = host + " port " + std::to_string(port);

  const auto fail = [&](const std::string& why) { failure = why; };
  const auto readBody = [&](const asio::error_code& ec, size_t) {
    if (ec) return fail("the identity request to " + where + " ended: " + ec.message());
    const size_t length = enip::ParseHeader(header)->length;
    if (length > enip::kMaxDataLength) return fail("the identity reply is too long");
    frame.assign(header.begin(), header.end());
    frame.resize(enip::kHeaderSize + length);
    asio::async_read(socket, asio::buffer(frame.data() + enip::kHeaderSize, length),
                     [&](const asio::error_code& ec, size_t) {
                       if (ec) return fail("the identity reply was cut short: " + ec.message());
                       enip::IdentityReply reply = enip::DecodeListIdentityReply(frame);
                       if (reply.fault != enip::ReplyFault::kNone) {
                         return fail("the identity reply of " + where + " is malformed");
                       }
                       identity = std::move(reply);
                     });
  };
  resolver.async_resolve(
      host, std::to_string(port), [&](const asio::error_code& ec, const auto& endpoints) {
        if (ec) return fail("cannot resolve " + host + ": " + ec.message());
        asio::async_connect(socket, endpoints, [&](const asio::error_code& ec, const auto&) {
          if (ec) return fail("cannot connect to " + where + ": " + ec.message());
          asio::async_write(socket, asio::buffer(request), [&](const asio::error_code& ec, size_t) {
            if (ec) return fail("cannot send to " + where + ": " + ec.message());
            asio::async_read(socket, asio::buffer(header), readBody);
          });
        });
      });
  io.run_for(bound);
  if (identity) return std::move(*identity);
  if (failure.empty()) {
    failure =
        "no identity reply from " + where + " within " + std::to_string(bound.count()) + " ms";
  }
  return platform::Status(platform::Layer::kConnection, 0, failure);
}

}  // namespace vesmer::dtl
