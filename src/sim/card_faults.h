#pragma once

#include <cstdint>
#include <map>

namespace vesmer::sim {

// Faults a test or the simulator's configuration can inject into the card.
struct CardFaults {
  bool silent = false;                  // takes no command and answers nothing
  bool conversionError = false;         // status 0x0001; the readings stay as they were
  bool converterFailure = false;        // status 0x0002; the readings stay as they were
  bool excitationError = false;         // excitation open: status 0x0200, no current, no signal
  bool nonVolatileLosesSerial = false;  // command 146 stores nothing: the old number reads back
  // Command code -> result code answered, with no data, instead of carrying the command out.
  std::map<uint16_t, int16_t> forcedResults;
  // Command code -> response length answered in place of the data's own; the data sent is cut
  // to it (at most 32 bytes) or carried as it is when the length says more.
  std::map<uint16_t, uint16_t> forcedLengths;
};

}  // namespace vesmer::sim
