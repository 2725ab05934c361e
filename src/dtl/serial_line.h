#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vesmer::dtl {

enum class SerialParity { kNone, kEven, kOdd };

struct SerialSettings {
  int baud = 19200;
  SerialParity parity = SerialParity::kNone;
};

bool IsSupportedBaud(int baud);
// Every rate IsSupportedBaud takes, slowest first.
std::vector<int> SupportedBauds();

// A serial device (or one end of a pseudo-terminal) used raw: 8 data bits, 1 stop bit, no
// flow control, every byte passed as it is. A read can be interrupted from another thread.
class SerialLine {
 public:
  struct ReadResult {
    enum class Kind { kData, kTimedOut, kInterrupted, kGone } kind;
    size_t count = 0;
  };

  SerialLine() = default;
  ~SerialLine();
  SerialLine(const SerialLine&) = delete;
  SerialLine& operator=(const SerialLine&) = delete;

  // Opens and sets up `device`. Returns 0 or the errno value of the step that failed.
  int Open(const std::string& device, const SerialSettings& settings);
  // Takes over `fd`, already set up (a pseudo-terminal master, for instance). 0 or errno.
  int Adopt(int fd);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  bool WriteAll(std::span<const uint8_t> bytes);
  // Waits for bytes, at most `timeoutMs` (negative: no limit), unless interrupted.
  ReadResult Read(std::span<uint8_t> buffer, int timeoutMs = -1);
  // Makes the read in progress, and every later one, return kInterrupted until Close.
  void Interrupt();

 private:
  int MakeWakePipe();

  int fd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
};

}  // namespace vesmer::dtl
