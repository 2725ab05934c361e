#include "module/parameter_backup.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "module/field_text.h"

namespace vesmer::module {
namespace {

constexpr std::string_view kImageKey = "image=";
constexpr char kHexDigits[] = "0123456789abcdef";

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

ParsedBackup Refused(std::string error) { return {std::nullopt, std::move(error)}; }

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

}  // namespace

std::string BackupText(const ParameterImage& image) {
  std::string text = std::string(kBackupHeader) + "\n" + std::string(kImageKey);
  for (const uint8_t byte : image) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0xF];
  }
  text += "\n# The named fields of the image above, for reading; restore uses the image line.\n";
  ParameterBlock block;
  WireToMemory(image, block);
  return text + FieldLines(block);
}

ParsedBackup ParseBackup(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  auto next = [&]() -> bool {
    if (!std::getline(lines, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };

  if (!next() || line != kBackupHeader) {
    return Refused("not a parameter backup (the first line is not \"" +
                   std::string(kBackupHeader) + "\")");
  }
  std::optional<ParameterImage> image;
  int lineNumber = 1;
  while (next()) {
    ++lineNumber;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (line.empty() || line.front() == '#') continue;
    if (line.starts_with(kImageKey)) {
      if (image) return Refused(where + "a second image line");
      image = ImageFromHex(std::string_view(line).substr(kImageKey.size()));
      if (!image) {
        return Refused(where + "the image must be 360 hexadecimal digits (180 bytes)");
      }
      continue;
    }
    if (line.find('=') == std::string::npos) return Refused(where + "neither name=value nor a comment");
  }
  if (!image) return Refused("no image line");
  return {image, ""};
}

ParameterImage RestoredImage(const ParameterImage& card, const ParameterImage& backup) {
  ParameterImage restored = card;
  std::copy_n(backup.begin(), kRestoredBytes, restored.begin());
  return restored;
}

std::vector<FieldDifference> CompareWithBackup(const ParameterImage& card,
                                               const ParameterImage& backup) {
  ParameterBlock cardBlock, backupBlock;
  WireToMemory(card, cardBlock);
  WireToMemory(backup, backupBlock);
  const float factor = WeightUnitFactor(cardBlock.weightUnits);
  const auto cardTexts = FieldValueTexts(cardBlock, factor);
  const auto backupTexts = FieldValueTexts(backupBlock, factor);
  const auto& fields = ParameterFields();

  std::vector<FieldDifference> differences;
  for (size_t i = 0; i < fields.size(); ++i) {
    const ParameterField& field = fields[i];
    if (field.offset >= kRestoredBytes) break;
    const auto begin = field.offset, end = field.offset + field.size;
    if (std::equal(card.begin() + begin, card.begin() + end, backup.begin() + begin)) continue;
    differences.push_back({cardTexts[i].name, Trimmed(cardTexts[i].value),
                           Trimmed(backupTexts[i].value), cardTexts[i].unit});
  }
  return differences;
}

}  // namespace vesmer::module
