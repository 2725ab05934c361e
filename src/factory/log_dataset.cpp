#include "factory/log_dataset.h"

#include <algorithm>

namespace vesmer::factory {
namespace {

constexpr const char* kNoSuchField = "No such field";

}  // namespace

std::unique_ptr<LogDataset> OpenLog(const std::string& path, std::string& error,
                                    platform::Clock& clock, LockNotice notice) {
  platform::Result<std::unique_ptr<LogFile>> file = LogFile::Open(path, clock, std::move(notice));
  if (!file.ok()) {
    error = file.status().text();
    return nullptr;
  }
  auto dataset = std::make_unique<LogDataset>(std::move(file).value());
  error = dataset->Load();
  if (!error.empty()) return nullptr;
  return dataset;
}

int LogDataset::RowCount() const {
  return static_cast<int>(rows_.size()) + (state_ == State::kInsert ? 1 : 0);
}

bool LogDataset::Modified() const {
  return std::any_of(buffer_.begin(), buffer_.end(), [](const auto& value) { return value.has_value(); });
}

std::string LogDataset::Text(int row, int field) const {
  if (row < 0 || row >= RowCount() || field < 0 || field >= kLogFieldCount) return {};
  const auto f = static_cast<size_t>(field);
  const LogField& stored = file_->layout().fields[f];
  if (row == current_ && buffer_[f]) return DisplayText(stored, *buffer_[f]);
  if (row >= static_cast<int>(rows_.size())) return {};
  return DisplayStoredText(stored, rows_[static_cast<size_t>(row)].fields[f]);
}

void LogDataset::SetCurrent(int row) {
  const int rows = static_cast<int>(rows_.size());
  current_ = rows == 0 ? -1 : std::clamp(row, 0, rows - 1);
}

std::string LogDataset::First() {
  std::string error = FinishEdit();
  if (error.empty()) SetCurrent(0);
  return error;
}

std::string LogDataset::Prior() {
  std::string error = FinishEdit();
  if (error.empty()) SetCurrent(current_ - 1);
  return error;
}

std::string LogDataset::Next() {
  std::string error = FinishEdit();
  if (error.empty()) SetCurrent(current_ + 1);
  return error;
}

std::string LogDataset::Last() {
  std::string error = FinishEdit();
  if (error.empty()) SetCurrent(static_cast<int>(rows_.size()) - 1);
  return error;
}

std::string LogDataset::MoveTo(int row) {
  if (row == current_) return {};
  std::string error = FinishEdit();
  if (error.empty()) SetCurrent(row);
  return error;
}

std::string LogDataset::Insert() {
  if (std::string error = FinishEdit(); !error.empty()) return error;
  currentBeforeInsert_ = current_;
  buffer_ = {};
  state_ = State::kInsert;
  current_ = static_cast<int>(rows_.size());
  return {};
}

std::string LogDataset::Edit() {
  if (state_ == State::kBrowse && current_ >= 0) {
    buffer_ = {};
    state_ = State::kEdit;
  }
  return {};
}

std::string LogDataset::SetValue(int field, FieldValue value) {
  if (field < 0 || field >= kLogFieldCount) return kNoSuchField;
  if (state_ == State::kBrowse) {
    if (std::string error = current_ < 0 ? Insert() : Edit(); !error.empty()) return error;
  }
  buffer_[static_cast<size_t>(field)] = std::move(value);
  return {};
}

std::string LogDataset::SetField(int field, std::string_view text) {
  if (field < 0 || field >= kLogFieldCount) return kNoSuchField;
  FieldValue value;
  // Converted for the field as the table sizes it: a number that would not fit is refused
  // here, naming the field, before anything is posted.
  if (std::string error =
          ConvertFieldText(file_->layout().fields[static_cast<size_t>(field)], text, value);
      !error.empty()) {
    return error;
  }
  return SetValue(field, std::move(value));
}

std::string LogDataset::FieldNamed(std::string_view name, int& field) const {
  const std::optional<int> index = LogFieldIndex(name);
  if (!index) return "The log has no field " + std::string(name);
  field = *index;
  return {};
}

std::string LogDataset::SetField(std::string_view name, std::string_view text) {
  int field = 0;
  if (std::string error = FieldNamed(name, field); !error.empty()) return error;
  return SetField(field, text);
}

std::string LogDataset::SetValue(std::string_view name, FieldValue value) {
  int field = 0;
  if (std::string error = FieldNamed(name, field); !error.empty()) return error;
  return SetValue(field, std::move(value));
}

std::string LogDataset::Post() {
  if (state_ == State::kBrowse) return {};
  int posted = -1;
  if (state_ == State::kInsert) {
    const platform::Result<int> appended = file_->Append(buffer_);
    if (!appended.ok()) return appended.status().text();
    posted = appended.value();
  } else {
    posted = rows_[static_cast<size_t>(current_)].index;
    if (Modified()) {
      if (platform::Status updated = file_->Update(posted, buffer_); !updated.ok()) {
        return updated.text();
      }
    }
  }
  state_ = State::kBrowse;
  buffer_ = {};
  return Reload(posted);
}

void LogDataset::Cancel() {
  if (state_ == State::kInsert) {
    SetCurrent(currentBeforeInsert_);
  }
  state_ = State::kBrowse;
  buffer_ = {};
}

std::string LogDataset::FinishEdit() {
  if (state_ == State::kBrowse) return {};
  if (!Modified()) {
    Cancel();
    return {};
  }
  return Post();
}

std::string LogDataset::Delete() {
  if (state_ == State::kInsert) {
    Cancel();
    return {};
  }
  Cancel();
  if (current_ < 0) return {};
  const int row = current_;
  if (platform::Status deleted = file_->SetDeleted(rows_[static_cast<size_t>(row)].index, true);
      !deleted.ok()) {
    return deleted.text();
  }
  std::string error = Reload(-1);
  SetCurrent(row);
  return error;
}

std::string LogDataset::Refresh() {
  if (std::string error = FinishEdit(); !error.empty()) return error;
  return Reload(current_ >= 0 ? rows_[static_cast<size_t>(current_)].index : -1);
}

std::string LogDataset::Reload(int keep) {
  platform::Result<std::vector<StoredRecord>> read = file_->ReadAll();
  if (!read.ok()) return read.status().text();
  std::vector<StoredRecord> records = std::move(read).value();
  const int previous = current_;
  rows_.clear();
  for (StoredRecord& record : records) {
    if (record.deleted) continue;
    if (record.index == keep) current_ = static_cast<int>(rows_.size());
    rows_.push_back(std::move(record));
  }
  const int rows = static_cast<int>(rows_.size());
  const bool kept = keep >= 0 && current_ >= 0 && current_ < rows &&
                    rows_[static_cast<size_t>(current_)].index == keep;
  if (!kept) SetCurrent(previous);
  return {};
}

}  // namespace vesmer::factory
