#include "settings/station_address_file.h"

#include <fstream>
#include <optional>

#include "settings/number_text.h"

namespace vesmer::settings {
namespace {

constexpr std::size_t kFirstBodyByte = 4;
constexpr long kLowestByte = -128;
constexpr long kHighestByte = 255;

std::string Where(const std::string& path, std::size_t line, std::size_t byte) {
  return path + " line " + std::to_string(line) + " (byte " + std::to_string(byte) + ")";
}

// The sign and digits the line starts with, after blanks; empty when it starts with no number.
std::string LeadingNumber(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t\v\f\r");
  if (start == std::string::npos) return {};
  std::size_t end = start;
  if (line[end] == '+' || line[end] == '-') ++end;
  const std::size_t digits = line.find_first_not_of("0123456789", end);
  const std::size_t stop = digits == std::string::npos ? line.size() : digits;
  return stop == end ? std::string() : line.substr(start, stop - start);
}

}  // namespace

bool ReadStationAddressFile(const std::string& path, AddressRecord& record, std::string* problem) {
  std::string said;
  const auto report = [&](bool read) {
    if (problem) *problem = said;
    return read;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return report(false);

  // Filled apart so that a read error or a refusal part way leaves the caller's record
  // untouched.
  AddressRecord loaded = record;
  std::string line;
  std::optional<std::string> firstWithoutNumber;
  int withoutNumber = 0;
  const auto noteNoNumber = [&](const std::string& where) {
    if (!firstWithoutNumber) firstWithoutNumber = where;
    ++withoutNumber;
  };
  if (std::getline(in, line)) {
    const std::optional<long> type = ParseLeadingInt(line);
    if (!type && !LeadingNumber(line).empty()) {
      said = path + " line 1 (address type): " + LeadingNumber(line) +
             " does not fit 32 bits; the file is not used";
      return report(false);
    }
    if (!type) noteNoNumber(path + " line 1 (address type)");
    loaded.SetType(static_cast<int32_t>(static_cast<uint32_t>(type.value_or(0))));
    std::size_t lineNumber = 2;
    for (std::size_t byte = kFirstBodyByte; byte < loaded.bytes.size() && std::getline(in, line);
         ++byte, ++lineNumber) {
      const std::optional<long> value = ParseLeadingInt(line);
      const std::string number = LeadingNumber(line);
      // Digits too many for a long are outside a byte as well.
      if (!number.empty() && (!value || *value < kLowestByte || *value > kHighestByte)) {
        said = Where(path, lineNumber, byte) + ": " + number +
               " is not a byte, -128 to 255; the file is not used";
        return report(false);
      }
      if (!value) noteNoNumber(Where(path, lineNumber, byte));
      loaded.bytes[byte] = static_cast<uint8_t>(value.value_or(0));
    }
  }
  if (in.bad()) return report(false);
  if (firstWithoutNumber) {
    said = *firstWithoutNumber + " holds no number; read as 0";
    if (withoutNumber > 1) {
      said += ", as are " + std::to_string(withoutNumber - 1) + " more lines";
    }
  }
  loaded.refusal.clear();
  record = loaded;
  return report(true);
}

}  // namespace vesmer::settings
