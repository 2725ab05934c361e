#include "link/mailbox_lock.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>

#include "link/pause.h"

namespace vesmer::link {
namespace {

// Room for a name within any file system's limit.
constexpr size_t kLongestName = 120;

std::string NewToken() {
  std::random_device random;
  char text[24];
  std::snprintf(text, sizeof text, "%08x%08x", random(), random());
  return text;
}

// A file name of the lock's words: letters, digits, dot and dash kept, the rest made '_';
// a name too long keeps its start and a hash of the whole.
std::string FileName(const std::string& words) {
  std::string name;
  for (const char c : words) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-';
    name += kept ? c : '_';
  }
  if (name.size() > kLongestName) {
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(words));
    name = name.substr(0, kLongestName - 17) + "_" + hash;
  }
  return name + ".lock";
}

}  // namespace

MailboxLock::MailboxLock(dtl::DtlApi& dtl, const settings::ConnectionSettings& settings,
                         const settings::AddressRecord& destination,
                         platform::TimerQueue& timers, Progress& progress, WaitWatch& wait)
    : dtl_(dtl),
      settings_(settings),
      destination_(destination),
      timers_(timers),
      progress_(progress),
      wait_(wait),
      token_(NewToken()) {}

MailboxLock::Hold::Hold(Hold&& other) noexcept
    : lock_(std::exchange(other.lock_, nullptr)),
      names_(std::move(other.names_)),
      status_(std::move(other.status_)) {}

MailboxLock::Hold::~Hold() {
  if (lock_) lock_->Release(names_);
}

// The frames' own bytes decide where they go: the slot, file and word in their low byte. A
// card's mailbox is one lock whichever way its frames reach it; the integer-file area that
// carries them for several slots is another.
std::vector<std::string> MailboxLock::FileNames() const {
  const std::string station = dtl_.StationKey(destination_.bytes.data());
  if (station.empty()) return {};
  std::vector<std::string> names{
      FileName("card " + station + " slot " + std::to_string(settings_.Slot & 0xFF))};
  if (settings_.USEN7 != 0 || settings_.RemoteUnit != 0) {
    names.push_back(FileName("area " + station + " N" + std::to_string(settings_.N7FILENUM & 0xFF) +
                             ":" + std::to_string(settings_.N7OFFSET & 0xFF)));
  }
  return names;
}

MailboxLock::Hold MailboxLock::Take(platform::Clock::Duration bound) {
  Hold hold(this);
  const platform::Clock::TimePoint deadline = timers_.clock().Now() + bound;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(bound);
  bool waited = false;
  // Every program takes the card's lock before the area's, so no two wait for each other.
  for (const std::string& name : FileNames()) {
    hold.status_ = TakeOne(name, deadline, seconds, waited);
    if (!hold.status_.ok()) break;
    hold.names_.push_back(name);
  }
  // What is left open belongs to a card no longer addressed.
  kept_.clear();
  if (waited) progress_.WaitOver();
  return hold;
}

platform::Status MailboxLock::TakeOne(const std::string& name,
                                      platform::Clock::TimePoint deadline,
                                      std::chrono::seconds bound, bool& waited) {
  if (const auto it = held_.find(name); it != held_.end()) {
    ++it->second.depth;
    return {};
  }
  std::string folder = folder_;
  if (folder.empty()) {
    if (platform::Status r = LockFolder(folder); !r.ok()) return r;
  }
  std::string path = folder + "/" + name;
  LockFile file;
  if (auto kept = kept_.extract(path)) {
    file = std::move(kept.mapped());
  } else if (platform::Status r = file.Open(path); !r.ok()) {
    return r;
  }
  for (;;) {
    if (platform::Status r = WaitForLock(file, deadline, bound, waited); !r.ok()) return r;
    if (file.Linked()) break;
    if (platform::Status r = file.Open(path); !r.ok()) return r;
  }

  const std::optional<HolderRecord> last = file.Read();
  News news = News::kLeftInDoubt;
  if (last && last->token == token_) {
    news = News::kNone;
  } else if ((last && !last->mailboxInDoubt) || file.Empty()) {
    news = News::kOtherProgramUsedIt;
  }
  news_ = std::max(news_, news);
  // Until it lets go, a holder that ends leaves the mailbox in doubt.
  HolderRecord record = Record();
  record.mailboxInDoubt = true;
  file.Write(record);
  held_.emplace(name, Held{std::move(file), std::move(path), 1});
  return {};
}

platform::Status MailboxLock::WaitForLock(LockFile& file, platform::Clock::TimePoint deadline,
                                          std::chrono::seconds bound, bool& waited) {
  if (file.TryLock()) return {};
  const WaitWatch::Scope watched(&wait_);
  struct HolderNamed {
    WaitWatch& wait;
    ~HolderNamed() { wait.HolderGone(); }
  } named{wait_};
  const platform::Clock& clock = timers_.clock();
  while (!file.TryLock()) {
    const std::optional<HolderRecord> holder = file.Read();
    const platform::Message waiting = WaitingText(holder);
    const platform::Clock::TimePoint now = clock.Now();
    if (now >= deadline) {
      return {platform::Layer::kCard, kCauseMailboxInUse,
              waiting.English() + ": the card still in use after " +
                  std::to_string(bound.count()) + " s"};
    }
    if (wait_.CancelRequested()) return WaitWatch::Cancelled();
    waited = true;
    wait_.WaitingFor(holder);
    progress_.Waiting(waiting);
    PauseUntil(timers_, std::min(deadline, now + kPollInterval));
  }
  return {};
}

void MailboxLock::Release(const std::vector<std::string>& names) {
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const auto it = held_.find(*name);
    if (it == held_.end() || --it->second.depth > 0) continue;
    it->second.file.Write(Record());
    it->second.file.Unlock();
    // Open for the next hold, which then only locks it.
    kept_.insert_or_assign(std::move(it->second.path), std::move(it->second.file));
    held_.erase(it);
  }
}

MailboxLock::News MailboxLock::TakeNews() { return std::exchange(news_, News::kNone); }

HolderRecord MailboxLock::Record() const {
  return {.program = program_invocation_short_name,
          .pid = static_cast<int64_t>(::getpid()),
          .token = token_,
          .mailboxInDoubt = inDoubt_};
}

}  // namespace vesmer::link
