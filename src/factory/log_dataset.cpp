#include "factory/log_dataset.h"

#include <algorithm>
#include <utility>

namespace vesmer::factory {
namespace {

platform::Status FieldRefused(std::string reason) {
  return {platform::Layer::kFile, 0, std::move(reason)};
}

const platform::Status kNoSuchField = FieldRefused("No such field");

}  // namespace

platform::Result<std::unique_ptr<LogDataset>> OpenLog(const std::string& path,
                                                      platform::Clock& clock, LockNotice notice) {
  platform::Result<std::unique_ptr<LogFile>> file = LogFile::Open(path, clock, std::move(notice));
  if (!file.ok()) return file.status();
  auto dataset = std::make_unique<LogDataset>(std::move(file).value());
  if (platform::Status loaded = dataset->Load(); !loaded.ok()) return loaded;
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

platform::Status LogDataset::First() {
  platform::Status finished = FinishEdit();
  if (finished.ok()) SetCurrent(0);
  return finished;
}

platform::Status LogDataset::Prior() {
  platform::Status finished = FinishEdit();
  if (finished.ok()) SetCurrent(current_ - 1);
  return finished;
}

platform::Status LogDataset::Next() {
  platform::Status finished = FinishEdit();
  if (finished.ok()) SetCurrent(current_ + 1);
  return finished;
}

platform::Status LogDataset::Last() {
  platform::Status finished = FinishEdit();
  if (finished.ok()) SetCurrent(static_cast<int>(rows_.size()) - 1);
  return finished;
}

platform::Status LogDataset::MoveTo(int row) {
  if (row == current_) return {};
  platform::Status finished = FinishEdit();
  if (finished.ok()) SetCurrent(row);
  return finished;
}

platform::Status LogDataset::Insert() {
  if (platform::Status finished = FinishEdit(); !finished.ok()) return finished;
  currentBeforeInsert_ = current_;
  buffer_ = {};
  state_ = State::kInsert;
  current_ = static_cast<int>(rows_.size());
  return {};
}

platform::Status LogDataset::Edit() {
  if (state_ == State::kBrowse && current_ >= 0) {
    buffer_ = {};
    state_ = State::kEdit;
  }
  return {};
}

platform::Status LogDataset::SetValue(int field, FieldValue value) {
  if (field < 0 || field >= kLogFieldCount) return kNoSuchField;
  if (state_ == State::kBrowse) {
    if (platform::Status started = current_ < 0 ? Insert() : Edit(); !started.ok()) return started;
  }
  buffer_[static_cast<size_t>(field)] = std::move(value);
  return {};
}

platform::Status LogDataset::SetField(int field, std::string_view text) {
  if (field < 0 || field >= kLogFieldCount) return kNoSuchField;
  // Converted for the field as the table sizes it: a number that would not fit is refused
  // here, naming the field, before anything is posted.
  platform::Result<FieldValue> value =
      ConvertFieldText(file_->layout().fields[static_cast<size_t>(field)], text);
  if (!value.ok()) return value.status();
  return SetValue(field, std::move(value).value());
}

platform::Result<int> LogDataset::FieldNamed(std::string_view name) const {
  const std::optional<int> index = LogFieldIndex(name);
  if (!index) return FieldRefused("The log has no field " + std::string(name));
  return *index;
}

platform::Status LogDataset::SetField(std::string_view name, std::string_view text) {
  const platform::Result<int> field = FieldNamed(name);
  if (!field.ok()) return field.status();
  return SetField(field.value(), text);
}

platform::Status LogDataset::SetValue(std::string_view name, FieldValue value) {
  const platform::Result<int> field = FieldNamed(name);
  if (!field.ok()) return field.status();
  return SetValue(field.value(), std::move(value));
}

platform::Status LogDataset::Post() {
  if (state_ == State::kBrowse) return {};
  int posted = -1;
  if (state_ == State::kInsert) {
    const platform::Result<int> appended = file_->Append(buffer_);
    if (!appended.ok()) return appended.status();
    posted = appended.value();
  } else {
    posted = rows_[static_cast<size_t>(current_)].index;
    if (Modified()) {
      if (platform::Status updated = file_->Update(posted, buffer_); !updated.ok()) {
        return updated;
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

platform::Status LogDataset::FinishEdit() {
  if (state_ == State::kBrowse) return {};
  if (!Modified()) {
    Cancel();
    return {};
  }
  return Post();
}

platform::Status LogDataset::Delete() {
  if (state_ == State::kInsert) {
    Cancel();
    return {};
  }
  Cancel();
  if (current_ < 0) return {};
  const int row = current_;
  if (platform::Status deleted = file_->SetDeleted(rows_[static_cast<size_t>(row)].index, true);
      !deleted.ok()) {
    return deleted;
  }
  platform::Status reloaded = Reload(-1);
  SetCurrent(row);
  return reloaded;
}

platform::Status LogDataset::Refresh() {
  if (platform::Status finished = FinishEdit(); !finished.ok()) return finished;
  return Reload(current_ >= 0 ? rows_[static_cast<size_t>(current_)].index : -1);
}

platform::Status LogDataset::Reload(int keep) {
  platform::Result<std::vector<StoredRecord>> read = file_->ReadAll();
  if (!read.ok()) return read.status();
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
