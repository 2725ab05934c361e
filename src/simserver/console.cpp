#include "simserver/console.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "simserver/command_line.h"
#include "simserver/settings.h"

namespace vesmer::simserver {
namespace {

constexpr int kPollMs = 100;

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Runs `words` on the server's thread; nothing when the server stopped first.
std::optional<platform::Status> Carry(asio::io_context& io, Server& server,
                                      const std::vector<std::string>& words,
                                      const std::atomic<bool>& stop) {
  auto result = std::make_shared<std::promise<platform::Status>>();
  std::future<platform::Status> answer = result->get_future();
  asio::post(io, [&server, words, result] { result->set_value(ApplySetting(server, words)); });
  while (answer.wait_for(std::chrono::milliseconds(kPollMs)) != std::future_status::ready) {
    if (stop || io.stopped()) return std::nullopt;
  }
  return answer.get();
}

// The next line of `input`, without its end; nothing at the end of input or on `stop`.
class LineReader {
 public:
  LineReader(int input, const std::atomic<bool>& stop) : input_(input), stop_(stop) {}

  std::optional<std::string> Next() {
    while (true) {
      if (const size_t end = pending_.find('\n'); end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      if (ended_) {
        if (pending_.empty()) return std::nullopt;
        return std::exchange(pending_, {});
      }
      if (stop_) return std::nullopt;
      pollfd fd{input_, POLLIN, 0};
      if (poll(&fd, 1, kPollMs) <= 0) continue;
      char buffer[512];
      const ssize_t n = read(input_, buffer, sizeof buffer);
      if (n <= 0) {
        ended_ = true;
      } else {
        pending_.append(buffer, static_cast<size_t>(n));
      }
    }
  }

 private:
  int input_;
  const std::atomic<bool>& stop_;
  std::string pending_;
  bool ended_ = false;
};

}  // namespace

void RunConsole(asio::io_context& io, Server& server, int input, std::ostream& out,
                const std::atomic<bool>& stop) {
  LineReader reader(input, stop);
  while (const std::optional<std::string> line = reader.Next()) {
    const std::vector<std::string> words = SplitWords(*line);
    if (words.empty()) continue;
    if (words[0] == "quit") {
      out << "ok" << std::endl;
      asio::post(io, [&io, &server] {
        server.Stop();
        io.stop();
      });
      return;
    }
    if (words[0] == "help") {
      out << Usage() << "ok" << std::endl;
      continue;
    }
    const std::optional<platform::Status> carried = Carry(io, server, words, stop);
    if (!carried) return;
    out << (carried->ok() ? "ok" : "error: " + carried->text()) << std::endl;
  }
}

}  // namespace vesmer::simserver
