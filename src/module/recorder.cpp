/*
 * Writes a recording as it happens: a poll becomes a row in the hour's weight file, while
 * failures, recoveries and relay changes become lines in its events file. Poll and Failure first
 * let Tick write a due capture, then go through OpenHour, which changes files when the local hour
 * turns, to Append, which makes room under the cap before it writes. The summary builder hears of
 * an entry only after its line was written, so both tell the same story. A failed step ends in
 * Fail, which clears recording_, and Append refuses from then on. Start has to run first, since it
 * sets the settings, the folder and the byte count.
 */
#include "module/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "dtl/pcapng_capture.h"
#include "dtl/trace_text.h"
#include "module/recording_files.h"
#include "module/weight_trend.h"

namespace vesmer::module {
namespace {

namespace fs = std::filesystem;

std::string Path(const std::string& folder, const std::string& name) {
  return (fs::path(folder) / name).string();
}

using platform::Message;

// `what` ends in ": %N" for the system's own words.
Message SystemError(Message what, int error) {
  // The system's words become the last argument, so `what` must already hold those for the lower
  // numbers.
  what.args.push_back(std::strerror(error));
  return what;
}

// Decimal megabytes, as SizeText counts them too.
constexpr uint64_t kBytesPerMb = 1'000'000;

}  // namespace

int OpenNewFile(const std::string& path) {
  // O_EXCL makes the call fail with EEXIST when the name is taken, O_APPEND puts each write at the
  // end, and O_CLOEXEC keeps the descriptor from programs started by exec.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
}

Recorder::Recorder(platform::Clock& clock, const dtl::CommTrace* trace)
    : clock_(clock), trace_(trace) {}

Recorder::~Recorder() {
  if (recording_) Stop("ended");
}

platform::Status Recorder::Start(const RecorderSettings& settings) {
  // The running session is closed before settings_ changes, so its stop line still goes to its own
  // folder.
  if (recording_) Stop("started again");
  settings_ = settings;
  failure_ = {};
  failedInRow_ = 0;
  relays_.reset();
  pending_.reset();
  captures_ = 0;
  builder_ = SummaryBuilder();
  // No stamp matches a cleared hour_, so the OpenHour below opens a new pair of files.
  hour_.clear();
  std::error_code error;
  fs::create_directories(settings_.folder, error);
  if (error) {
    return {platform::Layer::kFile, 0,
            Message{"cannot make the folder %1: %2", {settings_.folder, error.message()}}};
  }
  // Looked up before this recording opens files of its own, so its own half-written lines cannot
  // turn up here.
  notices_ = IncompleteLines(settings_.folder);
  // A capture a program was writing when it was killed.
  for (const fs::directory_entry& entry : fs::directory_iterator(settings_.folder, error)) {
    const std::string name = entry.path().filename().string();
    // Matches the temporary names WriteCapture makes, such as
    // ".20270101-031205.failure.pcapng.part". ListRecordingFiles skips names with a leading dot,
    // so left alone they would take up disk without counting toward the cap.
    if (name.starts_with(".") && name.ends_with(".part") &&
        name.find(kFailureStem) != std::string::npos) {
      fs::remove(entry.path(), error);
    }
  }
  // Earlier recordings count toward the cap as well, and MakeRoom may remove them.
  used_ = 0;
  for (const RecordingFile& file : ListRecordingFiles(settings_.folder)) used_ += file.size;
  // Set before the first write, because Append refuses while it is false.
  recording_ = true;
  startedAt_ = clock_.Now();
  const auto now = clock_.WallNow();
  if (!OpenHour(now)) return failure_;
  if (!WriteEvent(now, kEventStart,
                  "cap " + std::to_string(settings_.maxBytes / kBytesPerMb) + " MB")) {
    return failure_;
  }
  builder_.Start(now);
  return {};
}

platform::Clock::Duration Recorder::elapsed() const { return clock_.Now() - startedAt_; }

// Called before every event and row; it returns at once while the local hour is the same.
// Otherwise it syncs and closes the old pair, then opens the new one.
bool Recorder::OpenHour(platform::Clock::WallTime now) {
  const std::string hour = HourStamp(now);
  if (hour == hour_) return true;
  if (!CloseFiles(true)) return false;
  hour_ = hour;
  // A program before this one may have written this hour: this one takes the next number.
  std::string stem = hour;
  // Either kind of file blocks the number for both, so a pair shares one stem: with
  // 20270101-03.events.csv there, both files become 20270101-03.2. An hour that comes back after
  // the clock was set back is numbered the same way.
  for (int n = 2; fs::exists(Path(settings_.folder, stem + kWeightSuffix)) ||
                  fs::exists(Path(settings_.folder, stem + kEventsSuffix));
       ++n) {
    stem = hour + "." + std::to_string(n);
  }
  for (File* file : {&events_, &weights_}) {
    file->name = stem + (file == &weights_ ? kWeightSuffix : kEventsSuffix);
    file->fd = settings_.openFile(Path(settings_.folder, file->name));
    if (file->fd < 0) {
      Fail(SystemError(Message{"cannot create %1: %2", {Path(settings_.folder, file->name)}},
                       errno));
      return false;
    }
  }
  weightsSyncedAt_ = clock_.Now();
  // The headers go through Append, so they count toward the cap. The folder is synced last, to
  // keep the two new names.
  return Append(events_, kEventsHeader) && Append(weights_, TrendCsvHeader()) && SyncFolder();
}

// Runs before the write, so the counted bytes stay within the cap. With a cap of 100,000,000,
// 99,999,990 used and a line of 40 bytes, a 3,000,000 byte file goes and 96,999,990 remain.
bool Recorder::MakeRoom(uint64_t bytes) {
  while (used_ + bytes > settings_.maxBytes) {
    const std::vector<RecordingFile> files = ListRecordingFiles(settings_.folder);
    // The two open files are passed over, as they are still being written; captures and closed
    // hours can go.
    const auto oldest = std::ranges::find_if(files, [this](const RecordingFile& file) {
      return file.name != weights_.name && file.name != events_.name;
    });
    if (oldest == files.end()) {
      Fail(Message{"the recording reached its cap of %1 MB in %2 with no older file left to remove",
                   {std::to_string(settings_.maxBytes / kBytesPerMb), settings_.folder}});
      return false;
    }
    std::error_code error;
    fs::remove(Path(settings_.folder, oldest->name), error);
    if (error) {
      Fail(
          Message{"cannot remove %1: %2", {Path(settings_.folder, oldest->name), error.message()}});
      return false;
    }
    // The listed size may differ from what was counted; the minimum keeps the unsigned count from
    // wrapping below zero.
    used_ -= std::min(used_, oldest->size);
  }
  return true;
}

bool Recorder::Append(File& file, const std::string& line) {
  if (!recording_ || !MakeRoom(line.size())) return false;
  size_t written = 0;
  // A short write goes on where it stopped and an interrupted one is tried again. A result of 0
  // sets no errno, so it is reported as a full disk.
  while (written < line.size()) {
    const ssize_t n = ::write(file.fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(SystemError(Message{"cannot write %1: %2", {Path(settings_.folder, file.name)}},
                       n < 0 ? errno : ENOSPC));
      return false;
    }
    written += static_cast<size_t>(n);
    // Counted piece by piece, so bytes that reached the file are in the total even if the next
    // piece fails.
    used_ += static_cast<uint64_t>(n);
  }
  return true;
}

bool Recorder::Sync(const File& file) {
  if (settings_.syncFile(file.fd) == 0) return true;
  Fail(SystemError(Message{"cannot write %1 to the disk: %2", {Path(settings_.folder, file.name)}},
                   errno));
  return false;
}

// New and renamed files stay in the folder through a power loss only once the folder is synced.
bool Recorder::SyncFolder() {
  // Wrapped as a File so that Sync can serve it. CloseFiles knows only the two member files, so
  // this descriptor is closed here, whether or not the sync worked.
  const File folder{".", ::open(settings_.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd < 0) {
    Fail(SystemError(Message{"cannot open %1: %2", {settings_.folder}}, errno));
    return false;
  }
  const bool synced = Sync(folder);
  ::close(folder.fd);
  return synced;
}

bool Recorder::WriteEvent(platform::Clock::WallTime now, const std::string& event,
                          const std::string& detail) {
  // The order matters: the hour is settled first, so the line lands in the file of its own hour,
  // and the sync covers the line just added.
  return OpenHour(now) && Append(events_, EventLine(now, event, detail)) && Sync(events_);
}

void Recorder::Poll(const WeightRecord& record) {
  if (!recording_) return;
  Tick();
  // Tick may have written a capture and failed, which ends the recording.
  if (!recording_) return;
  const auto now = clock_.WallNow();
  // The recovery line goes out before the row that proves it, and the count is cleared only once
  // that line is written.
  if (failedInRow_ > 0) {
    if (!WriteEvent(now, kEventRecovery,
                    "after " + std::to_string(failedInRow_) + " failed polls")) {
      return;
    }
    builder_.Recovery(now);
    failedInRow_ = 0;
  }
  const uint16_t relays = record.relayWord;
  // The first poll has nothing to compare with and logs no change. The last word is kept through
  // an outage, so a relay that switched meanwhile is logged at the first good poll.
  if (relays_) {
    for (const auto& [bit, event, index] :
         {std::tuple{relay_bits::kRelay1High, kEventRelay1, 0},
          std::tuple{relay_bits::kRelay2High, kEventRelay2, 1}}) {
      if (((*relays_ ^ relays) & bit) == 0) continue;
      if (!WriteEvent(now, event, relays & bit ? "High" : "Low")) return;
      builder_.RelayChange(now, index);
    }
  }
  relays_ = relays;
  const TrendSample sample = TrendSampleOf(record, now);
  // A poll without events has not yet checked the hour, so it is done here.
  if (!OpenHour(now) || !Append(weights_, TrendCsvRow(sample))) return;
  if (clock_.Now() - weightsSyncedAt_ >= settings_.weightSyncPeriod) {
    if (!Sync(weights_)) return;
    weightsSyncedAt_ = clock_.Now();
  }
  builder_.Row(sample);
}

// Counts failed polls in a row, which Poll later reports as "after 3 failed polls". Only the first
// asks for a capture, and only if there is a trace and no earlier capture is still waiting.
void Recorder::Failure(const std::string& cause) {
  if (!recording_) return;
  Tick();
  if (!recording_) return;
  const auto now = clock_.WallNow();
  if (!WriteEvent(now, kEventFailure, cause)) return;
  builder_.Failure(now, cause);
  // The first failed poll of an outage is the one worth its frames.
  if (failedInRow_++ == 0 && trace_ && !pending_) pending_ = PendingCapture{clock_.Now(), now};
}

void Recorder::Tick() {
  // A failure at 100 s with a window of 5 s is written by the first call at 105 s or later, when
  // the frames after it are in the trace.
  if (recording_ && pending_ && clock_.Now() >= pending_->at + settings_.captureWindow) {
    WriteCapture();
  }
}

// Needs pending_ to be set, which Failure does only when there is a trace; that is why trace_ is
// used unchecked.
void Recorder::WriteCapture() {
  const PendingCapture capture = *pending_;
  pending_.reset();
  std::vector<dtl::TraceEntry> entries;
  for (dtl::TraceEntry& entry : trace_->EntriesAfter(0)) {
    if (entry.time >= capture.at - settings_.captureWindow &&
        entry.time <= capture.at + settings_.captureWindow) {
      entries.push_back(std::move(entry));
    }
  }
  const bool encapsulated = std::ranges::any_of(entries, [](const dtl::TraceEntry& entry) {
    return entry.kind == dtl::TraceKind::kEncapsulation;
  });
  std::string bytes;
  if (encapsulated) {
    // The last argument is wall time minus trace time at the trace's start: 1,050 s against 50 s
    // gives 1,000 s, which added to a trace time gives wall time.
    const dtl::PcapngCapture pcapng = dtl::BuildPcapng(
        entries, trace_->driverNames(),
        trace_->WallTimeOf(trace_->start()).time_since_epoch() -
            trace_->start().time_since_epoch());
    bytes.assign(pcapng.bytes.begin(), pcapng.bytes.end());
  } else {
    bytes = dtl::TraceText(*trace_, entries);
  }
  // Named after the moment of the failure, not of the writing.
  const std::string name =
      SecondStamp(capture.wall) + kFailureStem + (encapsulated ? "pcapng" : "txt");
  // Written under another name and renamed when whole: the folder never shows half a capture.
  const std::string part = Path(settings_.folder, "." + name + ".part");
  File file{"." + name + ".part", settings_.openFile(part)};
  if (file.fd < 0) {
    Fail(SystemError(Message{"cannot create %1: %2", {part}}, errno));
    return;
  }
  // Synced before the rename; otherwise a power loss could leave the final name on a file without
  // its contents.
  const bool written = Append(file, bytes) && Sync(file);
  ::close(file.fd);
  std::error_code error;
  if (written) fs::rename(part, Path(settings_.folder, name), error);
  if (!written || error) {
    fs::remove(part, error);
    if (written) Fail(Message{"cannot rename %1", {part}});
    return;
  }
  if (!SyncFolder()) return;
  ++captures_;
}

void Recorder::Stop(const std::string& why) {
  if (!recording_) return;
  // Written early, with whatever frames after the failure the trace holds by now.
  if (pending_) WriteCapture();
  const auto now = clock_.WallNow();
  if (!WriteEvent(now, kEventStop, why)) return;
  builder_.Stop(now);
  if (!CloseFiles(true)) return;
  // Cleared last, since the stop line still has to pass Append.
  recording_ = false;
}

// Messages are built before this call, as closing clears the file names they use. The files are
// closed without a sync, because a failing sync would call this method again.
void Recorder::Fail(platform::Message why) {
  failure_ = {platform::Layer::kFile, 0, std::move(why)};
  recording_ = false;
  pending_.reset();
  // The summary ends at the last line the files hold, as a reading of the folder would.
  CloseFiles(false);
  hour_.clear();
}

// A descriptor of -1 marks a closed file, so a second call finds nothing to do.
bool Recorder::CloseFiles(bool sync) {
  for (File* file : {&weights_, &events_}) {
    if (file->fd < 0) continue;
    if (sync && !Sync(*file)) return false;  // the failure closed them
    ::close(file->fd);
    file->fd = -1;
    // Without its name here the file is no longer passed over by MakeRoom and may be removed.
    file->name.clear();
  }
  return true;
}

}  // namespace vesmer::module
