// A processor switched on after the program: opening the link does not depend on it, and the
// next message once it is there reaches it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

#include "module/block_transfers.h"
#include "module/messages.h"
#include "module/run_state.h"
#include "module/startup.h"
#include "settings/address_builder.h"
#include "simdriver/simulated_drivers.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;

// A loopback port held by a socket that is bound but does not listen: a connection to it is
// refused, and vesmer-sim can still take it over (both sockets allow the address's reuse).
class ReservedPort {
 public:
  ReservedPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~ReservedPort() { ::close(fd_); }
  uint16_t port() const { return port_; }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

TEST(LateProcessor, LinkOpensWithoutItAndTheNextMessageReachesIt) {
  ReservedPort reserved;
  ASSERT_NE(reserved.port(), 0);
  const std::string port = std::to_string(reserved.port());
  platform::Clock& clock = platform::SystemClock();
  simdriver::SimulatedDrivers drivers = simdriver::SetUpDrivers(
      {{"plant", {{"type", "ethernet"}, {"host", SimServerProcess::kHost}, {"port", port}}}},
      clock);
  platform::TimerQueue timers(clock);
  module::RunState state(*drivers.library, timers);
  settings::BuildAddressFromSettings(state.settings(), state.destination());

  ASSERT_EQ(state.OpenLinkSession(), 0);
  EXPECT_TRUE(state.LinkOpen());
  // Retried while nobody listens: each try fails with the host, the port and the reason.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(module::FirstContact(state), module::kCommunicationFailure);
    EXPECT_EQ(state.card.lastStatus().Text(),
              "connection: cannot connect to 127.0.0.1:" + port + ": Connection refused");
  }

  SimServerProcess server({"--listen", std::string(SimServerProcess::kHost) + ":" + port});
  ASSERT_TRUE(server.running()) << server.greeting();
  ASSERT_EQ(server.port(), reserved.port());
  ASSERT_EQ(server.Command("weight 25"), "ok");
  EXPECT_EQ(module::FirstContact(state), "");
  ASSERT_TRUE(module::ReadWeightRecord(state).ok());
  ASSERT_TRUE(module::ReadWeightRecord(state).ok());
  EXPECT_NEAR(state.weight.grossWeight, 25.0f, 0.05f);
  state.CloseLinkSession();
}

}  // namespace
}  // namespace vesmer::integration
