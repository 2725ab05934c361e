#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "sim/card_command.h"
#include "sim/card_handshake.h"
#include "sim/card_state.h"
#include "sim/module_mailbox.h"

namespace vesmer::sim {

// The QM-4410 weigh-scale card: its mailbox, the full command set, the weighing model with
// the scale in front of it, and the faults injected into it.
class Card {
 public:
  static constexpr int kDefaultAnswerDelay = 1;

  // A card calibrated on the default scale, with the default set-up also saved.
  Card();

  ModuleMailbox& mailbox() { return mailbox_; }

  // One processor scan: a conversion, then the mailbox.
  void Scan(std::chrono::microseconds elapsed);
  // A look at the mailbox between scans, taking no time: a new command is taken, and an answer
  // whose scans have all passed is published.
  void LookAtMailbox() { ServiceMailbox(false); }

  CardState& state() { return state_; }
  PhysicalScale& scale() { return state_.scale; }
  CardFaults& faults() { return state_.faults; }
  ParameterImage& image() { return state_.image; }
  ParameterImage& savedImage() { return state_.saved; }
  FactoryState& factory() { return state_.factory; }
  const WeightRecord& weight() const { return state_.weighing.record(); }

  // Scans from taking a command to publishing its answer; 0 answers within the same scan.
  void SetAnswerDelay(int scans) { answerDelay_ = scans; }

  // Replaces the card's own handling of `code`; RestoreHandler puts it back.
  void SetHandler(uint16_t code, CommandHandler handler);
  void RestoreHandler(uint16_t code);

  uint64_t commandsTaken() const { return taken_; }

 private:
  struct Pending {
    uint16_t handshake = 0;
    uint16_t code = 0;
    CardAnswer answer;
    int scansLeft = 0;
  };

  // `scanned`: a scan's time has passed, which counts towards the answer delay.
  void ServiceMailbox(bool scanned);
  CardAnswer Run(const CardCommand& command);
  void Publish(const Pending& pending);

  ModuleMailbox mailbox_;
  CardState state_;
  CardHandshake handshake_;
  CommandTable commands_;
  std::optional<Pending> pending_;
  int answerDelay_ = kDefaultAnswerDelay;
  uint64_t taken_ = 0;
};

}  // namespace vesmer::sim
