// Captures written from traces of the real EtherNet/IP path, opened by tshark: every PCCC
// request and reply dissected, nothing malformed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <asio.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dtl/comm_trace.h"
#include "dtl/enip_codec.h"
#include "dtl/pcapng_capture.h"
#include "support/shell_output.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;
namespace enip = dtl::enip;
using Bytes = std::vector<uint8_t>;

using Output = test_support::ShellOutput;
using test_support::Shell;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// How many frames of `capture` tshark shows with `filter`; -1 when tshark failed.
int TsharkCount(const std::string& capture, const std::string& filter) {
  const Output out =
      Shell(std::string(VESMER_TSHARK_PATH) +
            " -o ip.check_checksum:TRUE -o tcp.check_checksum:TRUE -r " + Quoted(capture) + " -Y " +
            Quoted(filter) + " -T fields -e frame.number 2>/dev/null");
  if (out.exitCode != 0) return -1;
  int lines = 0;
  for (const char c : out.text) lines += c == '\n';
  return lines;
}

uint32_t Le32(const Bytes& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The TCP payloads of a capture's packets (IPv4 and TCP headers of 20 bytes each).
std::vector<Bytes> Payloads(const Bytes& file) {
  constexpr uint32_t kEnhancedPacket = 6;
  constexpr size_t kHeaders = 40;
  std::vector<Bytes> payloads;
  for (size_t at = 0; at + 12 <= file.size(); at += Le32(file, at + 4)) {
    if (Le32(file, at) != kEnhancedPacket) continue;
    const uint32_t length = Le32(file, at + 20);
    if (length > kHeaders) {
      payloads.emplace_back(file.begin() + at + 28 + kHeaders, file.begin() + at + 28 + length);
    }
  }
  return payloads;
}

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

class TraceCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.greeting();
    char pattern[] = "/tmp/vesmer-trace-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string File(const std::string& name) const { return (folder / name).string(); }

  SimServerProcess server;
  std::filesystem::path folder;
};

TEST_F(TraceCapture, AParameterReadOpensInTsharkWithEveryPcccFrameDissected) {
  std::ofstream(File("drivers.ini"))
      << "[vesmer-sim]\ntype=ethernet\nhost=" << server.kHost << "\nport=" << server.port() << "\n";
  const std::string capture = File("params.pcapng");
  const Output cli =
      Shell("cd " + Quoted(folder.string()) + " && VESMER_CONFIG_DIR=" + Quoted(folder.string()) +
            " " + VESMER_CLI_PATH + " --trace " + Quoted(capture) + " params");
  ASSERT_EQ(cli.exitCode, 0) << cli.text;

  // Requests and replies, counted from the file itself.
  int pccc = 0;
  for (const Bytes& message : Payloads(ReadFile(capture))) {
    pccc += enip::ParseHeader(message)->command == enip::command::kSendRRData;
  }
  ASSERT_GT(pccc, 10);  // a parameter read takes dozens
  EXPECT_EQ(pccc % 2, 0);

  EXPECT_EQ(TsharkCount(capture, "_ws.malformed || _ws.expert.severity >= warning"), 0);
  EXPECT_EQ(TsharkCount(capture, "cippccc"), pccc);
  EXPECT_EQ(TsharkCount(capture, "cippccc && tcp.dstport == 44818 && cip.pccc.fnc.code_0f"),
            pccc / 2);
  EXPECT_EQ(TsharkCount(capture, "cippccc && tcp.srcport == 44818 && cip.pccc.gs.status == 0"),
            pccc / 2);
  EXPECT_EQ(TsharkCount(capture, "enip.command == 0x0065"), 2);  // RegisterSession both ways
  EXPECT_EQ(TsharkCount(capture, "ip.checksum.status != 1 || tcp.checksum.status != 1"), 0);
}

// What HMI and SCADA clients ask first, as a capture shows it.
TEST_F(TraceCapture, ListServicesAndListInterfacesAsTsharkReadsThem) {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({asio::ip::make_address(SimServerProcess::kHost), server.port()});
  platform::ManualClock clock;
  dtl::CommTrace trace(clock, {"vesmer-sim"});
  for (const uint16_t command : {enip::command::kListServices, enip::command::kListInterfaces}) {
    const Bytes request = enip::Frame({.command = command}, {});
    asio::write(socket, asio::buffer(request));
    trace.RecordFrame(dtl::TraceKind::kEncapsulation, dtl::TraceDirection::kSent, 0, request);
    Bytes reply(enip::kHeaderSize);
    asio::read(socket, asio::buffer(reply));
    reply.resize(enip::kHeaderSize + enip::ParseHeader(reply)->length);
    asio::read(socket,
               asio::buffer(reply.data() + enip::kHeaderSize, reply.size() - enip::kHeaderSize));
    trace.RecordFrame(dtl::TraceKind::kEncapsulation, dtl::TraceDirection::kReceived, 0, reply);
  }
  const std::string capture = File("lists.pcapng");
  const Bytes file = dtl::BuildPcapng(trace.EntriesAfter(0), trace.driverNames(), {}).bytes;
  std::ofstream(capture, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  EXPECT_EQ(TsharkCount(capture, "_ws.malformed || _ws.expert.severity >= warning"), 0);
  EXPECT_EQ(TsharkCount(capture, "enip.command == 0x0004 && enip.status == 0"), 2);
  EXPECT_EQ(
      TsharkCount(capture,
                  "enip.lsr.servicename == \"Communications\" && enip.lsr.capaflags.tcp == 1"),
      1);
  EXPECT_EQ(TsharkCount(capture, "enip.command == 0x0064 && enip.status == 0"), 2);
}

}  // namespace
}  // namespace vesmer::integration
