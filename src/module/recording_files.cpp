/*
 * Makes the names and event lines of a recording folder and reads the folder back. EventLine and
 * ParseEvent are counterparts: a change to the quoting in one needs the same change in the other.
 * SummarizeFolder parses the weight and events files into one list, sorts it by time and feeds it
 * to a SummaryBuilder through the same calls the live recorder makes. Lines it cannot parse become
 * notes in the summary instead of ending the reading.
 */
#include "module/recording_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "module/number_format.h"

namespace vesmer::module {
namespace {

namespace fs = std::filesystem;
using WallTime = platform::Clock::WallTime;

// The leading dot marks a capture still being written. The failure stem is looked for anywhere in
// the name, because the ending after it varies.
bool IsRecordingFile(const std::string& name) {
  return !name.starts_with(".") &&
         (name.ends_with(kWeightSuffix) || name.ends_with(kEventsSuffix) ||
          name.find(kFailureStem) != std::string::npos);
}

std::string ReadWhole(const fs::path& path) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty
  // text.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits one CSV line of the events file: time, event, and the quoted detail.
bool ParseEvent(const std::string& line, WallTime& time, std::string& event, std::string& detail) {
  const size_t first = line.find(',');
  // Without a first comma the second is npos too, so one test covers both.
  const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
  if (second == std::string::npos) return false;
  const auto parsed = ParseIsoTime(std::string_view(line).substr(0, first));
  if (!parsed) return false;
  // Time and event are filled in before the detail is checked, so the outputs count only when the
  // result is true.
  time = *parsed;
  event = line.substr(first + 1, second - first - 1);
  // Only the first two commas split the line; those in the detail stay part of it.
  const std::string quoted = line.substr(second + 1);
  // The size test turns away a single quote mark, which would otherwise pass as both opening and
  // closing.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  detail.clear();
  // Walks between the outer quotes. For a""b it takes a, then one quote, skips the second and
  // takes b, giving a"b.
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    detail += quoted[i];
    if (quoted[i] == '"') ++i;  // a doubled quote stands for one
  }
  return true;
}

// Takes exactly six fields: time, gross, net, rate, motion as 0 or 1, and the unit. The sample may
// be partly filled when the result is false.
bool ParseRow(const std::string& line, TrendSample& sample) {
  std::vector<std::string> fields;
  size_t begin = 0;
  for (size_t comma; (comma = line.find(',', begin)) != std::string::npos; begin = comma + 1) {
    fields.push_back(line.substr(begin, comma - begin));
  }
  // The text after the last comma; a line ending in a comma gives an empty last field here.
  fields.push_back(line.substr(begin));
  if (fields.size() != 6) return false;
  const auto time = ParseIsoTime(fields[0]);
  if (!time) return false;
  char* end = nullptr;
  float* targets[] = {&sample.gross, &sample.net, &sample.rate};
  for (size_t i = 0; i < 3; ++i) {
    *targets[i] = std::strtof(fields[i + 1].c_str(), &end);
    // strtof has to stop at the end of the field, so "12x" is refused. An empty field is tested
    // separately, because strtof stops at its end as well.
    if (fields[i + 1].empty() || *end != '\0') return false;
  }
  if (fields[4] != "0" && fields[4] != "1") return false;
  if (fields[5] != WeightUnitText(true) && fields[5] != WeightUnitText(false)) return false;
  sample.time = *time;
  sample.motion = fields[4] == "1";
  sample.kilograms = fields[5] == WeightUnitText(true);
  return true;
}

// One line of the files, to be fed to the summary in the order of time.
struct Line {
  // For a row this is copied from the sample, so that rows and events sort on one field.
  WallTime time;
  bool row = false;
  TrendSample sample;
  std::string event;
  std::string detail;
  // Within one moment a start comes first and a stop last.
  int Rank() const { return event == kEventStart ? 0 : event == kEventStop ? 2 : 1; }
};

}  // namespace

std::string HourStamp(WallTime time) {
  // tm_year counts from 1900 and tm_mon from 0, so 127 and 0 give "202701". The zero-padded
  // fields, largest unit first, let names sort by date and hour.
  const std::tm t = platform::LocalTime(time);
  char text[64];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour);
  return text;
}

std::string SecondStamp(WallTime time) {
  const std::tm t = platform::LocalTime(time);
  char text[64];
  std::snprintf(text, sizeof text, "%s%02d%02d", HourStamp(time).c_str(), t.tm_min, t.tm_sec);
  return text;
}

std::string EventLine(WallTime time, const std::string& event, const std::string& detail) {
  std::string line = IsoLocalTime(time) + "," + event + ",\"";
  for (const char c : detail) {
    // Line breaks become spaces, because the readers take each newline as the end of an entry.
    if (c == '\n' || c == '\r') {
      line += ' ';
      continue;
    }
    line += c;
    // Doubled so that ParseEvent can tell a quote in the detail from the closing one: say "no" is
    // stored as say ""no"".
    if (c == '"') line += '"';
  }
  return line + "\"\n";
}

// Uses the calls that report through an error code, so a folder that cannot be opened gives an
// empty list instead of an exception.
std::vector<RecordingFile> ListRecordingFiles(const std::string& folder) {
  std::vector<RecordingFile> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || !IsRecordingFile(name)) continue;
    const uintmax_t size = entry.file_size(error);
    // A file whose size cannot be read, perhaps because it was just removed, is listed with 0
    // bytes.
    files.push_back({name, error ? 0 : static_cast<uint64_t>(size)});
  }
  // Directories come in no set order; MakeRoom relies on this sort when it takes the first file
  // that is not open.
  std::ranges::sort(files, {}, &RecordingFile::name);
  return files;
}

std::vector<std::string> IncompleteLines(const std::string& folder) {
  std::vector<std::string> found;
  for (const RecordingFile& file : ListRecordingFiles(folder)) {
    // Captures need not end in a newline, and an empty file has no last byte to read.
    if (file.name.find(kFailureStem) != std::string::npos || file.size == 0) continue;
    std::ifstream in(fs::path(folder) / file.name, std::ios::binary);
    in.seekg(-1, std::ios::end);
    // Reads just the last byte. It starts as a newline, and a failed read reports nothing.
    char last = '\n';
    if (in.get(last) && last != '\n') {
      found.push_back(file.name + " ends in an incomplete line: the recording was cut off there");
    }
  }
  return found;
}

platform::Result<RecordingSummary> SummarizeFolder(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    return platform::Status(platform::Layer::kFile, 0, "no recording folder " + folder);
  }
  std::vector<Line> lines;
  SummaryBuilder builder;
  for (const RecordingFile& file : ListRecordingFiles(folder)) {
    const bool weights = file.name.ends_with(kWeightSuffix);
    if (!weights && !file.name.ends_with(kEventsSuffix)) continue;
    const std::string text = ReadWhole(fs::path(folder) / file.name);
    size_t begin = 0;
    // Counts from 1, header included, so the number in a note is the one an editor shows.
    for (int number = 1; begin < text.size(); ++number) {
      const size_t end = text.find('\n', begin);
      // A tail without its newline is not parsed, as there is no telling how much of it is there.
      if (end == std::string::npos) {
        builder.Problem(file.name + " ends in an incomplete line: the recording was cut off there");
        break;
      }
      const std::string content = text.substr(begin, end - begin);
      begin = end + 1;
      // The header is recognised only as the first line; the newline cut off above is put back for
      // the comparison. Any other first line is parsed as data.
      if (number == 1 && (content + "\n" == (weights ? TrendCsvHeader() : kEventsHeader))) continue;
      Line line;
      line.row = weights;
      const bool parsed = weights ? ParseRow(content, line.sample)
                                  : ParseEvent(content, line.time, line.event, line.detail);
      if (!parsed) {
        builder.Problem(file.name + " line " + std::to_string(number) +
                        " is not a line of a recording; left out");
        continue;
      }
      if (weights) line.time = line.sample.time;
      lines.push_back(std::move(line));
    }
  }
  // The files of one hour are read one after the other; the summary wants the two merged.
  std::ranges::stable_sort(lines, [](const Line& a, const Line& b) {
    // Entries of equal time and rank keep the order they were read in. Of a pair, ".events.csv"
    // sorts before ".weight.csv", so a recovery still comes before the row of the same poll, as it
    // did live.
    return a.time != b.time ? a.time < b.time : a.Rank() < b.Rank();
  });
  // An event with a name not listed here is passed over without a note.
  for (const Line& line : lines) {
    if (line.row) {
      builder.Row(line.sample);
    } else if (line.event == kEventStart) {
      builder.Start(line.time);
    } else if (line.event == kEventStop) {
      builder.Stop(line.time);
    } else if (line.event == kEventFailure) {
      builder.Failure(line.time, line.detail);
    } else if (line.event == kEventRecovery) {
      builder.Recovery(line.time);
    } else if (line.event == kEventRelay1 || line.event == kEventRelay2) {
      builder.RelayChange(line.time, line.event == kEventRelay1 ? 0 : 1);
    }
  }
  return builder.Result();
}

}  // namespace vesmer::module
