#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/status.h"
#include "settings/ini_sections.h"

namespace vesmer::module {

enum class DriverKind { kEthernet, kDf1 };

// The value of a section's type key for `kind`.
std::string_view TypeWord(DriverKind kind);
// The kind a section's type key names, without regard to case; none for another word or none.
std::optional<DriverKind> KindOf(const settings::IniSection& section);

// The keys the form of `kind` edits, in the order it shows them.
const std::vector<std::string_view>& FieldKeys(DriverKind kind);
// What the driver takes when the key is absent; empty for a key that must be given.
std::string DefaultValue(DriverKind kind, std::string_view key);

// Why `value` cannot stand for `key` in a section of `kind`, in the words the driver's own
// reading of drivers.ini uses; empty when it can. The value is taken trimmed, as the reader of
// the file would find it.
platform::Status CheckFieldValue(DriverKind kind, std::string_view key, std::string_view value);

// One driver as its form holds it: the section's name, its kind and the value shown for each
// key of that kind, the default where the section lacks the key.
struct DriverDraft {
  std::string name;
  DriverKind kind = DriverKind::kEthernet;
  std::vector<std::pair<std::string, std::string>> values;

  const std::string& Value(std::string_view key) const;
  void Set(std::string_view key, std::string value);

  friend bool operator==(const DriverDraft&, const DriverDraft&) = default;
};

// A new driver of `kind` named `name`, every key at its default.
DriverDraft NewDraft(DriverKind kind, std::string name);
// The form of an existing section; a section of no known kind is shown as `fallback`.
DriverDraft DraftOf(const settings::IniSection& section, DriverKind fallback = DriverKind::kEthernet);

}  // namespace vesmer::module
