#include "drivers/driver_setup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "dtl/df1_transport.h"
#include "dtl/ethernet_transport.h"
#include "dtl/unusable_transport.h"
#include "platform/text.h"
#include "settings/config_location.h"

namespace vesmer::drivers {
namespace {

// Builds a driver on `clock` from its section; none, with the reason in `error`, when the
// section does not describe a usable one.
using TransportMaker = std::unique_ptr<dtl::Transport> (*)(const settings::IniSection&,
                                                           platform::Clock& clock,
                                                           std::string& error);

// Checks a section's values without making anything; false with the reason in `error`.
using SectionCheck = bool (*)(const settings::IniSection&, std::string& error);

struct TransportType {
  std::string_view name;
  TransportMaker make;
  SectionCheck check;
};

std::unique_ptr<dtl::Transport> MakeEthernet(const settings::IniSection& section,
                                             platform::Clock& clock, std::string& error) {
  std::optional<dtl::EthernetSettings> ethernet =
      dtl::ParseEthernetSettings(section.name, section.keys, error);
  if (!ethernet) return nullptr;
  return std::make_unique<dtl::EthernetTransport>(std::move(*ethernet), clock);
}

std::unique_ptr<dtl::Transport> MakeDf1(const settings::IniSection& section, platform::Clock& clock,
                                        std::string& error) {
  std::optional<dtl::Df1Settings> df1 = dtl::ParseDf1Settings(section.name, section.keys, error);
  if (!df1) return nullptr;
  return std::make_unique<dtl::Df1Transport>(std::move(*df1), clock);
}

bool CheckEthernet(const settings::IniSection& section, std::string& error) {
  return dtl::ParseEthernetSettings(section.name, section.keys, error).has_value();
}

bool CheckDf1(const settings::IniSection& section, std::string& error) {
  return dtl::ParseDf1Settings(section.name, section.keys, error).has_value();
}

// The driver types this build can make, by the value of their section's type key.
constexpr std::array<TransportType, 2> kTransportTypes{{
    {kEthernetType, &MakeEthernet, &CheckEthernet},
    {kDf1Type, &MakeDf1, &CheckDf1},
}};

std::optional<std::string> TypeOf(const settings::IniSection& section) {
  for (const auto& [key, value] : section.keys) {
    if (platform::SameTextIgnoringCase(key, kDriverTypeKey)) return value;
  }
  return std::nullopt;
}

const TransportType* FindType(std::string_view name) {
  for (const TransportType& type : kTransportTypes) {
    if (platform::SameTextIgnoringCase(type.name, name)) return &type;
  }
  return nullptr;
}

std::string TypeNames() {
  std::string names;
  for (size_t i = 0; i < kTransportTypes.size(); ++i) {
    names += (i == 0                            ? ""
              : i + 1 == kTransportTypes.size() ? " or "
                                                : ", ") +
             std::string(kTransportTypes[i].name);
  }
  return names;
}

// The section's driver type; none, with the reason in `error`, when it names no known one.
const TransportType* TypeFor(const settings::IniSection& section, std::string& error) {
  const std::optional<std::string> type = TypeOf(section);
  if (!type) {
    error = "no type= given";
    return nullptr;
  }
  const TransportType* known = FindType(*type);
  if (!known) error = "type=" + *type + " is not " + TypeNames();
  return known;
}

// The section's driver, or one that never opens and says why.
std::unique_ptr<dtl::Transport> MakeTransport(const settings::IniSection& section,
                                              platform::Clock& clock) {
  std::string error;
  std::unique_ptr<dtl::Transport> transport;
  if (const TransportType* type = TypeFor(section, error)) {
    transport = type->make(section, clock, error);
  }
  if (transport) return transport;
  return std::make_unique<dtl::UnusableTransport>(section.name, error);
}

std::vector<std::unique_ptr<dtl::Transport>> MakeTransports(const DriversConfig& config,
                                                            platform::Clock& clock) {
  std::vector<std::unique_ptr<dtl::Transport>> transports;
  if (!config.problem.empty()) {
    transports.push_back(
        std::make_unique<dtl::UnusableTransport>(kDriversFileDriverName, config.problem));
    return transports;
  }
  for (const settings::IniSection& section : config.sections) {
    transports.push_back(MakeTransport(section, clock));
  }
  return transports;
}

// Puts the built-in driver last in `transports`, or keeps it out while the file has a problem.
void PlaceBuiltIn(DriverSetup& setup, const DriversConfig& config,
                  std::vector<std::unique_ptr<dtl::Transport>>& transports,
                  std::unique_ptr<dtl::Transport> builtIn) {
  if (!builtIn) return;
  if (config.problem.empty()) {
    transports.push_back(std::move(builtIn));
  } else {
    setup.parked = std::move(builtIn);
  }
}

}  // namespace

std::string SectionProblem(const settings::IniSection& section) {
  std::string error;
  const TransportType* type = TypeFor(section, error);
  if (type && type->check(section, error)) return {};
  return error;
}

DriverSetup SetUpDriversFrom(const DriversConfig& config, platform::Clock& clock,
                         std::unique_ptr<dtl::Transport> builtIn) {
  DriverSetup setup;
  setup.clock = &clock;
  setup.builtIn = builtIn.get();
  std::vector<std::unique_ptr<dtl::Transport>> transports = MakeTransports(config, clock);
  PlaceBuiltIn(setup, config, transports, std::move(builtIn));
  setup.library = std::make_unique<dtl::Library>(std::move(transports), clock);
  return setup;
}

DriverSetup SetUpDrivers(const std::vector<settings::IniSection>& sections, platform::Clock& clock,
                         std::unique_ptr<dtl::Transport> builtIn) {
  return SetUpDriversFrom(DriversConfig{sections, {}}, clock, std::move(builtIn));
}

int RebuildDrivers(DriverSetup& setup, const DriversConfig& config) {
  std::vector<std::unique_ptr<dtl::Transport>> old;
  if (const int r = setup.library->SwapDrivers(old); r != dtl::kDtlOk) return r;
  std::unique_ptr<dtl::Transport> builtIn = std::move(setup.parked);
  for (std::unique_ptr<dtl::Transport>& transport : old) {
    if (transport.get() == setup.builtIn) builtIn = std::move(transport);
  }
  std::vector<std::unique_ptr<dtl::Transport>> transports = MakeTransports(config, *setup.clock);
  PlaceBuiltIn(setup, config, transports, std::move(builtIn));
  return setup.library->SwapDrivers(transports);
}

std::vector<std::string> DriverOpenFailures(const dtl::Library& library) {
  std::vector<std::string> lines;
  for (const dtl::DriverFailure& failure : library.OpenFailures()) {
    lines.push_back(failure.driver + ": " + failure.reason);
  }
  return lines;
}

DriverSetup SetUpConfiguredDrivers(platform::Clock& clock,
                                   std::unique_ptr<dtl::Transport> builtIn) {
  return SetUpDriversFrom(ReadDriversConfig(settings::DriversFilePath()), clock, std::move(builtIn));
}

}  // namespace vesmer::drivers
