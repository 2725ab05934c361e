#include "module/drivers_file.h"

#include <algorithm>
#include <cctype>

#include "drivers/driver_setup.h"
#include "drivers/drivers_config.h"
#include "dtl/dtl_api.h"
#include "platform/text.h"
#include "settings/atomic_file_write.h"
#include "settings/ini_edit.h"
#include "settings/text_file.h"
#include "settings/write_status.h"

namespace vesmer::module {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// The driver table's last entry is the program's built-in driver.
constexpr size_t kMostSections = dtl::kDriverTableEntries - 1;
constexpr size_t kLongestName = dtl::kDriverNameCapacity - 1;

// The first line of `key`, the one the readers take.
std::optional<std::string> ValueOf(const settings::IniSection& section, std::string_view key) {
  for (const auto& [name, value] : section.keys) {
    if (platform::SameTextIgnoringCase(name, key))
      return std::string(platform::TrimmedBlanks(value));
  }
  return std::nullopt;
}

// The keys to set for `draft` in `section` (none for a new one): those whose value would read
// otherwise than the draft shows.
Keys ChangedKeys(const settings::IniSection* section, const DriverDraft& draft) {
  Keys keys;
  const std::string type(TypeWord(draft.kind));
  if (!section || KindOf(*section) != draft.kind) keys.emplace_back(drivers::kDriverTypeKey, type);
  for (std::string_view key : FieldKeys(draft.kind)) {
    const std::string value(platform::TrimmedBlanks(draft.Value(key)));
    const std::optional<std::string> held =
        section ? ValueOf(*section, key) : std::optional<std::string>();
    const bool same = held ? *held == value : section && value == DefaultValue(draft.kind, key);
    if (!same) keys.emplace_back(std::string(key), value);
  }
  return keys;
}

std::vector<std::string> KeysOf(DriverKind kind) {
  std::vector<std::string> keys;
  for (std::string_view key : FieldKeys(kind)) keys.emplace_back(key);
  return keys;
}

platform::Status Unwritable(const std::string& path) {
  return {platform::Layer::kSettings, 0, settings::WriteStatus::Unwritable(path).text()};
}

}  // namespace

DriversFile::DriversFile(std::string path) : path_(std::move(path)) { Load(); }

bool DriversFile::Load() {
  const settings::TextFile file = settings::ReadTextFile(path_);
  readable_ = file.state != settings::TextFile::State::kUnreadable;
  text_ = readable_ ? file.content : std::string();
  sections_ = settings::ParseIniSections(text_);
  edits_.clear();
  touched_.clear();
  names_.clear();
  for (const settings::IniSection& section : sections_) names_.emplace_back(section.name, section.name);
  return readable_;
}

platform::Status DriversFile::Check() const { return drivers::ParseDriversConfig(text_).status(); }

std::optional<size_t> DriversFile::Find(std::string_view name) const {
  for (size_t i = 0; i < sections_.size(); ++i) {
    if (platform::SameTextIgnoringCase(sections_[i].name, platform::TrimmedBlanks(name))) return i;
  }
  return std::nullopt;
}

platform::Status DriversFile::CheckName(std::string_view typed,
                                        std::optional<size_t> editing) const {
  const auto refused = [](std::string text) {
    return platform::Status(platform::Layer::kSettings, 0, std::move(text));
  };
  const std::string name(platform::TrimmedBlanks(typed));
  if (name.empty()) return refused("a driver needs a name");
  if (std::ranges::any_of(name, [](char c) {
        return c == '[' || c == ']' || std::iscntrl(static_cast<unsigned char>(c));
      })) {
    return refused("a driver's name cannot hold [ or ]");
  }
  if (name.size() > kLongestName) {
    return refused("a driver's name is at most " + std::to_string(kLongestName) +
                   " characters long");
  }
  // The reader merges sections whose names differ only in case.
  if (const std::optional<size_t> other = Find(name); other && other != editing) {
    return refused("there is a driver called " + sections_[*other].name + " already");
  }
  return {};
}

std::vector<DraftProblem> DriversFile::Problems(const DriverDraft& draft,
                                                std::optional<size_t> editing) const {
  std::vector<DraftProblem> problems;
  if (!editing && sections_.size() >= kMostSections) {
    problems.push_back({kNameKey, "the driver table holds " + std::to_string(kMostSections) +
                                      " drivers of drivers.ini, and all are taken"});
  }
  if (const platform::Status named = CheckName(draft.name, editing); !named.ok()) {
    problems.push_back({kNameKey, named.text()});
  }
  for (std::string_view key : FieldKeys(draft.kind)) {
    if (const platform::Status error = CheckFieldValue(draft.kind, key, draft.Value(key));
        !error.ok()) {
      problems.push_back({std::string(key), error.text()});
    }
  }
  return problems;
}

platform::Status DriversFile::Put(std::optional<size_t> editing, const DriverDraft& draft) {
  if (!readable_) return Unwritable(path_);
  if (const std::vector<DraftProblem> problems = Problems(draft, editing); !problems.empty()) {
    return {platform::Layer::kSettings, 0, problems.front().text};
  }
  const std::string name(platform::TrimmedBlanks(draft.name));
  const settings::IniSection* section = editing ? &sections_.at(*editing) : nullptr;
  const std::string was = section ? section->name : name;
  const Keys keys = ChangedKeys(section, draft);
  std::vector<std::string> dropped;
  if (section) {
    if (const std::optional<DriverKind> kind = KindOf(*section); kind && *kind != draft.kind) {
      dropped = KeysOf(*kind);
    }
  }
  if (section && was == name && keys.empty() && dropped.empty()) return {};
  if (section && was != name) {
    for (auto& [loaded, now] : names_) {
      if (now == was) now = name;
    }
  }
  std::erase(touched_, was);
  touched_.push_back(name);
  Apply([was, name, keys, dropped](std::string_view text) {
    std::string edited = was == name ? std::string(text) : settings::RenameIniSection(text, was, name);
    if (!dropped.empty()) edited = settings::RemoveIniKeys(edited, name, dropped);
    return keys.empty() ? edited : settings::SetIniKeys(edited, name, keys);
  });
  return {};
}

void DriversFile::Remove(size_t index) {
  const std::string name = sections_.at(index).name;
  for (auto& [loaded, now] : names_) {
    if (now == name) now.reset();
  }
  std::erase(touched_, name);
  Apply([name](std::string_view text) { return settings::RemoveIniSection(text, name); });
}

void DriversFile::Apply(Edit edit) {
  text_ = edit(text_);
  sections_ = settings::ParseIniSections(text_);
  edits_.push_back(std::move(edit));
}

std::optional<std::string> DriversFile::NameNow(const std::string& loaded) const {
  for (const auto& [name, now] : names_) {
    if (name == loaded) return now;
  }
  return loaded;
}

platform::Status DriversFile::Save() {
  const settings::TextFile current = settings::ReadTextFile(path_);
  // A file that cannot be read is never replaced by what was made of nothing; a NUL byte
  // stops the reader, so what follows it would come to light in a rewrite.
  if (!readable_ || current.state == settings::TextFile::State::kUnreadable ||
      current.content.find('\0') != std::string::npos) {
    return Unwritable(path_);
  }
  std::string text = current.content;
  for (const Edit& edit : edits_) text = edit(text);
  // Whatever hand edits came meanwhile, the drivers edited here must read as edited.
  const std::vector<settings::IniSection> written = settings::ParseIniSections(text);
  const auto find = [](const std::vector<settings::IniSection>& list, const std::string& name) {
    return std::ranges::find_if(
        list, [&](const auto& s) { return platform::SameTextIgnoringCase(s.name, name); });
  };
  for (const std::string& name : touched_) {
    const auto mine = find(sections_, name);
    const auto theirs = find(written, name);
    if (mine == sections_.end() || theirs == written.end() ||
        DraftOf(*mine) != DraftOf(*theirs)) {
      return Unwritable(path_);
    }
  }
  if (!settings::WriteFileAtomically(path_, text).ok()) return Unwritable(path_);
  text_ = text;
  sections_ = written;
  edits_.clear();
  touched_.clear();
  return {};
}

}  // namespace vesmer::module
