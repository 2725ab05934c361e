#include "module/driver_form.h"

#include <algorithm>
#include <cctype>

#include "drivers/driver_setup.h"
#include "dtl/df1_settings.h"
#include "dtl/ethernet_settings.h"
#include "platform/text.h"

namespace vesmer::module {
namespace {

const std::string& NoValue() {
  static const std::string empty;
  return empty;
}

}  // namespace

std::string_view TypeWord(DriverKind kind) {
  return kind == DriverKind::kEthernet ? drivers::kEthernetType : drivers::kDf1Type;
}

std::optional<DriverKind> KindOf(const settings::IniSection& section) {
  for (const auto& [key, value] : section.keys) {
    if (!platform::SameTextIgnoringCase(key, drivers::kDriverTypeKey)) continue;
    for (DriverKind kind : {DriverKind::kEthernet, DriverKind::kDf1}) {
      if (platform::SameTextIgnoringCase(platform::TrimmedBlanks(value), TypeWord(kind)))
        return kind;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

const std::vector<std::string_view>& FieldKeys(DriverKind kind) {
  static const std::vector<std::string_view> ethernet{"host", "port"};
  static const std::vector<std::string_view> df1{"device", "baud", "parity", "checksum",
                                                 "source"};
  return kind == DriverKind::kEthernet ? ethernet : df1;
}

std::string DefaultValue(DriverKind kind, std::string_view key) {
  if (kind == DriverKind::kEthernet) {
    if (key == "port") return std::to_string(dtl::EthernetSettings{}.port);
    return {};
  }
  const dtl::Df1Settings defaults;
  if (key == "baud") return std::to_string(defaults.serial.baud);
  if (key == "parity") return "none";
  if (key == "checksum") return "crc";
  if (key == "source") return std::to_string(defaults.source);
  return {};
}

platform::Status CheckFieldValue(DriverKind kind, std::string_view key, std::string_view value) {
  return kind == DriverKind::kEthernet
             ? dtl::CheckEthernetValue(key, platform::TrimmedBlanks(value))
             : dtl::CheckDf1Value(key, platform::TrimmedBlanks(value));
}

const std::string& DriverDraft::Value(std::string_view key) const {
  for (const auto& [name, value] : values) {
    if (name == key) return value;
  }
  return NoValue();
}

void DriverDraft::Set(std::string_view key, std::string value) {
  for (auto& [name, held] : values) {
    if (name == key) {
      held = std::move(value);
      return;
    }
  }
  values.emplace_back(std::string(key), std::move(value));
}

DriverDraft NewDraft(DriverKind kind, std::string name) {
  DriverDraft draft{std::move(name), kind, {}};
  for (std::string_view key : FieldKeys(kind)) draft.Set(key, DefaultValue(kind, key));
  return draft;
}

DriverDraft DraftOf(const settings::IniSection& section, DriverKind fallback) {
  DriverDraft draft = NewDraft(KindOf(section).value_or(fallback), section.name);
  for (std::string_view key : FieldKeys(draft.kind)) {
    // The reader takes the first line of a repeated key.
    const auto line = std::ranges::find_if(section.keys, [&](const auto& entry) {
      return platform::SameTextIgnoringCase(platform::TrimmedBlanks(entry.first), key);
    });
    if (line != section.keys.end())
      draft.Set(key, std::string(platform::TrimmedBlanks(line->second)));
  }
  return draft;
}

}  // namespace vesmer::module
