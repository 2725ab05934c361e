// What a device sends back to a ListIdentity request, over UDP from anyone on the network or
// on a connection of its own.
#include <cstdlib>
#include <span>

#include "dtl/enip_codec.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vesmer::dtl;
  const std::span<const uint8_t> frame(data, size);
  const enip::IdentityReply reply = enip::DecodeListIdentityReply(frame);
  if (reply.fault != enip::ReplyFault::kNone) return 0;
  // The name is read from the frame, so it is never longer than the frame.
  Require(reply.productName.size() < size);
  return 0;
}
