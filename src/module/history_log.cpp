/*
 * Keeps a log of JSON lines chained by SHA-256: each record carries the hash of the line before as
 * "prev" and the hash of its own text as "hash". Append locks the file, reads it, links the new
 * record to the last line and syncs it to disk. Read splits the file into lines, and VerifyHistory
 * walks them from the first, so an edit that leaves the hashes alone shows up at the edited line.
 * A record cut short is told apart from a broken chain.
 */
#include "module/history_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "module/sha256.h"

namespace vesmer::module {
namespace {

const std::string kFirstPrev(64, '0');
constexpr std::string_view kHashKey = ",\"hash\":\"";
// The 9 characters of the key, 64 hexadecimal digits and the closing quote and brace make 75,
// counted back from the end of a line.
constexpr size_t kHashSuffix = kHashKey.size() + 64 + 2;

platform::Status Unwritable(const std::string& path, const char* what) {
  return {platform::Layer::kSettings, kCauseHistoryUnwritable,
          "change history " + path + ": " + what + ": " + std::strerror(errno)};
}

// Closes the descriptor, and with it the flock, on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool ReadAll(int fd, std::string& text) {
  text.clear();
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    text.append(buffer, static_cast<size_t>(got));
    at += got;
  }
}

bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

std::vector<HistoryLine> SplitLines(const std::string& text) {
  std::vector<HistoryLine> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    HistoryLine line;
    line.number = static_cast<int>(lines.size()) + 1;
    line.terminated = end != std::string::npos;
    line.text = text.substr(start, line.terminated ? end - start : std::string::npos);
    // Parsing with exceptions off yields a discarded value for bad text; that and any non-object
    // become null, so the line stays in the list with its number.
    line.record = HistoryRecord::parse(line.text, nullptr, false);
    if (!line.record.is_object()) line.record = nullptr;
    const bool terminated = line.terminated;
    lines.push_back(std::move(line));
    if (!terminated) break;
    start = end + 1;
  }
  return lines;
}

// Why `line` is not a sound link after a line hashing to `prev`; empty when it is.
std::string LinkProblem(const HistoryLine& line, const std::string& prev) {
  if (!line.record.is_object()) return "not a JSON object";
  const std::string& text = line.text;
  if (text.size() < kHashSuffix || text.compare(text.size() - kHashSuffix, kHashKey.size(),
                                                kHashKey) != 0 || text.back() != '}') {
    return "no \"hash\" at its end";
  }
  // Append hashes the record before adding the suffix, so the suffix is cut and the brace put
  // back: {"a":1,"hash":"..."} is hashed as {"a":1}. The stored text is used because dumping the
  // parsed record again could give other bytes.
  const std::string stated = text.substr(text.size() - kHashSuffix + kHashKey.size(), 64);
  const std::string body = text.substr(0, text.size() - kHashSuffix) + "}";
  if (Sha256Hex(body) != stated) return "its text does not match its \"hash\"";
  const auto found = line.record.find("prev");
  if (found == line.record.end() || !found->is_string() || *found != prev) {
    return "its \"prev\" is not the SHA-256 of the line before";
  }
  return {};
}

// Members of a wrong type (a line edited by hand) acknowledge nothing.
bool AcknowledgesTorn(const HistoryLine& next, const HistoryLine& torn) {
  if (!next.record.is_object()) return false;
  const auto flag = next.record.find("tornBefore");
  const auto prev = next.record.find("prev");
  return flag != next.record.end() && *flag == true && prev != next.record.end() &&
         *prev == HistoryLineHash(torn.text);
}

}  // namespace

// Covers the whole line with its "hash" member but without the newline, whereas the "hash" member
// covers the text as it was before that member was added.
std::string HistoryLineHash(const std::string& text) { return Sha256Hex(text); }

// A faulty line counts as torn when it is the last and lacks its newline, or when the next line
// acknowledges it; otherwise the walk stops there and the line is reported as broken. The head is
// the last line's hash even when the chain broke earlier.
HistoryCheck VerifyHistory(const std::vector<HistoryLine>& lines) {
  HistoryCheck check;
  check.lines = static_cast<int>(lines.size());
  std::string prev = kFirstPrev;
  for (size_t i = 0; i < lines.size(); ++i) {
    const HistoryLine& line = lines[i];
    std::string problem = LinkProblem(line, prev);
    const bool last = i + 1 == lines.size();
    if (!problem.empty()) {
      const bool acknowledged = !last && AcknowledgesTorn(lines[i + 1], line);
      if (acknowledged || (last && !line.terminated)) {
        // A torn line is anchored only by the line after it; its own "prev" is not trusted.
        check.tornLines.push_back(line.number);
        prev = HistoryLineHash(line.text);
        continue;
      }
      check.brokenLine = line.number;
      check.problem = std::move(problem);
      break;
    }
    prev = HistoryLineHash(line.text);
  }
  if (!lines.empty()) check.head = HistoryLineHash(lines.back().text);
  return check;
}

// Gives 0 when no line has that hash. A match at or after a broken line does not count, so the
// number returned lies in the part that verified.
int LineWithHead(const std::vector<HistoryLine>& lines, const std::string& head) {
  const HistoryCheck check = VerifyHistory(lines);
  for (const HistoryLine& line : lines) {
    if (!check.whole() && line.number >= check.brokenLine) return 0;
    if (HistoryLineHash(line.text) == head) return line.number;
  }
  return 0;
}

platform::Status HistoryLog::Read(std::vector<HistoryLine>& lines) const {
  lines.clear();
  const Descriptor fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return {};
    return Unwritable(path_, "cannot open");
  }
  std::string text;
  if (!ReadAll(fd.get(), text)) return Unwritable(path_, "cannot read");
  lines = SplitLines(text);
  return {};
}

HistoryCheck HistoryLog::Verify() const {
  std::vector<HistoryLine> lines;
  if (const platform::Status read = Read(lines); !read.ok()) {
    HistoryCheck check;
    check.brokenLine = 1;
    check.problem = read.text();
    return check;
  }
  return VerifyHistory(lines);
}

platform::Status HistoryLog::Append(HistoryRecord record, std::string* tornNotice) {
  const Descriptor fd(::open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (fd.get() < 0) return Unwritable(path_, "cannot open");
  // The lock is held from before the read until the descriptor closes; two writers could otherwise
  // link to the same last line and fork the chain.
  while (::flock(fd.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return Unwritable(path_, "cannot lock");
  }
  std::string text;
  if (!ReadAll(fd.get(), text)) return Unwritable(path_, "cannot read");

  std::string prefix;
  HistoryRecord line;
  line["prev"] = kFirstPrev;
  if (!text.empty()) {
    const bool torn = text.back() != '\n';
    // Finds the last line without its newline. For "a\nb\n" end is 3, the search from 2 finds the
    // newline at 1, and the line is "b". A lone newline gives end 0, and start >= end then selects
    // the empty line.
    const size_t end = torn ? text.size() : text.size() - 1;
    const size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
    const size_t from = start == std::string::npos || start >= end ? 0 : start + 1;
    line["prev"] = HistoryLineHash(text.substr(from, end - from));
    if (torn) {
      prefix = "\n";
      line["tornBefore"] = true;
      if (tornNotice != nullptr) {
        const auto number = std::count(text.begin(), text.end(), '\n') + 1;
        *tornNotice = "change history " + path_ + ": line " + std::to_string(number) +
                      " was cut short; the next record starts after it";
      }
    }
  }
  for (auto& [key, value] : record.items()) {
    if (key != "prev" && key != "hash" && key != "tornBefore") line[key] = value;
  }
  // Invalid UTF-8 is replaced rather than thrown on; the hash is taken after that, so it matches
  // what is stored.
  const std::string body = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string stored =
      body.substr(0, body.size() - 1) + std::string(kHashKey) + Sha256Hex(body) + "\"}\n";
  if (!WriteAll(fd.get(), prefix + stored)) return Unwritable(path_, "cannot write");
  if (::fsync(fd.get()) != 0) return Unwritable(path_, "cannot sync");
  return {};
}

}  // namespace vesmer::module
