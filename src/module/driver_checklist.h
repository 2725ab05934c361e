#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dtl/library.h"
#include "module/run_state.h"
#include "platform/clock.h"
#include "platform/message.h"
#include "settings/connection_settings.h"
#include "settings/ini_sections.h"

namespace vesmer::module {

// One check of the way to the card: which, whether it passed, and what was found or why not.
struct CheckLine {
  std::string check;  // "driver", "session", "identity", "response block", "version", ...
  bool ok = false;
  platform::Message message;
  std::string text() const { return message.English(); }
};

struct DriverChecks {
  std::vector<CheckLine> lines;
  bool cardAnswered = false;        // in the configured slot
  std::optional<int> foundSlot;     // where the search found it instead
};

inline constexpr const char* kSearchCheck = "search";

// Hears each line as soon as it is known, with the checks so far, so that a window can show
// them as they go.
using CheckListener = std::function<void(const CheckLine&, const DriverChecks& soFar)>;

// Checks the way to the card as the link stands: the driver the destination names opens (or
// why each driver did not), for an EtherNet/IP driver its session and the processor's identity,
// the card in the configured slot over module-file frames, with `searchSlots` the slots 1 to 30
// when it does not answer there, and the integer-file area when the settings use one. The
// connection settings and the run's read flags are left as they were.
DriverChecks CheckDriver(RunState& state, dtl::Library& library, bool searchSlots,
                         const CheckListener& listener = {});

// The same checks for one drivers.ini section that is not in use, on a library of its own that
// lives for the checks only, reaching the card at the station, slot and frames of `settings`.
DriverChecks CheckDriverSection(const settings::IniSection& section,
                                const settings::ConnectionSettings& settings,
                                platform::Clock& clock, const CheckListener& listener = {});

}  // namespace vesmer::module
