#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dtl/dtl_api.h"
#include "link/lock_file.h"
#include "link/progress.h"
#include "link/wait_watch.h"
#include "platform/status.h"
#include "platform/timer_queue.h"
#include "settings/address_record.h"
#include "settings/connection_settings.h"

namespace vesmer::link {

// Keeps the programs of this computer out of each other's way at one card: while one has
// commands in flight to a card's mailbox, or to the integer-file area its frames go through,
// no other sends there. One lock file per card (station and slot) and per area, held through
// each transaction and, by the block transfers, through a whole block read or write with its
// save. Within this program the lock is reentrant. A station only this program reaches (the
// built-in virtual rack) takes no lock.
class MailboxLock {
 public:
  // Between two looks at a held lock; the wait dispatches timer messages meanwhile.
  static constexpr std::chrono::milliseconds kPollInterval{5};

  MailboxLock(dtl::DtlApi& dtl, const settings::ConnectionSettings& settings,
              const settings::AddressRecord& destination, platform::TimerQueue& timers,
              Progress& progress, WaitWatch& wait);
  MailboxLock(const MailboxLock&) = delete;
  MailboxLock& operator=(const MailboxLock&) = delete;

  // What a hold took; released when it goes.
  class Hold {
   public:
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&&) = delete;
    Hold(const Hold&) = delete;
    ~Hold();
    // Success when the lock is held; else why not (another program kept it past the bound, or
    // the lock file could not be used).
    const platform::Status& status() const { return status_; }
    bool ok() const { return status_.ok(); }

   private:
    friend class MailboxLock;
    explicit Hold(MailboxLock* lock) : lock_(lock) {}
    MailboxLock* lock_;
    std::vector<std::string> names_;
    platform::Status status_;
  };

  // Takes the locks of the card the settings address now, waiting up to `bound` for another
  // program to let go, with the progress display saying for whom; the operator's Cancel ends
  // the wait.
  Hold Take(platform::Clock::Duration bound);

  // What happened to the mailbox while this program did not hold it, gathered since last asked.
  enum class News { kNone, kOtherProgramUsedIt, kLeftInDoubt };
  News TakeNews();
  // Whether this program leaves the mailbox in doubt when it lets go: set after each exchange.
  void NoteMailboxInDoubt(bool inDoubt) { inDoubt_ = inDoubt; }

  // The lock files' names for the card now addressed, none for a station of this program's
  // own.
  std::vector<std::string> FileNames() const;
  // Tests put the files elsewhere; otherwise LockFolder() decides at every take.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& token() const { return token_; }

 private:
  struct Held {
    LockFile file;
    std::string path;
    int depth = 0;
  };

  platform::Status TakeOne(const std::string& name, platform::Clock::TimePoint deadline,
                           std::chrono::seconds bound, bool& waited);
  // Locks `file`, waiting for another program's hold to end up to the deadline.
  platform::Status WaitForLock(LockFile& file, platform::Clock::TimePoint deadline,
                               std::chrono::seconds bound, bool& waited);
  void Release(const std::vector<std::string>& names);
  HolderRecord Record() const;

  dtl::DtlApi& dtl_;
  const settings::ConnectionSettings& settings_;
  const settings::AddressRecord& destination_;
  platform::TimerQueue& timers_;
  Progress& progress_;
  WaitWatch& wait_;
  std::string folder_;
  const std::string token_;
  std::map<std::string, Held> held_;
  // The files of the last hold, by path, open and unlocked: a poll's next transaction only
  // locks again.
  std::map<std::string, LockFile> kept_;
  News news_ = News::kNone;
  bool inDoubt_ = false;
};

}  // namespace vesmer::link
