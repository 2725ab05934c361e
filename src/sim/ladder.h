#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "sim/processor.h"

namespace vesmer::sim {

// Where the ladder program finds its area, the card it serves and which of its two services
// it runs.
struct LadderConfig {
  uint32_t file = 7;
  uint32_t word = 0;
  int slot = 3;              // the card's slot
  bool serveMailbox = true;  // integer-file mailbox: slot word with 1 in its high byte
  bool serveRemote = true;   // remote exchange area: slot word with 0 in its high byte
  // How long a remote request stands before it is carried out: the time the link to a remote
  // rack takes to move it there and back.
  std::chrono::nanoseconds remoteDelay{0};
};

// The ladder logic of the processor, run once per scan. Its area starts at word 0, the slot
// word, whose high byte tells the two uses apart:
//   1: integer-file mailbox (43 words), written as plant ladders are: every scan the card's
//      response block is copied to words +22..+42; a request, the slot word set to the card's
//      slot with 1 in its high byte, is taken once: words +1..+21 go to the card's command
//      block and the slot word is cleared.
//   0: remote exchange area (17 words). Word 1 is the control word: 0xC000 + w copies response
//      words w..w+6 to words 10..16, 0xC700 + w copies words 2..8 to command words w..w+6
//      (w = 0, 7, 14). The request is carried out once: word 9 echoes the control word and
//      word 0 is cleared. Any other control word is left standing, unanswered. With a remote
//      delay, a request is carried out by the first scan at least that long after the scan
//      that first saw it; a new request written over it starts the wait again.
class Ladder {
 public:
  static constexpr size_t kMailboxWords = 43;
  static constexpr size_t kRemoteWords = 17;

  explicit Ladder(LadderConfig config) : config_(config) {}

  // Whether the served areas lie inside a configured integer file of `processor`.
  bool FitsIn(const Processor& processor) const;
  // One scan at `now`, the processor's time.
  void Scan(Processor& processor, std::chrono::nanoseconds now);
  void SetRemoteDelay(std::chrono::nanoseconds delay) { config_.remoteDelay = delay; }

  const LadderConfig& config() const { return config_; }

 private:
  // The remote request waiting out the delay: its slot and control words, and when it was
  // first seen.
  struct Standing {
    uint16_t slotWord;
    uint16_t control;
    std::chrono::nanoseconds since;
  };

  void ServeMailbox(std::span<uint16_t> area, Processor& processor) const;
  // True when the request in `area` has stood for the remote delay.
  bool RemoteDue(std::span<const uint16_t> area, std::chrono::nanoseconds now);
  void ServeRemote(std::span<uint16_t> area, ModuleMailbox& module) const;

  LadderConfig config_;
  std::optional<Standing> standing_;
};

}  // namespace vesmer::sim
