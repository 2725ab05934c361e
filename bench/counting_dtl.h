#pragma once

#include <cstdint>

#include "dtl/dtl_api.h"
#include "support/forwarding_dtl.h"

namespace vesmer::bench {

// The communication library with a count of the frames handed to it: every message the link
// sends passes here on its way to the real library.
class CountingDtl final : public test_support::ForwardingDtl {
 public:
  explicit CountingDtl(dtl::DtlApi& library) : ForwardingDtl(library) {}

  uint64_t frames() const { return frames_; }

  int SendPccc(const uint8_t* destination, uint8_t command, const uint8_t* frame,
               uint32_t frameLength, uint8_t* reply, uint32_t* replyLength, int timeoutMs,
               dtl::CompletionCallback callback, void* context) override {
    ++frames_;
    return ForwardingDtl::SendPccc(destination, command, frame, frameLength, reply, replyLength,
                                   timeoutMs, callback, context);
  }

 private:
  uint64_t frames_ = 0;
};

}  // namespace vesmer::bench
