#include "module/driver_form.h"

#include <algorithm>
#include <cctype>

#include "dtl/df1_settings.h"
#include "dtl/ethernet_settings.h"
#include "drivers/driver_setup.h"

namespace vesmer::module {
namespace {

bool SameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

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
    if (!SameText(key, drivers::kDriverTypeKey)) continue;
    for (DriverKind kind : {DriverKind::kEthernet, DriverKind::kDf1}) {
      if (SameText(Trimmed(value), TypeWord(kind))) return kind;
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

std::string FieldError(DriverKind kind, std::string_view key, std::string_view value) {
  return kind == DriverKind::kEthernet ? dtl::EthernetValueError(key, Trimmed(value))
                                       : dtl::Df1ValueError(key, Trimmed(value));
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
    const auto line = std::ranges::find_if(
        section.keys, [&](const auto& entry) { return SameText(Trimmed(entry.first), key); });
    if (line != section.keys.end()) draft.Set(key, std::string(Trimmed(line->second)));
  }
  return draft;
}

}  // namespace vesmer::module
