#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "factory/field_value.h"
#include "factory/log_file.h"

namespace vesmer::factory {

// The log as the grid, its navigator and the dialog see it: the records not marked deleted,
// in file order, one current record, and the states browse, edit and insert with the edit
// buffer. Operations that move away from an edit finish it first (posted when something was
// changed, dropped otherwise). A refusal carries the reason for the operator.
class LogDataset {
 public:
  enum class State { kBrowse, kEdit, kInsert };

  explicit LogDataset(std::unique_ptr<LogFile> file) : file_(std::move(file)) {}

  const std::string& path() const { return file_->path(); }
  // Who hears that an operation waits for the lock another program holds on the table.
  void SetLockNotice(LockNotice notice) { file_->SetLockNotice(std::move(notice)); }
  // Where the table keeps the log's fields and how wide it makes them.
  const LogLayout& layout() const { return file_->layout(); }
  // Records shown; while inserting, the new one is the last row.
  int RowCount() const;
  // -1 when the log shows no record.
  int CurrentRow() const { return current_; }
  State state() const { return state_; }
  bool Modified() const;
  // What the grid shows; the current row shows the edit buffer over the stored fields.
  std::string Text(int row, int field) const;

  platform::Status First();
  platform::Status Prior();
  platform::Status Next();
  platform::Status Last();
  platform::Status MoveTo(int row);

  // A new, empty record at the end, not yet in the file.
  platform::Status Insert();
  platform::Status Edit();
  // Converts the text for the field (entering edit on the current record when browsing).
  platform::Status SetField(int field, std::string_view text);
  platform::Status SetField(std::string_view name, std::string_view text);
  platform::Status SetValue(int field, FieldValue value);
  platform::Status SetValue(std::string_view name, FieldValue value);
  // Writes the edit or the new record to the file. On failure the state stays.
  platform::Status Post();
  void Cancel();
  // Marks the current record deleted in the file; while inserting, drops the new one.
  platform::Status Delete();
  // Reads the file again, keeping the current record where it still is.
  platform::Status Refresh();
  platform::Status FinishEdit();

  // Reads every record; used once after opening.
  platform::Status Load() { return Reload(-1); }

 private:
  void SetCurrent(int row);
  // Reads the file; the current row follows the record at file place `keep` when shown.
  platform::Status Reload(int keep);
  platform::Result<int> FieldNamed(std::string_view name) const;

  std::unique_ptr<LogFile> file_;
  std::vector<StoredRecord> rows_;
  int current_ = -1;
  int currentBeforeInsert_ = -1;
  State state_ = State::kBrowse;
  FieldChanges buffer_{};
};

// Opens the log at `path` and reads it; refused when the table is missing, unreadable, not the
// log, or kept locked by another program. The program never creates it here. Locks are waited
// for on `clock`, and `notice` hears of the waits of the opening.
platform::Result<std::unique_ptr<LogDataset>> OpenLog(const std::string& path,
                                                      platform::Clock& clock,
                                                      LockNotice notice = {});

}  // namespace vesmer::factory
