#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "sim/ladder.h"
#include "sim/processor.h"

namespace vesmer::sim {

class Card;

struct RackConfig {
  int cardSlot = 3;    // slot of the QM-4410
  int ladderFile = 7;  // integer file the ladder logic serves
  int ladderWord = 0;  // first word of the ladder's area in that file
  std::chrono::microseconds scanPeriod{5000};
  Processor::FileSet integerFiles = Processor::DefaultIntegerFiles();
  bool ladderServesMailbox = true;  // slot word with 1 in its high byte
  bool ladderServesRemote = true;   // slot word with 0 in its high byte
};

// The virtual rack: an SLC processor with its ladder logic and a QM-4410 card. Thread-safe:
// every public call takes the rack's lock.
class Rack {
 public:
  // A long pause does not make the rack catch up scan by scan: past this many scans the rest
  // are skipped.
  static constexpr int kMaxScansPerAdvance = 400;

  // Throws std::invalid_argument for a slot outside 1..30, a non-positive scan period, or a
  // ladder area that does not lie inside a configured integer file.
  explicit Rack(RackConfig config = {});
  ~Rack();

  // Serves one PCCC command packet addressed to the processor: CMD, STS, TNS (2 bytes, little-
  // endian), FNC, then the function's bytes. Returns the reply packet: CMD | 0x40, STS, TNS,
  // [EXT STS when STS is 0xF0], then the reply data. Malformed packets get an error status.
  std::vector<uint8_t> Execute(std::span<const uint8_t> packet);
  // Execute followed by one processor scan, as a real processor serves messages between
  // scans: the next message finds the scan done, however fast it follows. The peers of the
  // program use this.
  std::vector<uint8_t> Serve(std::span<const uint8_t> packet);
  // Execute followed by what a scan moves without taking time: the ladder logic and the card's
  // look at its mailbox. For a processor that serves messages as fast as they come while its
  // scans keep to the clock (AdvanceTo): the weighing and the card's answer delay run on time,
  // however many messages pass meanwhile.
  std::vector<uint8_t> ServeBetweenScans(std::span<const uint8_t> packet);

  // Runs the processor scans that fall due up to `now`, measured from any fixed epoch. The
  // first call only sets the epoch.
  void AdvanceTo(std::chrono::nanoseconds now);

  // Runs `count` scans at once, whatever the time.
  void RunScans(int count);

  // Runs `before` under the rack's lock, with the card, before every scan: for a load that
  // moves by itself, which then costs nothing while no one talks to the rack.
  void SetBeforeScan(std::function<void(Card&)> before);

  // Runs `fn` with the card under the rack's lock, for load changes and fault injection.
  template <typename Fn>
  auto WithCard(Fn&& fn) {
    std::lock_guard guard(mutex_);
    return fn(*card_);
  }
  template <typename Fn>
  auto WithProcessor(Fn&& fn) {
    std::lock_guard guard(mutex_);
    return fn(*processor_);
  }

  const RackConfig& config() const { return config_; }

 private:
  void RunScan();

  RackConfig config_;
  std::mutex mutex_;
  std::unique_ptr<Card> card_;
  std::unique_ptr<Processor> processor_;
  Ladder ladder_;
  std::function<void(Card&)> beforeScan_;
  std::chrono::nanoseconds lastScan_{};
  bool started_ = false;
};

}  // namespace vesmer::sim
