#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "module/driver_form.h"
#include "platform/status.h"
#include "settings/ini_sections.h"

namespace vesmer::module {

// A name and its reason, for one field of a driver's form: "name" or a key of its kind.
struct DraftProblem {
  std::string key;
  std::string text;
};

// drivers.ini as the Drivers dialog edits it: its sections, added, changed, renamed and
// removed in memory, then saved in one atomic write that changes only the lines of the edits.
// Every other line stays: comments, blank lines, keys the drivers do not know, other sections.
class DriversFile {
 public:
  static constexpr const char* kNameKey = "name";

  explicit DriversFile(std::string path);

  // Reads the file afresh and forgets every edit. False when it exists but cannot be read; it
  // then shows no sections and every save is refused, so that nothing of it is lost.
  bool Load();

  const std::string& path() const { return path_; }
  // False when the file exists but could not be read at the last Load.
  bool readable() const { return readable_; }
  // The sections as the edits leave them, in file order.
  const std::vector<settings::IniSection>& sections() const { return sections_; }
  std::optional<size_t> Find(std::string_view name) const;
  // The file's text as the edits leave it.
  const std::string& text() const { return text_; }
  bool Modified() const { return !edits_.empty(); }
  // Why the program would use none of the file as the edits leave it (two sections of one
  // name, one with no name, more than the table holds, a NUL byte); success when it would.
  platform::Status Check() const;

  // Why `name` cannot name the section at `editing`, or a new one; success when it can.
  platform::Status CheckName(std::string_view name, std::optional<size_t> editing) const;
  // Every fault of `draft` as the section at `editing` or a new one, name first, then its
  // fields in form order; empty when it can be put.
  std::vector<DraftProblem> Problems(const DriverDraft& draft,
                                     std::optional<size_t> editing) const;
  // A new section when `editing` is none, else the section at `editing` made to read as
  // `draft`: renamed, its type and the keys of its kind set where they differ, and the keys of
  // the kind it had dropped when the kind changed. Refused with the first problem's text.
  platform::Status Put(std::optional<size_t> editing, const DriverDraft& draft);
  void Remove(size_t index);

  // The name now held by the section that was called `loaded` at the last Load, none when it
  // was removed; `loaded` itself when no section had that name (the built-in driver's).
  std::optional<std::string> NameNow(const std::string& loaded) const;

  // Writes the edits into the file as it is now (hand edits made meanwhile stay), atomically.
  // Refused when the file cannot be read or written or the result would not read back as
  // edited; the file is then as it was.
  platform::Status Save();

 private:
  using Edit = std::function<std::string(std::string_view text)>;

  void Apply(Edit edit);

  std::string path_;
  bool readable_ = true;
  std::string text_;
  std::vector<settings::IniSection> sections_;
  std::vector<Edit> edits_;
  // The names now of the sections put since the last save.
  std::vector<std::string> touched_;
  // Each section of the last Load by its name then and its name now; none once removed.
  std::vector<std::pair<std::string, std::optional<std::string>>> names_;
};

}  // namespace vesmer::module
