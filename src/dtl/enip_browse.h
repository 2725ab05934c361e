#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dtl/enip_codec.h"
#include "platform/result.h"

namespace vesmer::dtl {

// A device that answered a ListIdentity datagram: where from, and what it told of itself.
struct AnsweringDevice {
  std::string address;  // the sender's IPv4 address
  enip::IdentityReply identity;
};

// The devices in the order they answered, each address once; or why nothing could be asked.
using BrowseResult = platform::Result<std::vector<AnsweringDevice>>;

// Sends one ListIdentity request over UDP to `target`:`port`, a host or a broadcast address,
// and collects the answers. A host's first answer ends the wait; a broadcast waits out
// `bound` for every device of the network. Datagrams that are not a well-formed identity reply
// are passed over.
BrowseResult BrowseIdentities(const std::string& target, uint16_t port, bool broadcast,
                              std::chrono::milliseconds bound);

// An IPv4 interface that can broadcast.
struct BroadcastInterface {
  std::string name;       // eth0, enp3s0, ...
  std::string address;    // the interface's own address
  std::string broadcast;  // where a broadcast on it goes
};

// The address a broadcast on the network of `address` with `netmask` goes to (both IPv4,
// dotted); none when either is not an IPv4 address or the mask leaves no host part.
std::optional<std::string> BroadcastAddressOf(const std::string& address,
                                              const std::string& netmask);

// The interfaces that are up and can broadcast, loopback left out, by name.
std::vector<BroadcastInterface> ListBroadcastInterfaces();

}  // namespace vesmer::dtl
