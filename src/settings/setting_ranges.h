#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vesmer::settings {

// The values the Comm Setup page accepts for a connection setting typed into it. The link
// refuses to put any other value of these keys on the wire, whatever the settings file holds.
struct SettingRange {
  const char* key;
  int32_t first;
  int32_t last;
  std::optional<int32_t> excluded;

  bool Accepts(long long value) const {
    return value >= first && value <= last && (!excluded || value != *excluded);
  }
  // "1 to 254", "7 to 255 except 8".
  std::string Text() const;
};

inline constexpr SettingRange kSlotRange{"Slot", 1, 254, std::nullopt};
// The digits of the octal station number, read as a decimal number.
inline constexpr SettingRange kStationRange{"Station", 0, 77, std::nullopt};
inline constexpr SettingRange kN7OffsetRange{"N7OFFSET", 0, 234, std::nullopt};
// File 8 is the card's own command file, never an integer file.
inline constexpr SettingRange kN7FileNumRange{"N7FILENUM", 7, 255, 8};

// The ranged key holding `value` as the file spells it, and why it is not accepted:
// "Slot=259 is outside 1 to 254".
std::string OutOfRangeText(const SettingRange& range, const std::string& value);

}  // namespace vesmer::settings
