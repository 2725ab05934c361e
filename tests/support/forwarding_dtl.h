/*
 * Wraps one dtl::DtlApi behind the same interface: arguments go in unchanged and results come back
 * unchanged, with no state kept between calls, so any call order the wrapped library needs still
 * falls to the caller.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "dtl/dtl_api.h"

namespace vesmer::test_support {

// A communication library double that passes every call on to a real library; doubles that
// watch or refuse some calls override those and call the base for the rest.
class ForwardingDtl : public dtl::DtlApi {
 public:
  // Only a reference is kept, so `inner` must outlive this object.
  explicit ForwardingDtl(dtl::DtlApi& inner) : inner_(inner) {}

  int Start() override { return inner_.Start(); }
  int EnumerateDrivers(uint8_t* table, int32_t* count, int timeoutMs) override {
    return inner_.EnumerateDrivers(table, count, timeoutMs);
  }
  int OpenDriver(int32_t index, const char* name, int timeoutMs) override {
    return inner_.OpenDriver(index, name, timeoutMs);
  }
  int CloseDriver(int32_t index, int timeoutMs) override {
    return inner_.CloseDriver(index, timeoutMs);
  }
  int Stop(int32_t reason) override { return inner_.Stop(reason); }
  // The callback and context reach the inner library as given, so a completion bypasses this
  // object; a double that swaps in its own context must translate it in Abandon, Drive and
  // FailureCause too.
  int SendPccc(const uint8_t* destination, uint8_t command, const uint8_t* frame,
               uint32_t frameLength, uint8_t* reply, uint32_t* replyLength, int timeoutMs,
               dtl::CompletionCallback callback, void* context) override {
    return inner_.SendPccc(destination, command, frame, frameLength, reply, replyLength, timeoutMs,
                           callback, context);
  }
  void Abandon(void* context) override { inner_.Abandon(context); }
  bool Drive(void* context, std::chrono::milliseconds slice) override {
    return inner_.Drive(context, slice);
  }
  platform::Status FailureCause(void* context) override { return inner_.FailureCause(context); }
  std::string StationKey(const uint8_t* destination) override {
    return inner_.StationKey(destination);
  }

 private:
  // Calls the inner library makes on itself never reach a derived double's overrides.
  dtl::DtlApi& inner_;
};

}  // namespace vesmer::test_support
