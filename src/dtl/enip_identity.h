#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "dtl/enip_codec.h"

namespace vesmer::dtl {

struct IdentityQuery {
  std::optional<enip::IdentityReply> identity;
  std::string failure;  // why there is none, in words for the operator
};

// Asks the device at `host`:`port` who it is (ListIdentity on a connection of its own, so the
// driver's session is left alone); gives up after `bound`.
IdentityQuery QueryIdentity(const std::string& host, uint16_t port,
                            std::chrono::milliseconds bound);

}  // namespace vesmer::dtl
