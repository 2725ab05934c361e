#include "module/parameter_backup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <sstream>
#include <string_view>

#include "module/field_labels.h"
#include "module/field_ranges.h"
#include "module/field_text.h"
#include "module/sha256.h"

namespace vesmer::module {
namespace {

constexpr std::string_view kImageKey = "image=";
constexpr std::string_view kOriginKey = "header ";
constexpr std::string_view kChecksumKey = " sha256=";
constexpr size_t kChecksumDigits = 64;
constexpr char kHexDigits[] = "0123456789abcdef";

constexpr std::array<std::string_view, 15> kCardOwnFields{
    "zeroCount",          "countWeight",        "spanWeight",         "calLowWeight",
    "lastCalType",        "senseVoltage",       "sensorZeroCount[0]", "sensorZeroCount[1]",
    "sensorZeroCount[2]", "sensorZeroCount[3]", "calYear",            "calMonth",
    "calDay",             "calInitials[0]",     "calInitials[1]"};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<ParameterImage> ImageFromHex(std::string_view hex) {
  if (hex.size() != 2 * kParameterImageSize) return std::nullopt;
  ParameterImage image{};
  for (size_t i = 0; i < image.size(); ++i) {
    const int high = HexValue(hex[2 * i]);
    const int low = HexValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    image[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return image;
}

platform::Status Refused(std::string reason) {
  return {platform::Layer::kFile, 0, std::move(reason)};
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// A header value goes between double quotes, which it cannot hold itself.
std::string Quoted(std::string text) {
  std::ranges::replace(text, '"', '\'');
  std::ranges::replace(text, '\n', ' ');
  return "\"" + text + "\"";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// key=value and key="value with blanks", one blank apart; empty on a malformed header.
std::optional<std::map<std::string, std::string>> HeaderValues(std::string_view text) {
  std::map<std::string, std::string> values;
  while (!text.empty()) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    const std::string key(text.substr(0, equals));
    text.remove_prefix(equals + 1);
    size_t end = 0;
    std::string value;
    if (!text.empty() && text.front() == '"') {
      end = text.find('"', 1);
      if (end == std::string_view::npos) return std::nullopt;
      value = text.substr(1, end - 1);
      ++end;
    } else {
      end = std::min(text.find(' '), text.size());
      value = text.substr(0, end);
    }
    if (!values.emplace(key, value).second) return std::nullopt;
    text.remove_prefix(end);
    if (!text.empty()) {
      if (text.front() != ' ') return std::nullopt;
      text.remove_prefix(1);
    }
  }
  return values;
}

// The origin of the header line (line 2), its checksum checked over `lines`.
platform::Result<BackupOrigin> ParseOrigin(std::vector<std::string> lines) {
  if (lines.size() < 2 || !lines[1].starts_with(kOriginKey)) {
    return Refused("line 2: no header line");
  }
  std::string& header = lines[1];
  const size_t at = header.rfind(kChecksumKey);
  if (at == std::string::npos || header.size() != at + kChecksumKey.size() + kChecksumDigits) {
    return Refused(
        "line 2: the header has no checksum (sha256= and 64 hexadecimal digits at its end)");
  }
  const std::string checksum = header.substr(at + kChecksumKey.size());
  header.erase(at);
  std::string lowered = checksum;
  std::ranges::transform(lowered, lowered.begin(),
                         [](char c) { return c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c; });
  if (Sha256Hex(Joined(lines)) != lowered) {
    return Refused("damaged: its content does not match its checksum");
  }
  const auto values = HeaderValues(std::string_view(header).substr(kOriginKey.size()));
  BackupOrigin origin;
  const auto take = [&](const char* key, std::string& into) {
    if (!values) return false;
    const auto it = values->find(key);
    if (it == values->end()) return false;
    into = it->second;
    return true;
  };
  std::string serial;
  if (!take("time", origin.time) || !take("program", origin.program) ||
      !take("serial", serial) || !take("version", origin.cardVersion) ||
      !take("connection", origin.connection)) {
    return Refused("line 2: the header needs time, program, serial, version and connection");
  }
  const auto [end, problem] =
      std::from_chars(serial.data(), serial.data() + serial.size(), origin.serialNumber);
  if (problem != std::errc() || end != serial.data() + serial.size()) {
    return Refused("line 2: the serial number \"" + serial + "\" is not a whole number");
  }
  return origin;
}

std::string OutOfRangeError(const std::vector<std::string>& fields) {
  std::string error = "values no page takes: ";
  for (size_t i = 0; i < fields.size(); ++i) error += (i ? ", " : "") + fields[i];
  return error;
}

bool IsCardOwn(std::string_view name) {
  return std::ranges::find(kCardOwnFields, name) != kCardOwnFields.end();
}

}  // namespace

std::string BackupText(const ParameterImage& image, const BackupOrigin& origin) {
  std::vector<std::string> lines{kBackupHeader};
  lines.push_back(std::string(kOriginKey) + "time=" + origin.time + " program=" +
                  origin.program + " serial=" + std::to_string(origin.serialNumber) +
                  " version=" + Quoted(origin.cardVersion) +
                  " connection=" + Quoted(origin.connection));
  std::string imageLine(kImageKey);
  for (const uint8_t byte : image) {
    imageLine += kHexDigits[byte >> 4];
    imageLine += kHexDigits[byte & 0xF];
  }
  lines.push_back(imageLine);
  lines.push_back(
      "# The named fields of the image above, for reading; restore uses the image line.");
  ParameterBlock block;
  WireToMemory(image, block);
  const std::vector<std::string> fieldLines = Lines(FieldLines(block));
  lines.insert(lines.end(), fieldLines.begin(), fieldLines.end());

  const std::string checksum = Sha256Hex(Joined(lines));
  lines[1] += std::string(kChecksumKey) + checksum;
  return Joined(lines);
}

platform::Result<ParsedBackup> ParseBackup(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  const bool first = !lines.empty() && lines[0] == kFirstBackupHeader;
  if (lines.empty() || (!first && lines[0] != kBackupHeader)) {
    return Refused("not a parameter backup (the first line is not \"" +
                   std::string(kBackupHeader) + "\" or \"" + kFirstBackupHeader + "\")");
  }
  std::optional<BackupOrigin> origin;
  if (!first) {
    platform::Result<BackupOrigin> header = ParseOrigin(lines);
    if (!header.ok()) return header.status();
    origin = std::move(header).value();
  }
  std::optional<ParameterImage> image;
  for (size_t i = first ? 1 : 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    if (line.empty() || line.front() == '#') continue;
    if (line.starts_with(kImageKey)) {
      if (image) return Refused(where + "a second image line");
      image = ImageFromHex(std::string_view(line).substr(kImageKey.size()));
      if (!image) {
        return Refused(where + "the image must be 360 hexadecimal digits (180 bytes)");
      }
      continue;
    }
    if (line.find('=') == std::string::npos) {
      return Refused(where + "neither name=value nor a comment");
    }
  }
  if (!image) return Refused("no image line");
  ParameterBlock block;
  WireToMemory(*image, block);
  if (const auto out = FieldsOutOfRange(block); !out.empty()) return Refused(OutOfRangeError(out));
  return ParsedBackup{*image, origin};
}

ParameterImage RestoredImage(const ParameterImage& card, const ParameterImage& backup,
                             bool withCardOwnFields) {
  ParameterImage restored = card;
  std::copy_n(backup.begin(), kRestoredBytes, restored.begin());
  if (withCardOwnFields) return restored;
  for (const ParameterField& field : ParameterFields()) {
    if (!IsCardOwn(field.name)) continue;
    std::copy_n(card.begin() + field.offset, field.size, restored.begin() + field.offset);
  }
  return restored;
}

std::vector<FieldDifference> CompareWithBackup(const ParameterImage& card,
                                               const ParameterImage& backup) {
  return DifferingFields(card, backup, kRestoredBytes);
}

std::vector<FieldDifference> DifferingFields(const ParameterImage& card,
                                             const ParameterImage& other, size_t end) {
  ParameterBlock cardBlock, otherBlock;
  WireToMemory(card, cardBlock);
  WireToMemory(other, otherBlock);
  const float factor = WeightUnitFactor(cardBlock.weightUnits);
  const auto cardTexts = FieldValueTexts(cardBlock, factor);
  const auto otherTexts = FieldValueTexts(otherBlock, factor);
  const auto& fields = ParameterFields();
  std::vector<FieldDifference> differences;
  for (size_t i = 0; i < fields.size(); ++i) {
    const ParameterField& field = fields[i];
    const size_t first = field.offset, last = field.offset + field.size;
    if (last > end) continue;
    if (std::equal(card.begin() + first, card.begin() + last, other.begin() + first)) continue;
    differences.push_back({cardTexts[i].name, FieldLabel(cardTexts[i].name),
                           Trimmed(cardTexts[i].value),
                           Trimmed(otherTexts[i].value), cardTexts[i].unit});
  }
  return differences;
}

}  // namespace vesmer::module
