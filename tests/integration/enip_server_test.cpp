// vesmer-sim's side of EtherNet/IP, byte by byte, from a bare client on loopback.
#include <gtest/gtest.h>

#include <asio.hpp>

#include "dtl/dtl_api.h"
#include "dtl/enip_codec.h"
#include "dtl/ethernet_transport.h"
#include "dtl/pccc_packet.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;
namespace enip = dtl::enip;
using Bytes = std::vector<uint8_t>;

constexpr enip::RequestorId kRequestor{0x1234, 0xCAFEF00D};

// A blocking EtherNet/IP client that sends whatever it is given.
class BareClient {
 public:
  explicit BareClient(uint16_t port) : socket_(io_) {
    socket_.connect({asio::ip::make_address(SimServerProcess::kHost), port});
  }

  void Send(const Bytes& request) { asio::write(socket_, asio::buffer(request)); }
  Bytes Exchange(const Bytes& request) {
    Send(request);
    return Receive();
  }
  Bytes Receive() {
    Bytes frame(enip::kHeaderSize);
    asio::read(socket_, asio::buffer(frame));
    frame.resize(enip::kHeaderSize + enip::ParseHeader(frame)->length);
    asio::read(socket_,
               asio::buffer(frame.data() + enip::kHeaderSize, frame.size() - enip::kHeaderSize));
    return frame;
  }
  // True when the server has closed the connection.
  bool Closed() {
    uint8_t byte;
    asio::error_code ec;
    asio::read(socket_, asio::buffer(&byte, 1), ec);
    return ec == asio::error::eof;
  }
  uint32_t Register() {
    const enip::SessionReply reply =
        enip::DecodeRegisterSessionReply(Exchange(enip::EncodeRegisterSession()));
    EXPECT_EQ(reply.fault, enip::ReplyFault::kNone);
    return reply.session;
  }
  // One PCCC command to the processor; its reply packet, empty when the reply was not one.
  Bytes Pccc(uint32_t session, uint16_t tns, const Bytes& function) {
    const Bytes packet = dtl::BuildCommandPacket(dtl::kPcccCommand, tns, function.data(),
                                                 static_cast<uint32_t>(function.size()));
    const Bytes frame = Exchange(enip::EncodeExecutePccc(session, kRequestor, packet));
    const enip::PcccReply reply = enip::DecodeExecutePcccReply(frame, session, kRequestor);
    EXPECT_EQ(reply.fault, enip::ReplyFault::kNone);
    EXPECT_EQ(reply.tns, tns);
    return Bytes(reply.packet.begin(), reply.packet.end());
  }

 private:
  asio::io_context io_;
  asio::ip::tcp::socket socket_;
};

class EnipServer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.running()) << server.greeting(); }

  SimServerProcess server;
};

TEST_F(EnipServer, ListIdentityNeedsNoSessionAndNamesTheServer) {
  BareClient client(server.port());
  // A NOP gets no answer: the next reply is the identity.
  client.Send(enip::Frame({.command = enip::command::kNop}, {}));
  const Bytes reply = client.Exchange(enip::Frame({.command = enip::command::kListIdentity}, {}));
  const enip::Header header = *enip::ParseHeader(reply);
  EXPECT_EQ(header.command, enip::command::kListIdentity);
  EXPECT_EQ(header.status, enip::status::kSuccess);
  ASSERT_GE(reply.size(), 24u + 2 + 4 + 34);
  const uint8_t* item = reply.data() + 24;
  EXPECT_EQ(item[0] | item[1] << 8, 1);  // item count
  EXPECT_EQ(item[2] | item[3] << 8, enip::kItemIdentity);
  const uint8_t* identity = item + 6;
  EXPECT_EQ(identity[4] << 8 | identity[5], server.port());  // socket address, network order
  EXPECT_EQ(Bytes(identity + 6, identity + 10), (Bytes{127, 0, 0, 1}));
  EXPECT_EQ(identity[18] | identity[19] << 8, dtl::EthernetTransport::kRequestorVendor);
  const uint8_t nameLength = identity[32];
  ASSERT_EQ(reply.size(), 24u + 6 + 33 + nameLength + 1);
  EXPECT_EQ(std::string(identity + 33, identity + 33 + nameLength), "vesmer-sim virtual rack");
}

TEST_F(EnipServer, TypedWriteAndReadOfIntegerWordsWithTheRequestorEchoed) {
  BareClient client(server.port());
  const uint32_t session = client.Register();
  ASSERT_NE(session, 0u);
  EXPECT_EQ(client.Pccc(session, 0x0102, {0xAA, 4, 7, 0x89, 0, 5, 0x34, 0x12, 0x78, 0x56}),
            (Bytes{0x4F, 0, 0x02, 0x01}));
  EXPECT_EQ(client.Pccc(session, 0x0103, {0xA2, 4, 7, 0x89, 0, 5}),
            (Bytes{0x4F, 0, 0x03, 0x01, 0x34, 0x12, 0x78, 0x56}));
  // The escape form of an address field: element 0xFF followed by 5 as a 16-bit value.
  EXPECT_EQ(client.Pccc(session, 0x0104, {0xA2, 2, 7, 0x89, 0xFF, 5, 0, 1}),
            (Bytes{0x4F, 0, 0x04, 0x01, 0x78, 0x56}));
}

TEST_F(EnipServer, ProcessorErrorsTravelAsPcccStatus) {
  BareClient client(server.port());
  const uint32_t session = client.Register();
  // N8 is not an integer file of the processor.
  EXPECT_EQ(client.Pccc(session, 9, {0xA2, 2, 8, 0x89, 0, 0}), (Bytes{0x4F, 0xF0, 9, 0, 0x06}));
  // An unknown function.
  EXPECT_EQ(client.Pccc(session, 10, {0x01, 2, 7, 0x89, 0, 0}), (Bytes{0x4F, 0x10, 10, 0}));
}

struct Rejection {
  const char* name;
  Bytes (*request)(uint32_t session);
  uint32_t status;    // encapsulation status of the reply
  uint8_t cipStatus;  // CIP general status, when the encapsulation status is 0
};

Bytes SendRRData(uint32_t session, const Bytes& cip, uint16_t items = 2) {
  Bytes data{0, 0, 0, 0, 0,    0, static_cast<uint8_t>(items),      0,
             0, 0, 0, 0, 0xB2, 0, static_cast<uint8_t>(cip.size()), 0};
  data.insert(data.end(), cip.begin(), cip.end());
  return enip::Frame({.command = enip::command::kSendRRData, .session = session}, data);
}

const Rejection kRejections[] = {
    {"NoSession",
     [](uint32_t) {
       return enip::EncodeExecutePccc(0, kRequestor, Bytes{0x0F, 0, 1, 0, 0xA2});
     },
     enip::status::kInvalidSession, 0},
    {"UnknownCommand",
     [](uint32_t s) { return enip::Frame({.command = 0x0005, .session = s}, {}); },
     enip::status::kInvalidCommand, 0},
    {"SecondRegistration", [](uint32_t) { return enip::EncodeRegisterSession(); },
     enip::status::kInvalidCommand, 0},
    {"WrongItemCount",
     [](uint32_t s) {
       return SendRRData(s, {0x4B, 2, 0x20, 0x67, 0x24, 1}, 3);
     },
     enip::status::kIncorrectData, 0},
    {"OtherService",
     [](uint32_t s) {
       return SendRRData(s, {0x4C, 2, 0x20, 0x67, 0x24, 1, 7, 0, 0, 0, 0, 0, 0});
     },
     enip::status::kSuccess, enip::cip_status::kServiceNotSupported},
    {"OtherObject",
     [](uint32_t s) {
       return SendRRData(s, {0x4B, 2, 0x20, 0x66, 0x24, 1, 7, 0, 0, 0, 0, 0, 0});
     },
     enip::status::kSuccess, enip::cip_status::kPathUnknown},
    {"RequestorCutShort",
     [](uint32_t s) {
       return SendRRData(s, {0x4B, 2, 0x20, 0x67, 0x24, 1, 7, 0, 0});
     },
     enip::status::kSuccess, enip::cip_status::kNotEnoughData},
};

class EnipServerRejects : public EnipServer, public ::testing::WithParamInterface<Rejection> {};

TEST_P(EnipServerRejects, WithTheStatusThatSaysWhy) {
  BareClient client(server.port());
  const uint32_t session = client.Register();
  const Bytes request = GetParam().request(session);
  const Bytes reply = client.Exchange(request);
  const enip::Header header = *enip::ParseHeader(reply);
  EXPECT_EQ(header.status, GetParam().status);
  if (GetParam().status == enip::status::kSuccess) {
    ASSERT_EQ(reply.size(), 24u + 16 + 4);
    EXPECT_EQ(reply[40], request[40] | enip::kServiceReplyFlag);
    EXPECT_EQ(reply[42], GetParam().cipStatus);
  }
  // The connection stays usable.
  EXPECT_EQ(client.Pccc(session, 77, {0xA2, 2, 7, 0x89, 0, 0}).size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EnipServerRejects, ::testing::ValuesIn(kRejections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnipServer, ClientsAtOnceEachKeepTheirOwnSession) {
  BareClient first(server.port());
  BareClient second(server.port());
  const uint32_t a = first.Register();
  const uint32_t b = second.Register();
  EXPECT_NE(a, b);
  first.Pccc(a, 1, {0xAA, 2, 7, 0x89, 0, 1, 0x11, 0x11});
  second.Pccc(b, 1, {0xAA, 2, 7, 0x89, 0, 2, 0x22, 0x22});
  // Each sees the other's word: one processor behind both sessions.
  EXPECT_EQ(first.Pccc(a, 2, {0xA2, 4, 7, 0x89, 0, 1}),
            (Bytes{0x4F, 0, 2, 0, 0x11, 0x11, 0x22, 0x22}));
  EXPECT_EQ(second.Pccc(b, 2, {0xA2, 4, 7, 0x89, 0, 1}),
            (Bytes{0x4F, 0, 2, 0, 0x11, 0x11, 0x22, 0x22}));
  // A session is bound to its connection.
  const Bytes foreign = second.Exchange(
      enip::EncodeExecutePccc(a, kRequestor, Bytes{0x0F, 0, 3, 0, 0xA2, 2, 7, 0x89, 0, 1}));
  EXPECT_EQ(enip::ParseHeader(foreign)->status, enip::status::kInvalidSession);
}

TEST_F(EnipServer, UnRegisterSessionEndsTheConnection) {
  BareClient client(server.port());
  client.Send(enip::EncodeUnRegisterSession(client.Register()));
  EXPECT_TRUE(client.Closed());
}

struct BadCommandLine {
  const char* name;
  std::vector<std::string> options;
};

class VesmerSimCommandLine : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(VesmerSimCommandLine, IsRefusedWithAUsageError) {
  SimServerProcess server(GetParam().options);
  EXPECT_FALSE(server.running());
  EXPECT_EQ(server.Wait(), 2);
}

INSTANTIATE_TEST_SUITE_P(Mistakes, VesmerSimCommandLine,
                         ::testing::Values(BadCommandLine{"UnknownOption", {"--frobnicate"}},
                                           BadCommandLine{"StrayWord", {"fast"}},
                                           BadCommandLine{"ConsoleOnlyCommand", {"--drop"}},
                                           BadCommandLine{"MissingValue", {"--weight"}},
                                           BadCommandLine{"BadValue", {"--answer-delay", "soon"}},
                                           BadCommandLine{"SlotOutOfRange", {"--slot", "31"}},
                                           BadCommandLine{"NoScanPeriod", {"--scan-ms", "0"}},
                                           BadCommandLine{"LadderAreaPastItsFile",
                                                          {"--ladder-word", "250"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnipServer, ConsoleAnswersEveryCommand) {
  EXPECT_EQ(server.Command("weight 12.5"), "ok");
  EXPECT_EQ(server.Command("fault excitation-error on"), "ok");
  EXPECT_EQ(server.Command("weight heavy"), "error: \"heavy\" is not a number");
  EXPECT_EQ(server.Command("fault melted"), "error: unknown card fault \"melted\"");
  EXPECT_EQ(server.Command("motion 2"), "error: usage: motion SECONDS LB");
  EXPECT_EQ(server.Command("levitate"), "error: unknown command \"levitate\"");
  EXPECT_EQ(server.Command("corrupt-next everything"), "error: unknown corruption \"everything\"");
}

}  // namespace
}  // namespace vesmer::integration
