#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/message.h"
#include "platform/status.h"

namespace vesmer::link {

// Codes of the card lock's causes (layer kCard).
inline constexpr int32_t kCauseLockUnusable = 30;
inline constexpr int32_t kCauseMailboxInUse = 31;

// Who holds, or last held, a lock file: its program, its process and the token of the lock
// within it, and whether it left the card's mailbox in doubt (a command may still stand in it,
// or its answer come late).
struct HolderRecord {
  std::string program;
  int64_t pid = 0;
  std::string token;
  bool mailboxInDoubt = true;

  std::string Text() const;
  // None for a file that holds nothing, or not a record.
  static std::optional<HolderRecord> Parse(const std::string& text);
  bool operator==(const HolderRecord&) const = default;
};

// "waiting for vesmer-cli, pid 4242"; "waiting for another program" when the holder has not
// written its record.
platform::Message WaitingText(const std::optional<HolderRecord>& holder);

// One lock file taken with flock(2): the lock lives in the kernel with the open file and goes
// with it, however its holder ends, so the file left behind means nothing by itself. Locks of
// two open files exclude each other also within one process.
class LockFile {
 public:
  LockFile() = default;
  ~LockFile();
  LockFile(LockFile&& other) noexcept;
  LockFile& operator=(LockFile&& other) noexcept;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // Opens the file at `path`, creating it; the cause names the path and the system's reason.
  platform::Status Open(const std::string& path);
  // Takes the lock when no one holds it; true when taken. Never waits.
  bool TryLock();
  void Unlock();

  // The record in the file: the holder's while someone holds the lock, the last holder's after.
  std::optional<HolderRecord> Read();
  // Nothing was ever written into the file.
  bool Empty() const;
  // The file still has a name: one removed since it was opened is no longer the one that
  // other programs open and lock.
  bool Linked() const;
  // Replaces the record. Only the lock's holder writes.
  void Write(const HolderRecord& record);

 private:
  static constexpr size_t kUnknownLength = SIZE_MAX;

  int fd_ = -1;
  bool locked_ = false;
  size_t length_ = kUnknownLength;
};

// The folder for the card locks: the user's runtime folder (XDG_RUNTIME_DIR), else the
// configuration folder beside Talvo.ini when this user may write there, else a folder of this
// user's alone under the system's temporary folder. Created when missing.
platform::Status LockFolder(std::string& folder);

}  // namespace vesmer::link
