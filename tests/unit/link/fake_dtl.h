#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "dtl/dtl_api.h"

namespace vesmer::link::testing {

// A communication library double: records every call and answers messages from a script.
class FakeDtl : public dtl::DtlApi {
 public:
  enum class Answer { kComplete, kRefuse, kNever };
  struct Reply {
    Answer answer = Answer::kComplete;
    std::vector<uint8_t> data;  // copied into the reply buffer
    int32_t status = dtl::kCompletionOk;
  };
  static Reply Refused() { return Reply{Answer::kRefuse, {}, dtl::kCompletionOk}; }
  static Reply Never() { return Reply{Answer::kNever, {}, dtl::kCompletionOk}; }
  static Reply Data(std::vector<uint8_t> data) {
    return Reply{Answer::kComplete, std::move(data), dtl::kCompletionOk};
  }
  using Responder = std::function<Reply(const std::vector<uint8_t>& frame)>;

  std::vector<std::string> calls;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<std::string> driverNames{"first", "second", "third"};
  std::map<std::string, int> failures;  // call label -> error code
  Responder responder = [](const std::vector<uint8_t>&) { return Reply{}; };

  int Fail(const std::string& label) {
    const auto it = failures.find(label);
    return it == failures.end() ? 0 : it->second;
  }

  int Start() override {
    calls.push_back("start");
    return Fail("start");
  }
  int EnumerateDrivers(uint8_t* table, int32_t* count, int timeoutMs) override {
    calls.push_back("enumerate " + std::to_string(timeoutMs));
    if (const int r = Fail("enumerate")) return r;
    for (size_t i = 0; i < driverNames.size(); ++i) {
      std::strcpy(reinterpret_cast<char*>(table + i * dtl::kDriverEntrySize +
                                          dtl::kDriverNameOffset),
                  driverNames[i].c_str());
    }
    *count = static_cast<int32_t>(driverNames.size());
    return 0;
  }
  int OpenDriver(int32_t index, const char* name, int) override {
    calls.push_back("open " + std::to_string(index) + " " + name);
    return Fail("open " + std::to_string(index));
  }
  int CloseDriver(int32_t index, int) override {
    calls.push_back("close " + std::to_string(index));
    return 0;
  }
  int Stop(int32_t reason) override {
    calls.push_back("stop " + std::to_string(reason));
    return 0;
  }
  int SendPccc(const uint8_t* destination, uint8_t command, const uint8_t* frame,
               uint32_t frameLength, uint8_t* reply, uint32_t* replyLength, int,
               dtl::CompletionCallback callback, void* context) override {
    lastDestination.assign(destination, destination + dtl::kDestinationRecordSize);
    lastCommand = command;
    std::vector<uint8_t> bytes(frame, frame + frameLength);
    frames.push_back(bytes);
    const Reply r = responder(bytes);
    if (r.answer == Answer::kRefuse) return dtl::kDtlTransportRefused;
    if (r.answer == Answer::kNever) {
      pending = [=] { callback(context, r.status); };
      return 0;
    }
    if (reply && !r.data.empty()) {
      std::memcpy(reply, r.data.data(), std::min<size_t>(r.data.size(), *replyLength));
    }
    *replyLength = static_cast<uint32_t>(r.data.size());
    callback(context, r.status);
    return 0;
  }
  void Abandon(void*) override { ++abandoned; }
  // With `completeWhenDriven`, driving completes the message answered kNever.
  bool Drive(void*, std::chrono::milliseconds) override {
    if (!completeWhenDriven || !pending) return false;
    ++driven;
    std::exchange(pending, {})();
    return true;
  }
  platform::Status FailureCause(void*) override { return told; }
  std::string StationKey(const uint8_t*) override { return stationKey; }

  std::vector<uint8_t> lastDestination;
  uint8_t lastCommand = 0;
  std::function<void()> pending;  // the completion of a message answered kNever
  int abandoned = 0;
  bool completeWhenDriven = false;
  int driven = 0;
  platform::Status told;  // what the library tells of a failure; success: it tells nothing
  std::string stationKey;  // empty: a station no other program reaches
};

}  // namespace vesmer::link::testing
