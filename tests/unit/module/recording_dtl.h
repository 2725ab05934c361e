#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dtl/dtl_api.h"

namespace vesmer::module::testing {

// Passes every call on to a real library and notes the traffic of the module-file variant:
// "R" for a response-block read, "C<code> <start>,<length>" for a command-block write. A
// command write can be refused, as a driver would.
class RecordingDtl : public dtl::DtlApi {
 public:
  explicit RecordingDtl(dtl::DtlApi& inner) : inner_(inner) {}

  std::vector<std::string> traffic;
  // Called with the 0-based number of each command write since `traffic` was last cleared;
  // true refuses that write.
  std::function<bool(int)> refuseCommand = [](int) { return false; };
  bool failStart = false;

  // The command writes of `traffic`, in order.
  std::vector<std::string> Commands() const {
    std::vector<std::string> commands;
    for (const std::string& entry : traffic) {
      if (entry[0] == 'C') commands.push_back(entry);
    }
    return commands;
  }

  int Start() override { return failStart ? dtl::kDtlNotStarted : inner_.Start(); }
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
  void Abandon(void* context) override { inner_.Abandon(context); }
  platform::Status FailureCause(void* context) override { return inner_.FailureCause(context); }

  int SendPccc(const uint8_t* destination, uint8_t command, const uint8_t* frame,
               uint32_t frameLength, uint8_t* reply, uint32_t* replyLength, int timeoutMs,
               dtl::CompletionCallback callback, void* context) override {
    // Module-file frames: function, size, file, type 0xC0, slot, 0, then a write's data.
    if (frameLength >= 6 && frame[3] == 0xC0) {
      if (frame[0] == 0xA2 && frame[2] == 9) traffic.push_back("R");
      if (frame[0] == 0xAA && frame[2] == 8 && frameLength >= 6 + 10) {
        const uint8_t* block = frame + 6;
        auto word = [block](int i) { return block[2 * i] | block[2 * i + 1] << 8; };
        traffic.push_back("C" + std::to_string(word(1)) + " " + std::to_string(word(3)) + "," +
                          std::to_string(word(4)));
        if (refuseCommand(static_cast<int>(Commands().size()) - 1)) return dtl::kDtlTransportRefused;
      }
    }
    return inner_.SendPccc(destination, command, frame, frameLength, reply, replyLength,
                           timeoutMs, callback, context);
  }

 private:
  dtl::DtlApi& inner_;
};

}  // namespace vesmer::module::testing
