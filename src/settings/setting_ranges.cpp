#include "settings/setting_ranges.h"

namespace vesmer::settings {

std::string SettingRange::Text() const {
  std::string text = std::to_string(first) + " to " + std::to_string(last);
  if (excluded) text += " except " + std::to_string(*excluded);
  return text;
}

std::string OutOfRangeText(const SettingRange& range, const std::string& value) {
  return std::string(range.key) + "=" + value + " is outside " + range.Text();
}

}  // namespace vesmer::settings
