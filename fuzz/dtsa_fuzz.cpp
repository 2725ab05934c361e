// Reading the station-address file: any content is read or refused with a reason that names
// the file, a refused file changes nothing, and only lines that are there change the record.
#include <cstdlib>
#include <string>

#include "scratch_file.h"
#include "settings/station_address_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vesmer::fuzz::ScratchFile file("dtsa.txt");
  file.Write(data, size);

  vesmer::settings::AddressRecord record;
  record.bytes.fill(0xA5);
  const auto before = record.bytes;
  std::string problem;
  if (!vesmer::settings::ReadStationAddressFile(file.path(), record, &problem)) {
    Require(problem.rfind(file.path(), 0) == 0);
    Require(record.bytes == before);
    return 0;
  }
  if (size == 0) {
    for (const uint8_t byte : record.bytes) Require(byte == 0xA5);
  }
  return 0;
}
