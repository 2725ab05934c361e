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
  settings::ReadStationAddressFile(dtsaPath, state.destination(), &stationFileProblem);
  std::vector<std::string> problems = settingsFile.LoadSettings(state.settings());
  if (adjust) adjust(state.settings());
  if (state.settings().DTSAFILEUSE == 0) {
    settings::BuildAddressFromSettings(state.settings(), state.destination());
  } else if (!stationFileProblem.empty()) {
    problems.push_back(stationFileProblem);
  }
  if (openLink) {
    openLink();
  } else {
    state.OpenLinkSession();
  }
  return problems;
}

void ReopenLink(RunState& state, const std::function<void()>& rebuildDrivers) {
  state.CloseLinkSession();
  if (rebuildDrivers) rebuildDrivers();
  state.OpenLinkSession();
  AddressChanged(state);
}

std::string FirstContact(RunState& state) {
  if (!state.LinkOpen() || state.DestinationDriverFailed()) {
    return kLinkNotOpenMessage;
  }
  return state.card.ReadHandshake().ok() ? "" : kCommunicationFailure;
}

}  // namespace vesmer::module
