#pragma once

#include <cstdint>

#include "dtl/dtl_api.h"

namespace vesmer::bench {

// The communication library with a count of the frames handed to it: every message the link
// sends passes here on its way to the real library.
class CountingDtl final : public dtl::DtlApi {
 public:
  explicit CountingDtl(dtl::DtlApi& library) : library_(library) {}

  uint64_t frames() const { return frames_; }

  int Start() override { return library_.Start(); }
  int EnumerateDrivers(uint8_t* table, int32_t* count, int timeoutMs) override {
    return library_.EnumerateDrivers(table, count, timeoutMs);
  }
  int OpenDriver(int32_t index, const char* name, int timeoutMs) override {
    return library_.OpenDriver(index, name, timeoutMs);
  }
  int CloseDriver(int32_t index, int timeoutMs) override {
    return library_.CloseDriver(index, timeoutMs);
  }
  int Stop(int32_t reason) override { return library_.Stop(reason); }
  int SendPccc(const uint8_t* destination, uint8_t command, const uint8_t* frame,
               uint32_t frameLength, uint8_t* reply, uint32_t* replyLength, int timeoutMs,
               dtl::CompletionCallback callback, void* context) override {
    ++frames_;
    return library_.SendPccc(destination, command, frame, frameLength, reply, replyLength,
                             timeoutMs, callback, context);
  }
  void Abandon(void* context) override { library_.Abandon(context); }
  bool Drive(void* context, std::chrono::milliseconds slice) override {
    return library_.Drive(context, slice);
  }
  platform::Status FailureCause(void* context) override {
    return library_.FailureCause(context);
  }

 private:
  dtl::DtlApi& library_;
  uint64_t frames_ = 0;
};

}  // namespace vesmer::bench
