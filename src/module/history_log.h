#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/status.h"

namespace vesmer::module {

// The change history: one file per machine, one JSON object per line, appended to and never
// rewritten. Each line starts with "prev", the SHA-256 of the whole line before it (64 zeros
// on the first), and ends with "hash", the SHA-256 of its own text up to that member, so an
// edit of any character is found at the line edited.
using HistoryRecord = nlohmann::ordered_json;

inline constexpr int32_t kCauseHistoryUnwritable = 30;

struct HistoryLine {
  int number = 0;     // 1-based
  std::string text;   // as stored, without the line end
  bool terminated = true;  // false for a last line cut short
  HistoryRecord record;  // null when the line is no JSON object
};

struct HistoryCheck {
  // 0 when the chain is whole; otherwise the first line that breaks it, and why.
  int brokenLine = 0;
  std::string problem;
  // Lines cut short by a writer that died, each acknowledged by the line after it.
  std::vector<int> tornLines;
  int lines = 0;
  // The SHA-256 of the last line; empty for an empty log.
  std::string head;

  bool whole() const { return brokenLine == 0; }
};

class HistoryLog {
 public:
  explicit HistoryLog(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // Appends `record` as one line, chained to the last one, under an exclusive flock of the
  // file so that programs appending at once each keep their line, and synced to disk before it
  // returns. A last line without its line end (a writer killed mid-line) is left as it is,
  // the new line starts after it and says so; `tornNotice` then tells the line's number.
  platform::Status Append(HistoryRecord record, std::string* tornNotice = nullptr);

  // Every line of the file; a missing file is an empty log.
  platform::Status Read(std::vector<HistoryLine>& lines) const;

  // Walks the chain from the first line.
  HistoryCheck Verify() const;

 private:
  std::string path_;
};

// The SHA-256 a line's successor carries as "prev".
std::string HistoryLineHash(const std::string& text);
// Walks the chain over lines already read.
HistoryCheck VerifyHistory(const std::vector<HistoryLine>& lines);
// The number of the line whose hash is `head` if the chain is whole up to it, else 0.
int LineWithHead(const std::vector<HistoryLine>& lines, const std::string& head);

}  // namespace vesmer::module
