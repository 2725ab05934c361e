/*
 * Turns the sections of drivers.ini into the communication library's driver table. A section's
 * type key picks an entry of a fixed type table, whose maker parses the section and builds the
 * driver; when any step fails, a driver that carries the reason takes the place. The first setup
 * and a later rebuild share these steps and end with placing the built-in driver, so both give the
 * same table for the same configuration. A rebuild empties the library's table first, to get the
 * built-in driver back, and then puts in the new one.
 */
#include "drivers/driver_setup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "dtl/df1_transport.h"
#include "dtl/ethernet_transport.h"
#include "dtl/failure_cause.h"
#include "dtl/unusable_transport.h"
#include "platform/result.h"
#include "platform/text.h"

namespace vesmer::drivers {
namespace {

// Builds a driver on `clock` from its section; refused, with the reason, when the section does
// not describe a usable one.
using TransportMaker = platform::Result<std::unique_ptr<dtl::Transport>> (*)(
    const settings::IniSection&, platform::Clock& clock);

// Checks a section's values without making anything.
using SectionCheck = platform::Status (*)(const settings::IniSection&);

// One row for each driver type. A new type needs a maker and a check that parse the section in the
// same way, or SectionProblem would disagree with what the library gets.
struct TransportType {
  std::string_view name;
  TransportMaker make;
  SectionCheck check;
};

// The parser's refusal is passed on unchanged; its text becomes the reason of the driver that
// stands in for this one.
platform::Result<std::unique_ptr<dtl::Transport>> MakeEthernet(const settings::IniSection& section,
                                                               platform::Clock& clock) {
  platform::Result<dtl::EthernetSettings> ethernet =
      dtl::ParseEthernetSettings(section.name, section.keys);
  if (!ethernet.ok()) return ethernet.status();
  return std::unique_ptr<dtl::Transport>(
      std::make_unique<dtl::EthernetTransport>(std::move(ethernet).value(), clock));
}

platform::Result<std::unique_ptr<dtl::Transport>> MakeDf1(const settings::IniSection& section,
                                                          platform::Clock& clock) {
  platform::Result<dtl::Df1Settings> df1 = dtl::ParseDf1Settings(section.name, section.keys);
  if (!df1.ok()) return df1.status();
  return std::unique_ptr<dtl::Transport>(
      std::make_unique<dtl::Df1Transport>(std::move(df1).value(), clock));
}

// Runs the same parser as MakeEthernet and drops the settings, so no driver is built and no clock
// is needed.
platform::Status CheckEthernet(const settings::IniSection& section) {
  return dtl::ParseEthernetSettings(section.name, section.keys).status();
}

platform::Status CheckDf1(const settings::IniSection& section) {
  return dtl::ParseDf1Settings(section.name, section.keys).status();
}

// The driver types this build can make, by the value of their section's type key.
constexpr std::array<TransportType, 2> kTransportTypes{{
    {kEthernetType, &MakeEthernet, &CheckEthernet},
    {kDf1Type, &MakeDf1, &CheckDf1},
}};

// The key matches in upper or lower case, and the first match wins when a section holds several.
std::optional<std::string> TypeOf(const settings::IniSection& section) {
  for (const auto& [key, value] : section.keys) {
    if (platform::SameTextIgnoringCase(key, kDriverTypeKey)) return value;
  }
  return std::nullopt;
}

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// release it. Null means an unknown name.
const TransportType* FindType(std::string_view name) {
  for (const TransportType& type : kTransportTypes) {
    if (platform::SameTextIgnoringCase(type.name, name)) return &type;
  }
  return nullptr;
}

// Joins the names for an error text: two give "ethernet or df1", and three would give the form "a,
// b or c".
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

// The section's driver type, when it names a known one.
platform::Result<const TransportType*> TypeFor(const settings::IniSection& section) {
  const std::optional<std::string> type = TypeOf(section);
  // A missing key and an unknown value get separate texts, and the second lists the names that
  // would have been accepted.
  if (!type) return platform::Status(platform::Layer::kSettings, 0, "no type= given");
  if (const TransportType* known = FindType(*type)) return known;
  return platform::Status(platform::Layer::kSettings, 0,
                          "type=" + *type + " is not " + TypeNames());
}

// The section's driver, or one that never opens and says why.
std::unique_ptr<dtl::Transport> MakeTransport(const settings::IniSection& section,
                                              platform::Clock& clock) {
  const platform::Result<const TransportType*> type = TypeFor(section);
  if (!type.ok()) {
    return std::make_unique<dtl::UnusableTransport>(section.name, type.status().text());
  }
  // Reached only with a known type, so a failure here comes from the section's other values.
  // Either way the caller gets exactly one driver, which keeps the table in step with the
  // sections.
  platform::Result<std::unique_ptr<dtl::Transport>> transport = type.value()->make(section, clock);
  if (transport.ok()) return std::move(transport).value();
  return std::make_unique<dtl::UnusableTransport>(section.name, transport.status().text());
}

std::vector<std::unique_ptr<dtl::Transport>> MakeTransports(const DriversConfig& config,
                                                            platform::Clock& clock) {
  std::vector<std::unique_ptr<dtl::Transport>> transports;
  // With no usable list of sections, a single driver bearing the file's name carries the problem
  // into the table.
  if (!config.ok()) {
    transports.push_back(
        std::make_unique<dtl::UnusableTransport>(kDriversFileDriverName, config.status().text()));
    return transports;
  }
  for (const settings::IniSection& section : config.value()) {
    transports.push_back(MakeTransport(section, clock));
  }
  return transports;
}

// Puts the built-in driver last in `transports`, or keeps it out while the file has a problem.
void PlaceBuiltIn(DriverSetup& setup, const DriversConfig& config,
                  std::vector<std::unique_ptr<dtl::Transport>>& transports,
                  std::unique_ptr<dtl::Transport> builtIn) {
  // Without a built-in driver there is nothing to place, and `parked` stays as it is.
  if (!builtIn) return;
  if (config.ok()) {
    transports.push_back(std::move(builtIn));
  } else {
    setup.parked = std::move(builtIn);
  }
}

}  // namespace

// Takes the same two steps as MakeTransport, type first and values second, so the first problem
// found is the same one.
platform::Status SectionProblem(const settings::IniSection& section) {
  const platform::Result<const TransportType*> type = TypeFor(section);
  if (!type.ok()) return type.status();
  return type.value()->check(section);
}

DriverSetup SetUpDriversFrom(const DriversConfig& config, platform::Clock& clock,
                         std::unique_ptr<dtl::Transport> builtIn) {
  DriverSetup setup;
  setup.clock = &clock;
  // Taken before the pointer is moved away, which would leave null here. The driver's address does
  // not change with its owner, so RebuildDrivers can find it again by comparing addresses.
  setup.builtIn = builtIn.get();
  std::vector<std::unique_ptr<dtl::Transport>> transports = MakeTransports(config, clock);
  PlaceBuiltIn(setup, config, transports, std::move(builtIn));
  setup.library = std::make_unique<dtl::Library>(std::move(transports), clock);
  return setup;
}

// The sections count as a good configuration: the checks that ParseDriversConfig makes for number,
// empty names and duplicates are not made here.
DriverSetup SetUpDrivers(const std::vector<settings::IniSection>& sections, platform::Clock& clock,
                         std::unique_ptr<dtl::Transport> builtIn) {
  return SetUpDriversFrom(DriversConfig(sections), clock, std::move(builtIn));
}

platform::Status RebuildDrivers(DriverSetup& setup, const DriversConfig& config) {
  // Swapping in an empty table hands the present drivers over. It is also the test for a stopped
  // library, made before anything in `setup` is touched.
  std::vector<std::unique_ptr<dtl::Transport>> old;
  if (const int r = setup.library->SwapDrivers(old); r != dtl::kDtlOk) {
    return dtl::DtlErrorCause(r);
  }
  // The built-in driver is either parked or among the drivers just taken out. It must be moved out
  // of `old`, which destroys what it still holds on return.
  std::unique_ptr<dtl::Transport> builtIn = std::move(setup.parked);
  for (std::unique_ptr<dtl::Transport>& transport : old) {
    if (transport.get() == setup.builtIn) builtIn = std::move(transport);
  }
  // The new drivers get the clock of the first setup, the same one the library runs on.
  std::vector<std::unique_ptr<dtl::Transport>> transports = MakeTransports(config, *setup.clock);
  PlaceBuiltIn(setup, config, transports, std::move(builtIn));
  return dtl::DtlErrorCause(setup.library->SwapDrivers(transports));
}

std::vector<std::string> DriverOpenFailures(const dtl::Library& library) {
  std::vector<std::string> lines;
  for (const dtl::DriverFailure& failure : library.OpenFailures()) {
    lines.push_back(failure.driver + ": " + failure.cause.text());
  }
  return lines;
}

}  // namespace vesmer::drivers
