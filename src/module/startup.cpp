#include "module/startup.h"

#include "settings/address_builder.h"
#include "settings/station_address_file.h"

namespace vesmer::module {

std::vector<std::string> StartUp(RunState& state, const settings::SettingsFile& settingsFile,
                                 const std::string& dtsaPath, const SettingsAdjustment& adjust,
                                 const LinkOpening& openLink) {
  state.parametersRead = false;
  state.weightUnitFactor = kPoundFactor;
  std::string stationFileProblem;
  settings::ReadStationAddressFile(dtsaPath, state.link.destination, &stationFileProblem);
  std::vector<std::string> problems = settingsFile.LoadSettings(state.link.settings);
  if (adjust) adjust(state.link.settings);
  if (state.link.settings.DTSAFILEUSE == 0) {
    settings::BuildAddressFromSettings(state.link.settings, state.link.destination);
  } else if (!stationFileProblem.empty()) {
    problems.push_back(stationFileProblem);
  }
  if (openLink) {
    openLink();
  } else {
    state.link.session.OpenLinkSession();
  }
  return problems;
}

void ReopenLink(RunState& state, const std::function<void()>& rebuildDrivers) {
  state.link.session.CloseLinkSession();
  if (rebuildDrivers) rebuildDrivers();
  state.link.session.OpenLinkSession();
  AddressChanged(state);
}

std::string FirstContact(RunState& state) {
  if (!state.link.session.IsOpen() || state.link.session.DestinationDriverFailed()) {
    return kLinkNotOpenMessage;
  }
  return state.card.ReadHandshake().ok() ? "" : kCommunicationFailure;
}

}  // namespace vesmer::module
