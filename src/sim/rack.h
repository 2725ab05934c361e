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
#include "sim/status.h"

namespace vesmer::sim {

class Card;

struct RackConfig {
  int cardSlot = 3;    // slot of the first QM-4410, the card the integer-file mailbox serves
  int ladderFile = 7;  // integer file the ladder logic serves
  int ladderWord = 0;  // first word of the ladder's area in that file
  std::chrono::microseconds scanPeriod{5000};
  Processor::FileSet integerFiles = Processor::DefaultIntegerFiles();
  bool ladderServesMailbox = true;  // slot word with 1 in its high byte
  bool ladderServesRemote = true;   // slot word with 0 in its high byte
  // How long the ladder takes to carry out each remote request (a remote rack's link).
  std::chrono::microseconds remoteLadderDelay{0};
  // Further QM-4410 cards, each in a slot of its own, with its own parameter image, serial
  // number, load and faults: module-file and remote frames reach them by their slot.
  std::vector<int> moreCardSlots = {};
  // Every card's scale reads this much too much at its sensors' full capacity, growing with
  // the square of the load, and its sensors put out these percentages more than their loads
  // (from the first sensor on).
  double linearityLb = 0.0;
  std::vector<double> cornerPercent = {};
};

// Refused for a slot outside 1..30, two cards in one slot, a non-positive scan period, or a
// ladder area that does not lie inside a configured integer file.
Status CheckRackConfig(const RackConfig& config);

// The virtual rack: an SLC processor with its ladder logic and one or more QM-4410 cards.
// Thread-safe: every public call takes the rack's lock.
class Rack {
 public:
  // A long pause does not make the rack catch up scan by scan: past this many scans the rest
  // are skipped.
  static constexpr int kMaxScansPerAdvance = 400;

  // Only from a configuration CheckRackConfig takes: any other stops the program with its
  // reason, as a rack that cannot work would only mislead the tests that trust it.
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

  void SetRemoteLadderDelay(std::chrono::microseconds delay);

  // Runs `before` under the rack's lock, with each card and its slot, before every scan: for a
  // load that moves by itself, which then costs nothing while no one talks to the rack.
  void SetBeforeScan(std::function<void(int slot, Card&)> before);

  // The slots that hold a card, the first card's first.
  std::vector<int> CardSlots() const;
  bool HoldsCard(int slot) const;

  // Runs `fn` with the first card under the rack's lock, for load changes and fault injection.
  template <typename Fn>
  auto WithCard(Fn&& fn) {
    std::lock_guard guard(mutex_);
    return fn(*cards_.front().card);
  }
  // The same with the card in `slot`, which must hold one (HoldsCard): any other stops the
  // program with its reason.
  template <typename Fn>
  auto WithCardIn(int slot, Fn&& fn) {
    std::lock_guard guard(mutex_);
    return fn(CardIn(slot));
  }
  template <typename Fn>
  auto WithProcessor(Fn&& fn) {
    std::lock_guard guard(mutex_);
    return fn(*processor_);
  }

  const RackConfig& config() const { return config_; }

 private:
  struct Slotted {
    int slot;
    std::unique_ptr<Card> card;
  };

  void RunScan();
  Card& CardIn(int slot);

  RackConfig config_;
  mutable std::mutex mutex_;
  std::vector<Slotted> cards_;
  std::unique_ptr<Processor> processor_;
  Ladder ladder_;
  std::function<void(int slot, Card&)> beforeScan_;
  std::chrono::nanoseconds lastScan_{};
  bool started_ = false;
};

}  // namespace vesmer::sim
