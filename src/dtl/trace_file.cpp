#include "dtl/trace_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "dtl/pcapng_capture.h"
#include "dtl/trace_text.h"

namespace vesmer::dtl {
namespace {

constexpr std::string_view kPcapngSuffix = ".pcapng";

platform::Status WriteFile(const std::string& path, const char* data, size_t size) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(data, static_cast<std::streamsize>(size));
  if (out) out.close();
  if (out) return {};
  const int error = errno;
  return {platform::Layer::kFile, error,
          "cannot write " + path + (error != 0 ? ": " + std::string(std::strerror(error)) : "")};
}

}  // namespace

TraceFileFormat TraceFileFormatFor(std::string_view path) {
  const bool capture = path.size() > kPcapngSuffix.size() &&
                       std::ranges::equal(path.substr(path.size() - kPcapngSuffix.size()),
                                          kPcapngSuffix, [](char a, char b) {
                                            return std::tolower(static_cast<unsigned char>(a)) == b;
                                          });
  return capture ? TraceFileFormat::kPcapng : TraceFileFormat::kText;
}

platform::Result<SavedTrace> WriteTraceFile(const std::string& path, const CommTrace& trace) {
  const std::vector<TraceEntry> entries = trace.EntriesAfter(0);
  if (TraceFileFormatFor(path) == TraceFileFormat::kPcapng) {
    const PcapngCapture capture = BuildPcapng(
        entries, trace.driverNames(),
        trace.WallTimeOf(trace.start()).time_since_epoch() - trace.start().time_since_epoch());
    platform::Status written =
        WriteFile(path, reinterpret_cast<const char*>(capture.bytes.data()), capture.bytes.size());
    if (!written.ok()) return written;
    return SavedTrace{capture.leftOut};
  }
  const std::string text = TraceText(trace, entries);
  platform::Status written = WriteFile(path, text.data(), text.size());
  if (!written.ok()) return written;
  return SavedTrace{};
}

}  // namespace vesmer::dtl
