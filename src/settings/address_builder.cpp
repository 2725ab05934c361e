#include "settings/address_builder.h"

#include <string>

#include "settings/setting_ranges.h"

namespace vesmer::settings {

void BuildAddressFromSettings(const ConnectionSettings& settings, AddressRecord& record) {
  record.SetType(AddressRecord::kDriverAndStation);
  record.SetDriverIndex(settings.DriverIndex);
  record.SetStationByte(static_cast<uint8_t>(settings.Station & 0xFF));
  record.refusal.clear();
  if (!kStationRange.Accepts(settings.Station)) {
    record.refusal = OutOfRangeText(kStationRange, std::to_string(settings.Station)) +
                     "; no frame is sent until it is corrected and saved";
  }
}

}  // namespace vesmer::settings
