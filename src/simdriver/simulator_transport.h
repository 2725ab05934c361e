#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "dtl/transport.h"
#include "platform/clock.h"
#include "sim/rack.h"

namespace vesmer::simdriver {

// Faults of the in-process driver itself; card faults live in the rack's card.
struct SimulatorFaults {
  bool refuseSends = false;    // Submit refuses every message
  bool neverComplete = false;  // messages are accepted and never answered
  bool completeLate = false;   // each reply is held back until the next message is submitted
  size_t truncateReplyBy = 0;  // replies lose this many bytes at the end
};

// The built-in driver: the virtual rack in this process, on `clock`. The station byte is not
// used; there is one processor.
class SimulatorTransport final : public dtl::Transport {
 public:
  enum class Delivery { kDriverThread, kInline };

  static constexpr const char* kDefaultName = "simulator";

  SimulatorTransport(std::shared_ptr<sim::Rack> rack, platform::Clock& clock,
                     Delivery delivery = Delivery::kDriverThread, std::string name = kDefaultName);
  ~SimulatorTransport() override;

  std::string Name() const override { return name_; }
  platform::Status Open() override;
  void Close() override;
  int Submit(uint8_t station, std::vector<uint8_t> packet, int timeoutMs,
             dtl::DeliverReply deliver) override;

  void SetFaults(const SimulatorFaults& faults);
  uint64_t MessagesSubmitted() const;
  sim::Rack& rack() { return *rack_; }

 private:
  struct Job {
    std::vector<uint8_t> packet;
    dtl::DeliverReply deliver;
  };

  void Serve(Job job);
  void WorkerLoop();

  std::shared_ptr<sim::Rack> rack_;
  platform::Clock& clock_;
  Delivery delivery_;
  std::string name_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::optional<std::pair<dtl::TransportReply, dtl::DeliverReply>> heldBack_;
  SimulatorFaults faults_;
  uint64_t submitted_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace vesmer::simdriver
