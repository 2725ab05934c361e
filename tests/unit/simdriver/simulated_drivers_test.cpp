#include "simdriver/simulated_drivers.h"

#include <gtest/gtest.h>

namespace vesmer::simdriver {
namespace {

using drivers::DriverOpenFailures;
using Sections = std::vector<settings::IniSection>;

// Every section keeps its place; one that cannot be used fails to open and says why.
TEST(DriverSetup, EverySectionKeepsItsPlaceAndTheSimulatorComesLast) {
  platform::ManualClock clock;
  const std::vector<settings::IniSection> sections = {
      {"plant floor", {{"type", "ethernet"}, {"host", "10.0.0.5"}}},
      {"bench", {{"port", "/dev/ttyS0"}}},
      {"serial", {{"TYPE", "df1"}}},
      {"no host", {{"type", "Ethernet"}, {"port", "44818"}}},
      {"typo", {{"type", "ethernet"}, {"host", "127.0.0.1"}, {"port", "99999"}}},
      {"modem", {{"type", "dh+"}}},
  };
  SimulatedDrivers setup = SetUpDrivers(sections, clock);
  dtl::Library& library = *setup.library;
  ASSERT_EQ(library.DriverCount(), 7u);
  for (size_t i = 0; i < sections.size(); ++i)
    EXPECT_EQ(library.driver(i).Name(), sections[i].name);
  EXPECT_EQ(library.driver(6).Name(), "simulator");
  EXPECT_EQ(&library.driver(6), setup.simulator);

  const std::pair<size_t, const char*> unusable[] = {
      {1, "bench: no type= given"},
      {2, "serial: no device= given"},
      {3, "no host: no host= given"},
      {4, "typo: port=99999 is not a port from 1 to 65535"},
      {5, "modem: type=dh+ is not ethernet or df1"},
  };
  ASSERT_EQ(library.Start(), dtl::kDtlOk);
  for (const auto& [index, reason] : unusable) {
    const auto i = static_cast<int32_t>(index);
    EXPECT_EQ(library.OpenDriver(i, sections[index].name.c_str(), 0), dtl::kDtlDriverOpenFailed);
    EXPECT_EQ(DriverOpenFailures(library).back(), reason);
  }
  EXPECT_EQ(DriverOpenFailures(library).size(), std::size(unusable));
}

// Its device is opened by the first message: a device that is not there yet fails that message,
// not the driver.
TEST(DriverSetup, SerialSectionGivesADf1DriverNamedAfterIt) {
  platform::ManualClock clock;
  SimulatedDrivers setup =
      SetUpDrivers({{"bench line", {{"type", "DF1"}, {"device", "/nonexistent/ttyUSB0"}}}}, clock);
  ASSERT_EQ(setup.library->DriverCount(), 2u);
  EXPECT_EQ(setup.library->driver(0).Name(), "bench line");
  EXPECT_EQ(setup.library->driver(0).Address(), "/nonexistent/ttyUSB0");
  ASSERT_EQ(setup.library->Start(), dtl::kDtlOk);
  EXPECT_EQ(setup.library->OpenDriver(0, "bench line", 0), dtl::kDtlOk);
  EXPECT_EQ(DriverOpenFailures(*setup.library), std::vector<std::string>{});
  dtl::TransportReply reply{-1, {}};
  EXPECT_EQ(setup.library->driver(0).Submit(1, {0x0F, 0, 1, 0, 0xA2}, 100,
                                            [&reply](dtl::TransportReply r) { reply = r; }),
            dtl::kDtlOk);
  EXPECT_EQ(reply.cause.Text(), "df1: cannot open /nonexistent/ttyUSB0: No such file or directory");
}

// drivers.ini changed: the configured drivers are made again from the new sections, the
// built-in one stays last and is the same driver, on the same rack.
TEST(DriverSetup, RebuildMakesTheConfiguredDriversAgainAndKeepsTheSimulatorLast) {
  platform::ManualClock clock;
  SimulatedDrivers setup =
      SetUpDrivers({{"typo", {{"type", "ethernet"}, {"host", "127.0.0.1"}, {"port", "0"}}}}, clock);
  dtl::Library& library = *setup.library;
  ASSERT_EQ(library.Start(), dtl::kDtlOk);
  EXPECT_EQ(library.OpenDriver(0, "typo", 0), dtl::kDtlDriverOpenFailed);
  // Not while the library runs.
  EXPECT_EQ(drivers::RebuildDrivers(setup, drivers::DriversConfig(Sections{})).code(),
            dtl::kDtlAlreadyStarted);
  EXPECT_EQ(library.DriverCount(), 2u);

  ASSERT_EQ(library.Stop(0), dtl::kDtlOk);
  EXPECT_EQ(
      drivers::RebuildDrivers(setup, drivers::DriversConfig(Sections{
                                         {"plant", {{"type", "ethernet"}, {"host", "10.0.0.5"}}},
                                         {"line", {{"type", "df1"}, {"device", "/dev/ttyS0"}}}}))
          .code(),
      dtl::kDtlOk);
  ASSERT_EQ(library.DriverCount(), 3u);
  EXPECT_EQ(library.driver(0).Name(), "plant");
  EXPECT_EQ(library.driver(1).Name(), "line");
  EXPECT_EQ(&library.driver(2), setup.simulator);
  EXPECT_EQ(library.trace().driverNames(),
            (std::vector<std::string>{"plant", "line", "simulator"}));
  // The old table's failure went with it.
  EXPECT_EQ(DriverOpenFailures(library), std::vector<std::string>{});
}

TEST(DriverSetup, SimulatorRunsOnTheGivenClockAndRack) {
  platform::ManualClock clock;
  auto rack = std::make_shared<sim::Rack>(sim::RackConfig{.cardSlot = 9});
  SimulatedDrivers setup = SetUpDrivers({}, clock, {rack});
  EXPECT_EQ(&setup.simulator->rack(), rack.get());
}

}  // namespace
}  // namespace vesmer::simdriver
