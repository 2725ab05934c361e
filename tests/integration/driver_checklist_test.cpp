// The Drivers dialog's Test: the probe's checks for one drivers.ini section not yet in use,
// over the real EtherNet/IP path to vesmer-sim.
#include "module/driver_checklist.h"

#include <gtest/gtest.h>

#include <asio.hpp>

#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;

// The section's name, "bench", comes back in the driver line expected below. The port is turned
// into text because a section holds its values as strings.
settings::IniSection Ethernet(uint16_t port) {
  return {"bench", {{"type", "ethernet"}, {"host", SimServerProcess::kHost},
                    {"port", std::to_string(port)}}};
}

// A loopback port nothing listens on: bound, then let go.
uint16_t UnusedPort() {
  asio::io_context io;
  // Port 0 has the system pick a free port, which local_endpoint then reports. The acceptor is
  // closed when it goes out of scope at the return, so a later connection to that number finds no
  // listener.
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  return acceptor.local_endpoint().port();
}

// Folds outcome, check name and text into one string, such as "ok driver: driver 0 "bench" opens",
// so that a single comparison covers all three.
std::vector<std::string> Texts(const module::DriverChecks& checks) {
  std::vector<std::string> texts;
  for (const module::CheckLine& line : checks.lines) {
    texts.push_back((line.ok ? "ok " : "FAIL ") + line.check + ": " + line.text());
  }
  return texts;
}

TEST(DriverChecklist, ASectionNotYetInUseIsCheckedLineByLine) {
  SimServerProcess server({"--slot", "5"});
  ASSERT_TRUE(server.running()) << server.greeting();
  settings::ConnectionSettings settings;
  // Must match the server's --slot: the response block and version lines are expected to name slot
  // 5.
  settings.Slot = 5;
  std::vector<std::string> heard;
  // The callback collects the text of each line it is handed, while the returned value holds the
  // full list. The two are compared by count at the end.
  const module::DriverChecks checks = module::CheckDriverSection(
      Ethernet(server.port()), settings, platform::SystemClock(),
      [&](const module::CheckLine& line, const module::DriverChecks&) { heard.push_back(line.text()); });
  const std::vector<std::string> texts = Texts(checks);
  // Fatal on a mismatch, because the lines below index up to texts[4].
  ASSERT_EQ(texts.size(), 5u) << ::testing::PrintToString(texts);
  EXPECT_EQ(texts[0], "ok driver: driver 0 \"bench\" opens");
  EXPECT_EQ(texts[1], "ok session: session registered with 127.0.0.1 port " +
                          std::to_string(server.port()));
  EXPECT_EQ(texts[2], "ok identity: processor \"vesmer-sim virtual rack\", revision 1.0");
  EXPECT_EQ(texts[3], "ok response block: response block in slot 5 read");
  // rfind with position 0 tests for a prefix. The version number after it is left open.
  EXPECT_EQ(texts[4].rfind("ok version: card answered in slot 5: Version ", 0), 0u) << texts[4];
  EXPECT_TRUE(checks.cardAnswered);
  EXPECT_EQ(heard.size(), texts.size());
}

TEST(DriverChecklist, EachFailureNamesItsCause) {
  SimServerProcess server({"--slot", "5"});
  ASSERT_TRUE(server.running()) << server.greeting();
  // The server's card sits in slot 5, so slot 3 is empty although the processor itself answers.
  settings::ConnectionSettings slot3;
  slot3.Slot = 3;
  const module::DriverChecks emptySlot =
      module::CheckDriverSection(Ethernet(server.port()), slot3, platform::SystemClock());
  EXPECT_FALSE(emptySlot.cardAnswered);
  ASSERT_FALSE(emptySlot.lines.empty());
  // The last line carries the failure. The lines before it are not compared here.
  EXPECT_EQ(emptySlot.lines.back().text(),
            "response block in slot 3: pccc: STS F0 EXT STS 06: address does not exist");

  const uint16_t port = UnusedPort();
  const module::DriverChecks off =
      module::CheckDriverSection(Ethernet(port), slot3, platform::SystemClock());
  EXPECT_FALSE(off.cardAnswered);
  // The driver opens on its settings; the session is what a processor that is off fails.
  ASSERT_GE(off.lines.size(), 2u);
  EXPECT_TRUE(off.lines[0].ok) << off.lines[0].text();
  EXPECT_EQ(off.lines[1].check, "session");
  EXPECT_FALSE(off.lines[1].ok);
  EXPECT_NE(off.lines[1].text().find("127.0.0.1"), std::string::npos) << off.lines[1].text();
  EXPECT_NE(off.lines[1].text().find(std::to_string(port)), std::string::npos) << off.lines[1].text();

  // 19201 is one off the 19200 that the DF1 test below uses. The list must hold that one failed
  // line and nothing after it, so a bad setting ends the checks at the driver.
  const module::DriverChecks typo = module::CheckDriverSection(
      {"line", {{"type", "df1"}, {"device", "/dev/ttyS0"}, {"baud", "19201"}}}, slot3,
      platform::SystemClock());
  ASSERT_EQ(typo.lines.size(), 1u);
  EXPECT_EQ(typo.lines[0].text(), "driver line: baud=19201 is not a standard rate");
}

// A DF1 driver is checked the same way, with no session or identity lines: the line is the way.
TEST(DriverChecklist, ADf1SectionReachesTheCardOnItsLine) {
  SimServerProcess server({"--df1"});
  ASSERT_TRUE(server.running()) << server.greeting();
  // The path becomes the section's device. An empty one would make the checks fail for a reason
  // that has nothing to do with the card.
  ASSERT_FALSE(server.df1Path().empty());
  settings::ConnectionSettings settings;
  // Only the station is set. Slot keeps its default, which the expected lines report as 3.
  settings.Station = 1;
  const module::DriverChecks checks = module::CheckDriverSection(
      {"line", {{"type", "df1"}, {"device", server.df1Path()}, {"baud", "19200"}}}, settings,
      platform::SystemClock());
  const std::vector<std::string> texts = Texts(checks);
  ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
  EXPECT_EQ(texts[0], "ok driver: driver 0 \"line\" opens");
  EXPECT_EQ(texts[1], "ok response block: response block in slot 3 read");
  EXPECT_EQ(texts[2].rfind("ok version: card answered in slot 3: Version ", 0), 0u) << texts[2];
  EXPECT_TRUE(checks.cardAnswered);
}

}  // namespace
}  // namespace vesmer::integration
