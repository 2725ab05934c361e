#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dtl/comm_trace.h"
#include "module/recording_summary.h"
#include "module/weight_record.h"
#include "platform/clock.h"
#include "platform/status.h"

namespace vesmer::module {

// Opens a new file for appending, never one that exists; a descriptor, or -1 with errno.
int OpenNewFile(const std::string& path);

struct RecorderSettings {
  std::string folder;
  uint64_t maxBytes = 100'000'000;
  // The frames kept of each failure: this long before it and after it.
  platform::Clock::Duration captureWindow = std::chrono::seconds(5);
  std::function<int(const std::string& path)> openFile = OpenNewFile;
  // Puts a file's or a folder's writes on the disk; 0, or -1 with errno.
  std::function<int(int fd)> syncFile = ::fsync;
  // A power loss takes at most this much of the weight rows; the events go to the disk each.
  platform::Clock::Duration weightSyncPeriod = std::chrono::minutes(1);
};

// Writes every poll of the weight record to a recording folder (see recording_files.h) as it
// comes. Each line goes to the file whole in one write, so a program killed at any moment leaves
// at most its last line cut off; every event, every capture and each hour's files when they
// close are on the disk before the recorder goes on, the weight rows at least once a period. When the folder reaches its cap the oldest files go; when a
// write fails or nothing is left to remove, the recording stops and says why, and the caller
// goes on polling.
class Recorder {
 public:
  // `trace`, when given, is where the frames of each failure come from.
  Recorder(platform::Clock& clock, const dtl::CommTrace* trace);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Success when the recording runs; else why it could not start.
  platform::Status Start(const RecorderSettings& settings);
  void Poll(const WeightRecord& record);
  void Failure(const std::string& cause);
  // Between polls: writes a failure's frames once the time after it has passed.
  void Tick();
  // `why` goes into the events file.
  void Stop(const std::string& why);

  bool recording() const { return recording_; }
  // Why the recording stopped by itself; success while it runs or after Stop.
  const platform::Status& failure() const { return failure_; }
  // What Start found: lines that an earlier program left cut off.
  const std::vector<std::string>& notices() const { return notices_; }
  const std::string& folder() const { return settings_.folder; }
  uint64_t folderBytes() const { return used_; }
  platform::Clock::Duration elapsed() const;
  size_t captures() const { return captures_; }
  RecordingSummary Summary() const { return builder_.Result(); }

 private:
  struct File {
    std::string name;
    int fd = -1;
  };
  struct PendingCapture {
    platform::Clock::TimePoint at;
    platform::Clock::WallTime wall;
  };

  bool OpenHour(platform::Clock::WallTime now);
  bool Append(File& file, const std::string& line);
  bool Sync(const File& file);
  bool SyncFolder();
  bool MakeRoom(uint64_t bytes);
  void WriteCapture();
  bool WriteEvent(platform::Clock::WallTime now, const std::string& event,
                  const std::string& detail);
  void Fail(platform::Message why);
  // `sync`: the files' writes go to the disk first.
  bool CloseFiles(bool sync);

  platform::Clock& clock_;
  const dtl::CommTrace* trace_;
  RecorderSettings settings_;
  bool recording_ = false;
  platform::Status failure_;
  std::vector<std::string> notices_;
  std::string hour_;
  File weights_;
  File events_;
  uint64_t used_ = 0;
  platform::Clock::TimePoint startedAt_{};
  platform::Clock::TimePoint weightsSyncedAt_{};
  int64_t failedInRow_ = 0;
  std::optional<uint16_t> relays_;
  std::optional<PendingCapture> pending_;
  size_t captures_ = 0;
  SummaryBuilder builder_;
};

}  // namespace vesmer::module
