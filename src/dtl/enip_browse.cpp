#include "dtl/enip_browse.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <functional>

namespace vesmer::dtl {
namespace {

// The largest identity reply: the header, the item and a product name of 255 characters.
constexpr size_t kLargestReply = 600;

std::string AddressText(const sockaddr* address) {
  const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
  return asio::ip::address_v4(ntohl(v4->sin_addr.s_addr)).to_string();
}

}  // namespace

BrowseResult BrowseIdentities(const std::string& target, uint16_t port, bool broadcast,
                              std::chrono::milliseconds bound) {
  asio::io_context io;
  asio::ip::udp::socket socket(io);
  asio::ip::udp::resolver resolver(io);
  std::vector<AnsweringDevice> devices;
  const std::string where = target + " port " + std::to_string(port);
  std::array<uint8_t, kLargestReply> datagram{};
  asio::ip::udp::endpoint sender;
  const std::vector<uint8_t> request = enip::EncodeListIdentity();

  std::function<void()> receive = [&] {
    socket.async_receive_from(
        asio::buffer(datagram), sender, [&](const asio::error_code& ec, size_t length) {
          if (ec) return;
          const std::span<const uint8_t> frame(datagram.data(), length);
          const std::optional<enip::Header> header = enip::ParseHeader(frame);
          if (header && header->length + enip::kHeaderSize == length) {
            enip::IdentityReply reply = enip::DecodeListIdentityReply(frame);
            const std::string from = sender.address().to_string();
            const bool known = std::ranges::any_of(
                devices, [&](const AnsweringDevice& d) { return d.address == from; });
            if (reply.fault == enip::ReplyFault::kNone && !known) {
              devices.push_back({from, std::move(reply)});
              if (!broadcast) return io.stop();
            }
          }
          receive();
        });
  };

  asio::error_code ec;
  const auto endpoints = resolver.resolve(asio::ip::udp::v4(), target, std::to_string(port), ec);
  if (ec || endpoints.empty()) {
    return platform::Status(platform::Layer::kConnection, 0,
                            "cannot resolve " + target + ": " + ec.message());
  }
  const asio::ip::udp::endpoint to = *endpoints.begin();
  socket.open(asio::ip::udp::v4(), ec);
  if (!ec && broadcast) socket.set_option(asio::socket_base::broadcast(true), ec);
  if (!ec) socket.send_to(asio::buffer(request), to, 0, ec);
  if (ec) {
    return platform::Status(platform::Layer::kConnection, 0,
                            "cannot send to " + where + ": " + ec.message());
  }
  receive();
  io.run_for(bound);
  return devices;
}

std::optional<std::string> BroadcastAddressOf(const std::string& address,
                                              const std::string& netmask) {
  asio::error_code ec, maskEc;
  const asio::ip::address_v4 host = asio::ip::make_address_v4(address, ec);
  const asio::ip::address_v4 mask = asio::ip::make_address_v4(netmask, maskEc);
  if (ec || maskEc || mask.to_uint() == 0xFFFFFFFFu) return std::nullopt;
  return asio::ip::address_v4(host.to_uint() | ~mask.to_uint()).to_string();
}

std::vector<BroadcastInterface> ListBroadcastInterfaces() {
  std::vector<BroadcastInterface> interfaces;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return interfaces;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !entry->ifa_netmask) continue;
    const unsigned flags = entry->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_BROADCAST) || (flags & IFF_LOOPBACK)) continue;
    const std::string address = AddressText(entry->ifa_addr);
    const std::optional<std::string> broadcast =
        BroadcastAddressOf(address, AddressText(entry->ifa_netmask));
    if (broadcast) interfaces.push_back({entry->ifa_name, address, *broadcast});
  }
  ::freeifaddrs(list);
  std::ranges::sort(interfaces, {}, &BroadcastInterface::name);
  return interfaces;
}

}  // namespace vesmer::dtl
