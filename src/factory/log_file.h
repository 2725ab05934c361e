#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "factory/field_value.h"
#include "factory/log_fields.h"
#include "platform/clock.h"
#include "platform/result.h"

namespace vesmer::factory {

// A record as the file holds it: its place in the file, its deletion flag and the log fields'
// characters in the order of kLogFields (blanks trimmed, text in UTF-8).
struct StoredRecord {
  int index = 0;
  bool deleted = false;
  std::array<std::string, kLogFieldCount> fields;
};

// Values for one record, by field position; fields without a value are not written.
using FieldChanges = std::array<std::optional<FieldValue>, kLogFieldCount>;

// Told "4410.dbf is in use by another program" when an operation starts waiting for the lock
// another program holds, and the empty text when the wait ends.
using LockNotice = std::function<void(const std::string& text)>;

// The calibration log file. Every operation takes the file's lock (shared for reading,
// exclusive for writing), opens the table afresh, checks that it still is a log (dBase
// header, the log's eleven fields by name with types the log can use, a size that holds every
// record the header counts, and no more of them than an append cut short leaves behind) and,
// when it writes, checks that every value fits its field as the table now sizes it, updates
// the header's record count and last-modified date and forces everything to the disk before it
// returns. So two programs appending at once both keep their records, a value that does not
// fit writes nothing, a record whose post returned survives a crash, and no append lands on a
// record the header does not count. A refusal says why, for the operator.
//
// A lock another program holds is waited for on the clock: for kLockPatience, and for as long
// as that program goes on changing the table; then the operation is refused with "4410.dbf is
// in use by another program" (the file's name).
class LogFile {
 public:
  static constexpr std::chrono::seconds kLockPatience{5};
  static constexpr std::chrono::milliseconds kLockRetry{10};

  // Opens an existing log for the life of the object; the program never creates it here.
  // Writes stamp the header with the local date on `clock`, and locks are waited for on it.
  static platform::Result<std::unique_ptr<LogFile>> Open(const std::string& path,
                                                         platform::Clock& clock,
                                                         LockNotice notice = {});
  // Creates an empty log with the log's fields; refuses to touch an existing file, and says
  // too why that file cannot serve as the log when it cannot.
  static platform::Status Create(const std::string& path, platform::Clock& clock,
                                 const LockNotice& notice = {});

  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  const std::string& path() const { return path_; }
  void SetLockNotice(LockNotice notice) { notice_ = std::move(notice); }
  // Where the table keeps the log's fields, as found by the last operation.
  const LogLayout& layout() const { return layout_; }

  platform::Result<std::vector<StoredRecord>> ReadAll();
  // Appends a record at the end; its place in the file.
  platform::Result<int> Append(const FieldChanges& values);
  platform::Status Update(int index, const FieldChanges& changes);
  // Sets or clears the record's deletion flag.
  platform::Status SetDeleted(int index, bool deleted);

 private:
  LogFile(std::string path, int lockFd, platform::Clock& clock, LockNotice notice)
      : path_(std::move(path)), lockFd_(lockFd), clock_(clock), notice_(std::move(notice)) {}

  std::string path_;
  int lockFd_;
  platform::Clock& clock_;
  LockNotice notice_;
  LogLayout layout_;
};

}  // namespace vesmer::factory
