#include "factory/log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <locale.h>
#include <utility>
#include <vector>

#include "factory/dbf_file_hooks.h"
#include "factory/latin1_text.h"

namespace vesmer::factory {
namespace {

constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr unsigned char kDbaseVersion = 0x03;  // dBase III layout, no memo file
constexpr const char* kAnsiCodePage = "LDID/87";

platform::Status Refused(std::string reason) {
  return {platform::Layer::kFile, 0, std::move(reason)};
}

platform::Status SystemError(const std::string& path, const char* what) {
  return Refused(path + ": " + what + ": " + std::strerror(errno));
}

std::string InUse(const std::string& path) {
  return std::filesystem::path(path).filename().string() + " is in use by another program";
}

// What shows that a program is changing the table: its size and the time of its last change.
struct Stamp {
  off_t size = 0;
  timespec changed{};
  bool operator==(const Stamp& other) const {
    return size == other.size && changed.tv_sec == other.changed.tv_sec &&
           changed.tv_nsec == other.changed.tv_nsec;
  }
};

Stamp StampOf(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {};
  return {info.st_size, info.st_mtim};
}

// flock rather than fcntl locks: shapelib closes its own descriptors of the same file, which
// would silently drop an fcntl lock. Never blocks: a lock held elsewhere is tried again on the
// clock, and given up once the holder has changed nothing of the table for kLockPatience.
// A holder that keeps writing is another program appending, not one that keeps the table.
class FileLock {
 public:
  FileLock(int fd, int operation, const std::string& path, platform::Clock& clock,
           const LockNotice& notice)
      : fd_(fd) {
    bool told = false;
    Stamp seen = StampOf(fd);
    platform::Clock::TimePoint giveUp = clock.Now() + LogFile::kLockPatience;
    for (;;) {
      if (::flock(fd_, operation | LOCK_NB) == 0) {
        held_ = true;
        break;
      }
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) {
        status_ = SystemError(path, "lock");
        break;
      }
      if (!told && notice) notice(InUse(path));
      told = true;
      if (const Stamp now = StampOf(fd); !(now == seen)) {
        seen = now;
        giveUp = clock.Now() + LogFile::kLockPatience;
      }
      if (clock.Now() >= giveUp) {
        status_ = Refused(InUse(path));
        break;
      }
      clock.SleepFor(LogFile::kLockRetry);
    }
    if (told && notice) notice("");
  }
  ~FileLock() {
    if (held_) ::flock(fd_, LOCK_UN);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Success once the lock is held.
  const platform::Status& status() const { return status_; }

 private:
  int fd_;
  bool held_ = false;
  platform::Status status_;
};

// shapelib formats numbers with printf, which follows the process locale (Qt sets the
// user's): a decimal comma must never reach the file.
class CLocaleScope {
 public:
  CLocaleScope() : c_(::newlocale(LC_ALL_MASK, "C", nullptr)), previous_(::uselocale(c_)) {}
  ~CLocaleScope() {
    ::uselocale(previous_);
    ::freelocale(c_);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t c_;
  locale_t previous_;
};

// An open shapelib table, closed on every path.
class Table {
 public:
  Table() = default;
  ~Table() {
    if (handle_ != nullptr) CloseTable(handle_);
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  DBFHandle get() const { return handle_; }
  void Reset(DBFHandle handle) { handle_ = handle; }
  platform::Status Close() { return CloseTable(std::exchange(handle_, nullptr)); }
  // Drops what shapelib still holds unwritten, so that closing writes nothing.
  void Abandon() {
    handle_->bCurrentRecordModified = 0;
    handle_->bUpdated = 0;
  }

 private:
  DBFHandle handle_ = nullptr;
};

uint32_t Le16(const unsigned char* p) { return p[0] | p[1] << 8; }
uint32_t Le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

platform::Status NotTheLog(const std::string& path, const std::string& why) {
  return Refused(path + " is not the calibration log: " + why);
}

// The record length against the widths of the field descriptors, which shapelib refuses to
// open without saying why.
platform::Status CheckRecordLength(const std::string& path, int fd, uint32_t headerLength,
                                   uint32_t recordLength) {
  std::vector<unsigned char> descriptors(headerLength - kHeaderSize);
  ssize_t got = 0;
  while ((got = ::pread(fd, descriptors.data(), descriptors.size(), kHeaderSize)) < 0 &&
         errno == EINTR) {
  }
  if (got < 0) return SystemError(path, "read");
  if (static_cast<size_t>(got) < descriptors.size()) {
    return NotTheLog(
        path, "the file is too short for its header of " + std::to_string(headerLength) + " bytes");
  }
  constexpr unsigned char kTerminator = 0x0D;
  uint32_t widths = 1;  // the deletion flag
  for (size_t at = 0; at + kDescriptorSize <= descriptors.size() && descriptors[at] != kTerminator;
       at += kDescriptorSize) {
    widths += descriptors[at + 16];
  }
  if (widths != recordLength) {
    return NotTheLog(path, "record length " + std::to_string(recordLength) +
                               " but its fields take " + std::to_string(widths));
  }
  return {};
}

// The header's own figures against the file's size, before shapelib trusts them.
platform::Status CheckHeader(const std::string& path, int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return SystemError(path, "stat");
  unsigned char header[kHeaderSize];
  ssize_t got = 0;
  while ((got = ::pread(fd, header, sizeof header, 0)) < 0 && errno == EINTR) {
  }
  if (got < 0) return SystemError(path, "read");
  if (got < kHeaderSize) return NotTheLog(path, "the file is too short for a dBase header");
  if (header[0] != kDbaseVersion) {
    char why[64];
    std::snprintf(why, sizeof why, "dBase version byte 0x%02X, expected 0x%02X", header[0],
                  kDbaseVersion);
    return NotTheLog(path, why);
  }
  const uint32_t records = Le32(header + 4);
  const uint32_t headerLength = Le16(header + 8);
  const uint32_t recordLength = Le16(header + 10);
  constexpr uint32_t kFieldsEnd = kHeaderSize + kDescriptorSize * kLogFieldCount + 1;
  if (headerLength < kFieldsEnd) {
    return NotTheLog(path, "header length " + std::to_string(headerLength) +
                               " leaves no room for its " + std::to_string(kLogFieldCount) +
                               " fields");
  }
  if (platform::Status checked = CheckRecordLength(path, fd, headerLength, recordLength);
      !checked.ok()) {
    return checked;
  }
  const uint64_t needed = headerLength + static_cast<uint64_t>(records) * recordLength;
  const uint64_t held = static_cast<uint64_t>(info.st_size) < headerLength
                            ? 0
                            : (static_cast<uint64_t>(info.st_size) - headerLength) / recordLength;
  const platform::Status damaged =
      Refused(path + " is damaged: its header counts " + std::to_string(records) +
              " records but the file holds " + std::to_string(held));
  if (records > 0x7FFFFFFFu || static_cast<uint64_t>(info.st_size) < needed) return damaged;
  // Whole records past the count: the next append would overwrite the first and hide the rest.
  // One append cut short before it counted its record leaves one, which it never marked live
  // or deleted; the next append takes its place.
  if (held > records) {
    unsigned char flag = 0;
    while ((got = ::pread(fd, &flag, 1, static_cast<off_t>(needed))) < 0 && errno == EINTR) {
    }
    if (got < 0) return SystemError(path, "read");
    const bool dbaseRecord = flag == ' ' || flag == '*';
    if (held > records + 1 || dbaseRecord) return damaged;
  }
  return {};
}

std::string FieldText(const LogField& field) {
  return std::string(field.name) + " " + field.type + "(" + std::to_string(field.width) + "," +
         std::to_string(field.decimals) + ")";
}

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

// dBase field names match without regard to case.
std::optional<size_t> LogFieldNamed(std::string_view name) {
  for (size_t i = 0; i < kLogFields.size(); ++i) {
    if (SameName(kLogFields[i].name, name)) return i;
  }
  return std::nullopt;
}

// Numbers of any width and decimals, characters of any width; dates and logicals as dBase
// defines them.
bool Compatible(const LogField& expected, const LogField& found) {
  if (IsNumberField(expected)) return IsNumberField(found);
  if (found.type != expected.type) return false;
  return expected.type == 'C' ? found.width >= 1 : found.width == expected.width;
}

std::string Expectation(const LogField& expected) {
  if (IsNumberField(expected)) return "a number, N or F";
  if (expected.type == 'C') return "characters, C";
  return std::string(1, expected.type) + "(" + std::to_string(expected.width) + ",0)";
}

// Finds the log's fields in the table by name, whatever their order and widths.
platform::Status ReadLayout(const std::string& path, DBFHandle handle, LogLayout& layout) {
  std::array<std::optional<int>, kLogFieldCount> columns;
  LogLayout found;
  for (int column = 0; column < DBFGetFieldCount(handle); ++column) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    int width = 0;
    int decimals = 0;
    DBFGetFieldInfo(handle, column, name, &width, &decimals);
    const std::optional<size_t> index = LogFieldNamed(name);
    if (!index) continue;
    if (columns[*index]) return NotTheLog(path, "field " + std::string(name) + " appears twice");
    columns[*index] = column;
    found.columns[*index] = column;
    found.fields[*index] = {kLogFields[*index].name, DBFGetNativeFieldType(handle, column), width,
                            decimals};
  }
  for (size_t i = 0; i < kLogFields.size(); ++i) {
    if (!columns[i]) return NotTheLog(path, "it has no field " + std::string(kLogFields[i].name));
    if (!Compatible(kLogFields[i], found.fields[i])) {
      return NotTheLog(
          path, "field " + FieldText(found.fields[i]) + " is not " + Expectation(kLogFields[i]));
    }
  }
  layout = found;
  return {};
}

platform::Status OpenChecked(const std::string& path, int lockFd, bool forWriting, Table& table,
                             LogLayout& layout) {
  if (platform::Status checked = CheckHeader(path, lockFd); !checked.ok()) return checked;
  SAHooks hooks = DurableFileHooks();
  errno = 0;
  DBFHandle handle = DBFOpenLL(path.c_str(), forWriting ? "rb+" : "rb", &hooks);
  if (handle == nullptr) {
    const std::string message = TakeLibraryMessage();
    if (errno != 0) return SystemError(path, "open");
    return NotTheLog(path, message.empty() ? "the dBase library cannot read it" : message);
  }
  table.Reset(handle);
  return ReadLayout(path, handle, layout);
}

// dBase's end-of-file mark. An append writes it as the new record's deletion flag until the
// header counts the record: readers that read to the mark rather than to the count stop there,
// and readers of the count take a last record so marked as unfinished. One byte then makes the
// record whole for both, so an append cut short shows in neither and the next one reuses its
// place.
constexpr char kUnfinished = 0x1A;

// The records the header counts, less one an append left unfinished.
int FinishedRecords(DBFHandle handle) {
  const int counted = DBFGetRecordCount(handle);
  if (counted == 0) return 0;
  DBFIsRecordDeleted(handle, counted - 1);  // loads the record
  const bool unfinished =
      handle->nCurrentRecord == counted - 1 && handle->pszCurrentRecord[0] == kUnfinished;
  return unfinished ? counted - 1 : counted;
}

void StampToday(DBFHandle handle, const platform::Clock& clock) {
  const platform::CalendarDate today = platform::LocalDate(clock.WallNow());
  // The header counts years from 1900.
  DBFSetLastModifiedDate(handle, today.year - 1900, today.month, today.day);
}

// Header (record count, date) and record to the file, then to the disk.
platform::Status Commit(const std::string& path, Table& table, const platform::Clock& clock) {
  StampToday(table.get(), clock);
  DBFUpdateHeader(table.get());
  platform::Status failure = FileFailure(table.get());
  if (!failure.ok()) {
    table.Abandon();
    table.Close();
    return Refused(path + ": " + failure.text());
  }
  failure = table.Close();
  return failure.ok() ? failure : Refused(path + ": " + failure.text());
}

bool WriteValue(DBFHandle handle, int record, int column, const FieldValue& value) {
  const CLocaleScope cLocale;
  if (const double* number = std::get_if<double>(&value)) {
    return DBFWriteDoubleAttribute(handle, record, column, *number) != 0;
  }
  if (const LogDate* date = std::get_if<LogDate>(&value)) {
    return DBFWriteIntegerAttribute(handle, record, column,
                                    date->year * 10000 + date->month * 100 + date->day) != 0;
  }
  if (const bool* logical = std::get_if<bool>(&value)) {
    return DBFWriteLogicalAttribute(handle, record, column, *logical ? 'T' : 'F') != 0;
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    const std::optional<std::string> latin1 = Utf8ToLatin1(*text);
    return latin1 && DBFWriteStringAttribute(handle, record, column, latin1->c_str()) != 0;
  }
  // Blanks: an empty field in every dBase type.
  static char blank[] = "";
  return DBFWriteAttributeDirectly(handle, record, column, blank) != 0;
}

// Whether the file can take the value as it stands, checked before anything is written.
platform::Status CheckValue(const LogField& field, const FieldValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    if (StoredNumberText(field, *number).empty()) {
      return Refused(std::string(field.name) + ": the number does not fit the field");
    }
  } else if (const std::string* text = std::get_if<std::string>(&value)) {
    const std::optional<std::string> latin1 = Utf8ToLatin1(*text);
    if (!latin1 || latin1->size() > static_cast<size_t>(field.width)) {
      return Refused(std::string(field.name) + ": the text does not fit the field");
    }
  }
  return {};
}

platform::Status CheckValues(const LogLayout& layout, const FieldChanges& values) {
  for (int i = 0; i < kLogFieldCount; ++i) {
    const auto& value = values[static_cast<size_t>(i)];
    if (!value) continue;
    if (platform::Status checked = CheckValue(layout.fields[static_cast<size_t>(i)], *value);
        !checked.ok()) {
      return checked;
    }
  }
  return {};
}

platform::Status WriteFailure(const std::string& path, int record, int field, DBFHandle handle) {
  std::string failure = FileFailure(handle).text();
  if (failure.empty()) failure = TakeLibraryMessage();
  return Refused(path + ": record " + std::to_string(record + 1) + ", field " +
                 std::string(kLogFields[static_cast<size_t>(field)].name) + " not written" +
                 (failure.empty() ? std::string() : ": " + failure));
}

platform::Status Gone(const std::string& path, int index) {
  return Refused(path + ": record " + std::to_string(index + 1) + " no longer exists");
}

}  // namespace

platform::Result<std::unique_ptr<LogFile>> LogFile::Open(const std::string& path,
                                                         platform::Clock& clock,
                                                         LockNotice notice) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return Refused("Cannot open the calibration log " + path + ": " + std::strerror(errno));
  }
  std::unique_ptr<LogFile> file(new LogFile(path, fd, clock, std::move(notice)));
  const FileLock lock(fd, LOCK_SH, path, clock, file->notice_);
  if (!lock.status().ok()) return lock.status();
  Table table;
  if (platform::Status opened = OpenChecked(path, fd, false, table, file->layout_); !opened.ok()) {
    return opened;
  }
  return file;
}

platform::Status LogFile::Create(const std::string& path, platform::Clock& clock,
                                 const LockNotice& notice) {
  if (std::filesystem::path(path).extension() != ".dbf") {
    return Refused(path + ": not a .dbf file name");
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0664);
  if (fd < 0) {
    if (errno != EEXIST) return Refused("Cannot create " + path + ": " + std::strerror(errno));
    const std::string existing = path + " already exists; it was left as it is";
    const platform::Result<std::unique_ptr<LogFile>> usable = LogFile::Open(path, clock, notice);
    if (!usable.ok()) return Refused(existing + ": " + usable.status().text());
    return Refused(existing);
  }
  ::close(fd);
  const auto discard = [&path](platform::Status failure) {
    ::unlink(path.c_str());
    return failure;
  };

  SAHooks hooks = DurableFileHooks();
  Table table;
  table.Reset(DBFCreateLL(path.c_str(), kAnsiCodePage, &hooks));
  if (table.get() == nullptr) return discard(SystemError(path, "create"));
  for (const LogField& field : kLogFields) {
    if (DBFAddNativeFieldType(table.get(), std::string(field.name).c_str(), field.type,
                              field.width, field.decimals) < 0) {
      return discard(Refused(path + ": field " + std::string(field.name) +
                             " not added: " + TakeLibraryMessage()));
    }
  }
  if (platform::Status committed = Commit(path, table, clock); !committed.ok()) {
    return discard(committed);
  }

  // The new name must survive a crash as well.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0 || ::fsync(dirFd) != 0) {
    const platform::Status failure = SystemError(folder, "fsync");
    if (dirFd >= 0) ::close(dirFd);
    return discard(failure);
  }
  ::close(dirFd);

  if (const platform::Result<std::unique_ptr<LogFile>> made = LogFile::Open(path, clock, notice);
      !made.ok()) {
    return discard(made.status());
  }
  return {};
}

LogFile::~LogFile() { ::close(lockFd_); }

platform::Result<std::vector<StoredRecord>> LogFile::ReadAll() {
  const FileLock lock(lockFd_, LOCK_SH, path_, clock_, notice_);
  if (!lock.status().ok()) return lock.status();
  Table table;
  if (platform::Status opened = OpenChecked(path_, lockFd_, false, table, layout_); !opened.ok()) {
    return opened;
  }
  std::vector<StoredRecord> read(static_cast<size_t>(FinishedRecords(table.get())));
  for (size_t i = 0; i < read.size(); ++i) {
    StoredRecord& record = read[i];
    record.index = static_cast<int>(i);
    for (int f = 0; f < kLogFieldCount; ++f) {
      // shapelib reuses this buffer on the next read.
      const char* text = DBFReadStringAttribute(table.get(), record.index,
                                                layout_.columns[static_cast<size_t>(f)]);
      if (text == nullptr) {
        const std::string failure = FileFailure(table.get()).text();
        return Refused(path_ + ": record " + std::to_string(i + 1) + " cannot be read" +
                       (failure.empty() ? std::string() : ": " + failure));
      }
      const bool characters = layout_.fields[static_cast<size_t>(f)].type == 'C';
      record.fields[static_cast<size_t>(f)] = characters ? Latin1ToUtf8(text) : std::string(text);
    }
    record.deleted = DBFIsRecordDeleted(table.get(), record.index) != 0;
  }
  if (const platform::Status failure = FileFailure(table.get()); !failure.ok()) {
    return Refused(path_ + ": " + failure.text());
  }
  return read;
}

platform::Result<int> LogFile::Append(const FieldChanges& values) {
  const FileLock lock(lockFd_, LOCK_EX, path_, clock_, notice_);
  if (!lock.status().ok()) return lock.status();
  Table table;
  // Opened under the lock: the record count is the one another program may just have raised,
  // and the fields are the ones the values must fit now.
  if (platform::Status opened = OpenChecked(path_, lockFd_, true, table, layout_); !opened.ok()) {
    return opened;
  }
  if (platform::Status checked = CheckValues(layout_, values); !checked.ok()) return checked;
  DBFHandle handle = table.get();
  const int record = FinishedRecords(handle);
  for (int f = 0; f < kLogFieldCount; ++f) {
    const FieldValue value = values[static_cast<size_t>(f)].value_or(FieldValue{});
    if (!WriteValue(handle, record, layout_.columns[static_cast<size_t>(f)], value)) {
      platform::Status failure = WriteFailure(path_, record, f, handle);
      table.Abandon();
      return failure;
    }
  }
  // The record and the header's count, on the disk, before the flag that finishes it.
  handle->pszCurrentRecord[0] = kUnfinished;
  DBFUpdateHeader(handle);
  if (const platform::Status failure = FileFailure(handle); !failure.ok()) {
    table.Abandon();
    return Refused(path_ + ": " + failure.text());
  }
  DBFMarkRecordDeleted(handle, record, 0);
  if (platform::Status committed = Commit(path_, table, clock_); !committed.ok()) {
    return committed;
  }
  return record;
}

platform::Status LogFile::Update(int index, const FieldChanges& changes) {
  const FileLock lock(lockFd_, LOCK_EX, path_, clock_, notice_);
  if (!lock.status().ok()) return lock.status();
  Table table;
  if (platform::Status opened = OpenChecked(path_, lockFd_, true, table, layout_); !opened.ok()) {
    return opened;
  }
  if (platform::Status checked = CheckValues(layout_, changes); !checked.ok()) return checked;
  if (index < 0 || index >= FinishedRecords(table.get())) return Gone(path_, index);
  for (int f = 0; f < kLogFieldCount; ++f) {
    const auto& value = changes[static_cast<size_t>(f)];
    if (value && !WriteValue(table.get(), index, layout_.columns[static_cast<size_t>(f)], *value)) {
      platform::Status failure = WriteFailure(path_, index, f, table.get());
      table.Abandon();
      return failure;
    }
  }
  if (platform::Status committed = Commit(path_, table, clock_); !committed.ok()) {
    return committed;
  }
  return {};
}

platform::Status LogFile::SetDeleted(int index, bool deleted) {
  const FileLock lock(lockFd_, LOCK_EX, path_, clock_, notice_);
  if (!lock.status().ok()) return lock.status();
  Table table;
  if (platform::Status opened = OpenChecked(path_, lockFd_, true, table, layout_); !opened.ok()) {
    return opened;
  }
  if (index < 0 || index >= FinishedRecords(table.get())) return Gone(path_, index);
  if (DBFMarkRecordDeleted(table.get(), index, deleted ? 1 : 0) == 0) {
    std::string error = path_ + ": record " + std::to_string(index + 1) +
                        " cannot be marked: " + FileFailure(table.get()).text();
    table.Abandon();
    return Refused(std::move(error));
  }
  if (platform::Status committed = Commit(path_, table, clock_); !committed.ok()) {
    return committed;
  }
  return {};
}

}  // namespace vesmer::factory
