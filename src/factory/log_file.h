#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "factory/field_value.h"
#include "factory/log_fields.h"
#include "platform/clock.h"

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

// The calibration log file. Every operation takes the file's lock (shared for reading,
// exclusive for writing), opens the table afresh, checks that it still is a log (dBase
// header, the log's eleven fields by name with types the log can use, a size that holds every
// record the header counts) and, when it writes, checks that every value fits its field as
// the table now sizes it, updates the header's record count and last-modified date and forces
// everything to the disk before it returns. So two programs appending at once both keep their
// records, a value that does not fit writes nothing, and a record whose post returned
// survives a crash. Results: empty on success, else the reason.
class LogFile {
 public:
  // Opens an existing log for the life of the object; the program never creates it here.
  // Writes stamp the header with the local date on `clock`.
  static std::unique_ptr<LogFile> Open(const std::string& path, std::string& error,
                                       const platform::Clock& clock = platform::SystemClock());
  // Creates an empty log with the log's fields; refuses to touch an existing file.
  static std::string Create(const std::string& path,
                            const platform::Clock& clock = platform::SystemClock());

  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  const std::string& path() const { return path_; }
  // Where the table keeps the log's fields, as found by the last operation.
  const LogLayout& layout() const { return layout_; }

  std::string ReadAll(std::vector<StoredRecord>& records);
  // Appends a record at the end; `index` receives its place in the file.
  std::string Append(const FieldChanges& values, int& index);
  std::string Update(int index, const FieldChanges& changes);
  // Sets or clears the record's deletion flag.
  std::string SetDeleted(int index, bool deleted);

 private:
  LogFile(std::string path, int lockFd, const platform::Clock& clock)
      : path_(std::move(path)), lockFd_(lockFd), clock_(clock) {}

  std::string path_;
  int lockFd_;
  const platform::Clock& clock_;
  LogLayout layout_;
};

}  // namespace vesmer::factory
