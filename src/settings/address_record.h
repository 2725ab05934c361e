#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vesmer::settings {

// The 64-byte destination address record passed unchanged with every message: a 32-bit
// little-endian address type in bytes 0-3, then a 60-byte body whose layout the type decides.
struct AddressRecord {
  static constexpr int32_t kDriverAndStation = 100;

  std::array<uint8_t, 64> bytes{};
  // Why no message may carry the record, or empty: it was built from a setting that would
  // address another place than the one written.
  std::string refusal;

  int32_t Type() const;
  void SetType(int32_t type);
  // Type 100 body: driver index in bytes 4-7, station in byte 8.
  int32_t DriverIndex() const;
  void SetDriverIndex(int32_t index);
  uint8_t StationByte() const { return bytes[8]; }
  void SetStationByte(uint8_t station) { bytes[8] = station; }

  bool operator==(const AddressRecord&) const = default;
};

}  // namespace vesmer::settings
