#include "dtl/serial_line.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace vesmer::dtl {
namespace {

constexpr std::array<std::pair<int, speed_t>, 11> kSpeeds{{{110, B110},
                                                           {300, B300},
                                                           {600, B600},
                                                           {1200, B1200},
                                                           {2400, B2400},
                                                           {4800, B4800},
                                                           {9600, B9600},
                                                           {19200, B19200},
                                                           {38400, B38400},
                                                           {57600, B57600},
                                                           {115200, B115200}}};

speed_t SpeedOf(int baud) {
  for (const auto& [rate, speed] : kSpeeds) {
    if (rate == baud) return speed;
  }
  return B0;
}

int SetUp(int fd, const SerialSettings& settings) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return errno;
  cfmakeraw(&tio);
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_cflag &= ~(CSTOPB | CRTSCTS | PARENB | PARODD);
  tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  if (settings.parity != SerialParity::kNone) {
    tio.c_cflag |= PARENB;
    if (settings.parity == SerialParity::kOdd) tio.c_cflag |= PARODD;
    // A byte that fails the parity check arrives as 0 and spoils its frame's checksum.
    tio.c_iflag |= INPCK;
  }
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  const speed_t speed = SpeedOf(settings.baud);
  if (speed == B0) return EINVAL;
  if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0) return errno;
  if (tcsetattr(fd, TCSANOW, &tio) != 0) return errno;
  tcflush(fd, TCIOFLUSH);
  return 0;
}

}  // namespace

bool IsSupportedBaud(int baud) { return SpeedOf(baud) != B0; }

std::vector<int> SupportedBauds() {
  std::vector<int> rates;
  for (const auto& [rate, speed] : kSpeeds) rates.push_back(rate);
  return rates;
}

SerialLine::~SerialLine() { Close(); }

int SerialLine::Open(const std::string& device, const SerialSettings& settings) {
  Close();
  // Non-blocking so that opening does not wait for a modem's carrier; reads and writes block.
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = SetUp(fd, settings);
  if (error == 0) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  }
  if (error == 0) error = MakeWakePipe();
  if (error != 0) {
    ::close(fd);
    Close();
    return error;
  }
  fd_ = fd;
  return 0;
}

int SerialLine::Adopt(int fd) {
  Close();
  if (const int error = MakeWakePipe(); error != 0) return error;
  fd_ = fd;
  return 0;
}

int SerialLine::MakeWakePipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return errno;
  wakeRead_ = ends[0];
  wakeWrite_ = ends[1];
  return 0;
}

void SerialLine::Close() {
  for (int* fd : {&fd_, &wakeRead_, &wakeWrite_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

bool SerialLine::WriteAll(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return true;
}

SerialLine::ReadResult SerialLine::Read(std::span<uint8_t> buffer, int timeoutMs) {
  using Kind = ReadResult::Kind;
  while (true) {
    pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {fd_, POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return {Kind::kGone};
    }
    if (ready == 0) return {Kind::kTimedOut};
    if (fds[0].revents != 0) return {Kind::kInterrupted};
    if ((fds[1].revents & POLLIN) == 0) return {Kind::kGone};  // hang-up or error only
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n > 0) return {Kind::kData, static_cast<size_t>(n)};
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return {Kind::kGone};
  }
}

void SerialLine::Interrupt() {
  const uint8_t wake = 1;
  if (wakeWrite_ >= 0) {
    [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &wake, 1);
  }
}

}  // namespace vesmer::dtl
