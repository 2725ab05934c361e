#pragma once

#include "settings/address_record.h"
#include "settings/connection_settings.h"

namespace vesmer::settings {

// Type 100, DriverIndex in bytes 4-7, the low 8 bits of Station in byte 8. Bytes 9-63 keep
// what they hold, for instance what the station-address file put there. A Station outside
// what Comm Setup accepts would name another station than the one written: the record then
// carries a refusal until it is built again from a station in range.
void BuildAddressFromSettings(const ConnectionSettings& settings, AddressRecord& record);

}  // namespace vesmer::settings
