#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "sim/card.h"
#include "sim/card_command.h"
#include "sim/rack.h"
#include "sim/wire.h"

// What the system calibration's tests share, with widgets and without.
namespace vesmer::test_support {

// The virtual card's factory values: its serial number and the ADC's measured calibration.
inline constexpr int32_t kCardSerial = 44100123;
inline constexpr int32_t kMeasuredGain = 8401337;
inline constexpr int32_t kMeasuredOffset = 507912;

// Noon of a day in the local time zone: that day whatever the zone, and no midnight near.
inline platform::Clock::WallTime LocalNoon(int year, int month, int day) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return std::chrono::time_point_cast<platform::Clock::Duration>(
      std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

// The card reports `count` certified sensors to command 110, "Y4-104410" the first.
inline void SetY4Sensors(sim::Rack& rack, size_t count) {
  rack.WithCard([count](sim::Card& card) {
    auto& sensors = card.scale().sensors();
    for (size_t i = 0; i < sensors.size(); ++i) {
      sensors[i].serial = i < count ? "Y4-10441" + std::to_string(i) : "";
    }
  });
}

// "code length", then " at start" for a parameter-block read or write, else the first two
// 32-bit values the command carries.
inline std::string DescribeCommand(uint16_t code, uint16_t start, uint16_t length,
                                   const std::array<uint8_t, sim::CardCommand::kDataBytes>& data) {
  std::string text = std::to_string(code) + " " + std::to_string(length);
  if (code == 104 || code == 105) return text + " at " + std::to_string(start);
  for (size_t at = 0; at + 4 <= length && at < 8; at += 4) {
    text += " " + std::to_string(static_cast<int32_t>(sim::wire::Get32(data, at)));
  }
  return text;
}

// The commands of a whole run that passes every check (parameter-block reads and writes left
// out), each with the prompt shown while it ran: with widgets or without, a run sends these.
inline const std::vector<std::string> kWholeRunCommands{
    "147 0 |Reading            |",
    "132 0 |Reading            |",
    "129 0 ||",
    "138 4 30000 |sys cal LOW          |",
    "142 4 50000 |sys cal LOW          |",
    "134 0 |sys cal LOW          |",
    "140 4 132000 |sys cal HIGH          |",
    "144 4 50000 |sys cal HIGH          |",
    "136 0 |sys cal HIGH          |",
    "133 0 |sys cal HIGH          |",
    "132 0 |sys cal HIGH          |",
    "131 8 0 0 |sys cal HIGH          |",
    "109 0 |current cal LOW      |",
    "111 0 |current cal LOW      |",
    "111 0 |current cal HIGH          |",
    "110 0 |current cal HIGH          |",
    "152 0 |Saving Parameters   |",
    "4 0 |Saving Parameters   |",
    "146 4 44100123 |Saving Parameters   |",
    "130 8 8401337 507912 |Saving Parameters   |",
    "147 0 |Reading            |",
    "132 0 |Reading            |"};

}  // namespace vesmer::test_support
