#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "dtl/df1_transport.h"
#include "dtl/library.h"
#include "platform/clock.h"
#include "sim/rack.h"
#include "simserver/df1_rack_port.h"

namespace vesmer::dtl::test {

using simserver::Df1LineFaults;
using simserver::Df1RackPort;
using simserver::Df1RackPortOptions;

using Bytes = std::vector<uint8_t>;

// A completion the test can wait for across the driver's threads.
struct Completion {
  std::mutex mutex;
  std::condition_variable cv;
  int calls = 0;
  int32_t status = -7;

  static void Callback(void* context, int32_t status);
  // Waits for the completion; the limit only keeps a broken driver from hanging the test.
  bool Wait();
};

// Typed reads and writes of N7:5 and N7:6, the words the round trips use.
inline const Bytes kWriteN7{0xAA, 4, 7, 0x89, 0, 5, 0x34, 0x12, 0x78, 0x56};
inline const Bytes kReadN7{0xA2, 4, 7, 0x89, 0, 5};
inline const Bytes kN7Words{0x34, 0x12, 0x78, 0x56};

inline constexpr std::chrono::milliseconds kAckTimeout{250};
inline constexpr int kMessageTimeoutMs = 5000;

// The df1 driver, through the library core, on a pseudo-terminal. Both ends of the line run
// on a manual clock: a wait that nothing can end any more passes at once, however long its
// bound, and one that an answer on its way ends waits for it.
class Df1LineTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Opens the driver on `device`.
  void OpenDriver(const std::string& device, Df1Checksum checksum = Df1Checksum::kCrc,
                  uint8_t source = 0);
  // The virtual processor's port, and the driver on its line.
  void ServeRack(Df1RackPortOptions options = {});

  int Send(const Bytes& frame, uint8_t* reply, uint32_t capacity, Completion& done,
           uint8_t station = 1);
  // Sends and waits; the completion status, or the refusal of the send.
  int32_t Exchange(const Bytes& frame, uint8_t* reply = nullptr, uint32_t capacity = 0,
                   uint8_t station = 1);

  platform::ManualClock clock;
  std::shared_ptr<sim::Rack> rack = std::make_shared<sim::Rack>();
  std::unique_ptr<Df1RackPort> port;
  Df1Transport* driver = nullptr;  // owned by the library
  std::unique_ptr<Library> library;
  uint32_t length = 0;
};

}  // namespace vesmer::dtl::test
