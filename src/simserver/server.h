#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <array>

#include <asio.hpp>

#include "platform/clock.h"
#include "platform/result.h"
#include "sim/rack.h"
#include "simserver/enip_requests.h"
#include "simserver/reply_corruption.h"

namespace vesmer::simserver {

class Connection;
class Df1RackPort;

// Faults of the wire, as opposed to the card's.
struct WireFaults {
  bool refuseSessions = false;
  std::chrono::milliseconds replyDelay{0};  // every PCCC reply is held back this long
  std::chrono::milliseconds lateNext{0};    // the next PCCC reply is held back this much more
  int dropAtRequest = 0;  // the nth PCCC request from now ends its connection unanswered
  std::optional<Corruption> corruptNext;
};

// The virtual rack over EtherNet/IP: RegisterSession, UnRegisterSession, ListIdentity,
// ListServices, ListInterfaces and SendRRData with Execute PCCC, for any number of clients at
// once; and ListIdentity over UDP on the same port number, as a processor answers a browse. Everything runs on the thread that runs `io`; the other members must be called there
// too.
//
// The rack advances on `clock`, the real one but in tests. Like a processor that services messages
// between scans, it serves at most one PCCC message per scan period, and a scan follows each.
// Served at once, messages go through as fast as they come, each followed by the ladder logic and
// the card's look at its mailbox while the scans keep to the clock: a card that answers at
// once then answers within the next round trip, which shows the cost of the client alone, and
// one that answers after a delay does so on real time, however fast it is asked.
class Server {
 public:
  static constexpr uint32_t kIdentitySerial = 4410;

  // Refused, naming the step that failed ("bind: Address already in use"), when it cannot
  // listen on `listen`.
  static platform::Result<std::unique_ptr<Server>> Listen(asio::io_context& io,
                                                          std::shared_ptr<sim::Rack> rack,
                                                          const asio::ip::tcp::endpoint& listen,
                                                          platform::Clock& clock);

  asio::ip::tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }
  // Why ListIdentity is not answered over UDP; empty when it is.
  const std::string& udpFailure() const { return udpFailure_; }
  WireFaults& faults() { return faults_; }
  sim::Rack& rack() { return *rack_; }
  platform::Clock& clock() { return clock_; }
  const Identity& identity() const { return identity_; }
  // The rack's DF1 port when it is served on a serial line too; the line's settings act on it.
  void AttachDf1Port(Df1RackPort* port) { df1Port_ = port; }
  Df1RackPort* df1Port() const { return df1Port_; }

  void ServeAtOnce(bool on) { atOnce_ = on; }
  bool servesAtOnce() const { return atOnce_; }

  void DropConnections();
  void Stop();

  // For connections.
  uint32_t NewSession();
  // The time at which the next PCCC message is served: at once, but unless served at once at
  // least one scan period after the one served before.
  platform::Clock::TimePoint NextServiceSlot();
  void AdvanceRack();
  void Forget(const Connection* connection);

 private:
  Server(asio::ip::tcp::acceptor acceptor, std::shared_ptr<sim::Rack> rack, platform::Clock& clock);

  void Accept();
  void Tick();
  void ReceiveDatagram();

  std::shared_ptr<sim::Rack> rack_;
  platform::Clock& clock_;
  asio::ip::tcp::acceptor acceptor_;
  asio::ip::udp::socket udp_;
  std::array<uint8_t, 600> datagram_{};
  asio::ip::udp::endpoint datagramSender_;
  std::string udpFailure_;
  asio::steady_timer tick_;
  std::set<std::shared_ptr<Connection>> connections_;
  Identity identity_;
  WireFaults faults_;
  uint32_t nextSession_;
  platform::Clock::TimePoint lastService_{};
  bool atOnce_ = false;
  Df1RackPort* df1Port_ = nullptr;
};

}  // namespace vesmer::simserver
