#pragma once

#include <functional>
#include <string>
#include <vector>

#include "module/address_change.h"
#include "module/messages.h"
#include "module/run_state.h"
#include "settings/connection_settings.h"
#include "settings/settings_file.h"

namespace vesmer::module {

// Changes the loaded connection settings for one run before the address record is built
// from them (the command-line tool's overrides).
using SettingsAdjustment = std::function<void(settings::ConnectionSettings&)>;

// Opens the link session of the start-up, or waits for an opening already under way.
using LinkOpening = std::function<void()>;

// The start-up of the desktop tool and of the command-line tool: clears the parameters-read
// flag and sets the weight unit factor to 1.0, reads the station-address file at `dtsaPath`,
// loads the connection settings, builds the head of the address record from them unless
// DTSAFILEUSE is set, and opens the link session, whose outcome FirstContact reports. Without
// `openLink`, the session is opened here.
//
// Returns what the operator must hear of the files, each naming the file, the key or line and
// the value: the settings file's problems, and the station-address file's when the address is
// taken from it (a file that is missing is not one of them).
std::vector<std::string> StartUp(RunState& state, const settings::SettingsFile& settingsFile,
                                 const std::string& dtsaPath,
                                 const SettingsAdjustment& adjust = {},
                                 const LinkOpening& openLink = {});

// Closes the link session, lets `rebuildDrivers` put a new driver table in place and opens the
// session again, without a restart; what was read from the card is then read afresh
// (AddressChanged, address_change.h).
void ReopenLink(RunState& state, const std::function<void()>& rebuildDrivers);

// The first contact with the card: one response-block read so that the card's handshake word
// is known. Returns the introduction page's message: kLinkNotOpenMessage (the library did not
// start, or the chosen driver did not open),
// kCommunicationFailure, or empty.
std::string FirstContact(RunState& state);

}  // namespace vesmer::module
