#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "dtl/enip_codec.h"
#include "platform/result.h"

namespace vesmer::dtl {

// The device's identity, or why there is none, in words for the operator.
using IdentityQuery = platform::Result<enip::IdentityReply>;

// Asks the device at `host`:`port` who it is (ListIdentity on a connection of its own, so the
// driver's session is left alone); gives up after `bound`.
IdentityQuery QueryIdentity(const std::string& host, uint16_t port,
                            std::chrono::milliseconds bound);

}  // namespace vesmer::dtl
