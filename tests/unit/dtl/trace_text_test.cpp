#include "dtl/trace_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <sstream>

#include "dtl/dtl_api.h"
#include "dtl/enip_codec.h"
#include "enip_reply_frames.h"

namespace vesmer::dtl {
namespace {

using Bytes = std::vector<uint8_t>;
using std::chrono::microseconds;

const platform::Clock::TimePoint kOrigin{std::chrono::hours(1)};
// 16 December 2026, 09:41:02 UTC.
const platform::Clock::WallTime kWallOrigin{
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 16}.time_since_epoch() +
    std::chrono::hours(9) + std::chrono::minutes(41) + std::chrono::seconds(2)};

// Times show in the process's time zone; these tests read them in UTC.
void InUtc() {
  setenv("TZ", "UTC", 1);
  tzset();
}

TraceEntry Frame(TraceKind kind, TraceDirection direction, Bytes bytes, microseconds at = {},
                 uint16_t driver = 0) {
  TraceEntry e;
  e.time = kOrigin + at;
  e.kind = kind;
  e.direction = direction;
  e.driver = driver;
  e.bytes = std::move(bytes);
  return e;
}

TraceEntry Sent(Bytes bytes, microseconds at = {}, uint16_t driver = 0) {
  return Frame(TraceKind::kPccc, TraceDirection::kSent, std::move(bytes), at, driver);
}

TraceEntry Received(Bytes bytes, microseconds at = {}, uint16_t driver = 0) {
  return Frame(TraceKind::kPccc, TraceDirection::kReceived, std::move(bytes), at, driver);
}

// A note on the message with `tns`, a typed read, unless it is a dropped reply.
TraceEntry Event(TraceKind kind, uint16_t tns, int32_t status, microseconds at = {}) {
  TraceEntry e;
  e.time = kOrigin + at;
  e.kind = kind;
  e.tns = tns;
  e.status = status;
  if (kind != TraceKind::kDropped) {
    e.bytes = {0x0F, 0, static_cast<uint8_t>(tns), 0, 0xA2, 42, 9, 0xC0, 3, 0};
  }
  return e;
}

struct PacketCase {
  const char* name;
  TraceEntry entry;
  std::string summary;
  std::string status;
  bool problem;

  friend void PrintTo(const PacketCase& c, std::ostream* os) { *os << c.name; }
};

class TracePacket : public ::testing::TestWithParam<PacketCase> {};

TEST_P(TracePacket, IsSummedUpFromItsBytes) {
  TraceFormatter formatter({"plc"}, kOrigin, kWallOrigin);
  const TraceLine line = formatter.Format(GetParam().entry);
  EXPECT_EQ(line.summary, GetParam().summary);
  EXPECT_EQ(line.status, GetParam().status);
  EXPECT_EQ(line.problem, GetParam().problem);
  EXPECT_EQ(line.driver, "plc");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TracePacket,
    ::testing::Values(
        PacketCase{"TypedRead", Sent({0x0F, 0, 0x34, 0x12, 0xA2, 42, 9, 0xC0, 3, 0}),
                   "CMD 0F FNC A2 typed read  file 9 type C0 elem 3 sub 0 size 42", "", false},
        // File 256 and sub-element 300 need the escape form.
        PacketCase{
            "EscapedAddress",
            Sent({0x0F, 0, 1, 0, 0xAA, 2, 0xFF, 0x00, 0x01, 0x89, 0, 0xFF, 0x2C, 0x01, 1, 2}),
            "CMD 0F FNC AA typed write  file 256 type 89 elem 0 sub 300 size 2", "", false},
        PacketCase{"MaskedWrite", Sent({0x0F, 0, 1, 0, 0xAB, 2, 7, 0x89, 20, 0, 8, 0, 8, 0}),
                   "CMD 0F FNC AB masked write  file 7 type 89 elem 20 sub 0 size 2 mask 0008", "",
                   false},
        PacketCase{"DiagnosticStatus", Sent({0x06, 0, 1, 0, 0x03}),
                   "CMD 06 FNC 03 diagnostic status", "", false},
        PacketCase{"OtherFunction", Sent({0x0F, 0, 1, 0, 0xA1, 2, 7}), "CMD 0F FNC A1", "", false},
        PacketCase{"AddressCutShort", Sent({0x0F, 0, 1, 0, 0xA2, 42, 9}),
                   "CMD 0F FNC A2 typed read", "", false},
        PacketCase{"ReplyWithoutItsRequest", Received({0x4F, 0, 0x34, 0x12, 1, 2}),
                   "CMD 4F reply size 2", "STS 00", false},
        PacketCase{"ExtendedError", Received({0x4F, 0xF0, 1, 0, 0x06}), "CMD 4F reply size 0",
                   "STS F0 EXT 06", true},
        PacketCase{"CutShort", Received({0x4F, 0}), "PCCC packet cut short", "", true}),
    [](const ::testing::TestParamInfo<PacketCase>& info) { return info.param.name; });

TEST(TraceFormatter, AReplyNamesItsRequestAndHowLongItTookOnce) {
  InUtc();
  TraceFormatter formatter({"a", "b"}, kOrigin, kWallOrigin);
  const TraceLine request =
      formatter.Format(Sent({0x0F, 0, 7, 0, 0xA2, 42, 9, 0xC0, 3, 0}, microseconds(10250)));
  EXPECT_EQ(request.time, "09:41:02.010250");
  EXPECT_EQ(request.direction, "sent");
  EXPECT_EQ(request.tns, "0007");
  EXPECT_EQ(request.bytes, "0F 00 07 00 A2 2A 09 C0 03 00");
  // The same TNS on another driver answers nothing of this one.
  EXPECT_EQ(formatter.Format(Received({0x4F, 0, 7, 0}, microseconds(12000), 1)).replyTime, "");

  const TraceLine reply = formatter.Format(Received({0x4F, 0, 7, 0, 1, 2}, microseconds(13500)));
  EXPECT_EQ(reply.time, "09:41:02.013500");
  EXPECT_EQ(reply.direction, "recv");
  EXPECT_EQ(reply.summary, "CMD 4F reply to CMD 0F FNC A2 typed read size 2");
  EXPECT_EQ(reply.replyTime, "3.2 ms");
  EXPECT_EQ(formatter.Format(Received({0x4F, 0, 7, 0}, microseconds(14000))).replyTime, "");
}

TEST(TraceFormatter, NotesSayWhatBecameOfAMessage) {
  struct Case {
    TraceEntry event;
    std::string summary;
    std::string status;
    std::string replyTime;
  };
  const Case cases[] = {
      {Event(TraceKind::kRefused, 5, kDtlTransportRefused),
       "not sent: the driver refused it (error 9) (CMD 0F FNC A2 typed read)", "refused", ""},
      {Event(TraceKind::kFailed, 5, kCompletionTimedOut, microseconds(1000000)),
       "no reply: timed out (CMD 0F FNC A2 typed read)", "failed", "1000.0 ms"},
      {Event(TraceKind::kFailed, 5, kCompletionConnectionLost, microseconds(20000)),
       "no reply: connection lost (CMD 0F FNC A2 typed read)", "failed", "20.0 ms"},
      {Event(TraceKind::kFailed, 5, kCompletionWrongReplyLength, microseconds(20000)),
       "reply refused: wrong length (CMD 0F FNC A2 typed read)", "failed", "20.0 ms"},
      // A well-formed CIP error reply says what it is, never "malformed".
      {Event(TraceKind::kFailed, 5, kCompletionCipErrorBase | 0x08, microseconds(20000)),
       "reply refused: CIP general status 08 (CMD 0F FNC A2 typed read)", "failed", "20.0 ms"},
      {Event(TraceKind::kAbandoned, 5, 0, microseconds(1100000)),
       "no reply in time: stopped waiting (CMD 0F FNC A2 typed read)", "given up", "1100.0 ms"},
      {Event(TraceKind::kDropped, 5, 0), "late reply dropped: nobody waits for it", "dropped", ""},
  };
  for (const Case& c : cases) {
    TraceFormatter formatter({"plc"}, kOrigin, kWallOrigin);
    formatter.Format(Sent({0x0F, 0, 5, 0, 0xA2, 42, 9, 0xC0, 3, 0}));
    const TraceLine line = formatter.Format(c.event);
    EXPECT_EQ(line.summary, c.summary);
    EXPECT_EQ(line.status, c.status) << c.summary;
    EXPECT_EQ(line.replyTime, c.replyTime) << c.summary;
    EXPECT_EQ(line.direction, "--");
    EXPECT_EQ(line.tns, "0005");
    EXPECT_EQ(line.bytes, c.event.bytes.empty() ? "" : "0F 00 05 00 A2 2A 09 C0 03 00");
    EXPECT_TRUE(line.problem);
  }
}

TEST(TraceFormatter, EncapsulationMessagesShowTheirPcccOrTheirCommand) {
  using enip::testing::ReplyFields;
  using enip::testing::ReplyFrame;
  TraceFormatter formatter({"plc"}, kOrigin, kWallOrigin);
  auto line = [&](Bytes message, TraceDirection direction = TraceDirection::kReceived) {
    return formatter.Format(Frame(TraceKind::kEncapsulation, direction, std::move(message)));
  };

  EXPECT_EQ(line(enip::EncodeRegisterSession(), TraceDirection::kSent).summary, "RegisterSession");
  EXPECT_EQ(line(enip::Frame({.command = enip::command::kRegisterSession, .session = 0xABCD},
                             Bytes{1, 0, 0, 0}))
                .summary,
            "RegisterSession session 0000ABCD");
  const TraceLine request =
      line(enip::EncodeExecutePccc(7, {1, 2}, Bytes{0x0F, 0, 0x34, 0x12, 0xA2, 42, 9, 0xC0, 3, 0}),
           TraceDirection::kSent);
  EXPECT_EQ(request.summary, "CMD 0F FNC A2 typed read  file 9 type C0 elem 3 sub 0 size 42");
  EXPECT_EQ(request.tns, "1234");
  EXPECT_TRUE(request.bytes.starts_with("6F 00 27 00 07 00 00 00")) << request.bytes;
  EXPECT_TRUE(request.bytes.ends_with("07 01 00 02 00 00 00 | 0F 00 34 12 A2 2A 09 C0 03 00"))
      << request.bytes;
  const TraceLine reply = line(ReplyFrame(ReplyFields{}));
  EXPECT_EQ(reply.summary, "CMD 4F reply to CMD 0F FNC A2 typed read size 2");
  EXPECT_EQ(reply.status, "STS 00");

  ReplyFields cipError;
  cipError.generalStatus = 0x08;
  EXPECT_EQ(line(ReplyFrame(cipError)).status, "CIP 08");
  ReplyFields refused;
  refused.status = enip::status::kInvalidSession;
  const TraceLine refusedLine = line(ReplyFrame(refused));
  EXPECT_EQ(refusedLine.status, "encap 0064");
  EXPECT_TRUE(refusedLine.problem);
  EXPECT_EQ(line(enip::Frame({.command = 0x0070}, {})).summary, "encapsulation command 0070");
  EXPECT_EQ(line(Bytes{0x65, 0}).summary, "encapsulation message cut short");
}

TEST(TraceText, HasAHeadingTheColumnNamesAndALineForEachEntry) {
  InUtc();
  platform::ManualClock clock;
  clock.SetWallTime(kWallOrigin);
  CommTrace trace(clock, {"simulator"});
  clock.Advance(std::chrono::milliseconds(1500));
  trace.RecordFrame(TraceKind::kPccc, TraceDirection::kSent, 0,
                    Bytes{0x0F, 0, 5, 0, 0xA2, 42, 9, 0xC0, 3, 0});
  trace.RecordEvent(TraceKind::kAbandoned, 0, 5, 0);
  const std::string text = TraceText(trace, trace.EntriesAfter(0));

  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "Vesmer communication trace begun 2026-12-16 09:41:02 local time: 2 entries, the "
            "last 5000 are kept.");
  EXPECT_TRUE(lines[1].starts_with("time             dir   driver     TNS   summary")) << lines[1];
  EXPECT_TRUE(
      lines[2].starts_with("09:41:03.500000  sent  simulator  0005  CMD 0F FNC A2 typed read"))
      << lines[2];
  EXPECT_TRUE(lines[2].ends_with("0F 00 05 00 A2 2A 09 C0 03 00")) << lines[2];
  EXPECT_NE(lines[3].find("--    simulator  0005  no reply in time: stopped waiting"),
            std::string::npos)
      << lines[3];
  for (const std::string& l : lines) EXPECT_FALSE(l.ends_with(" ")) << l;
}

}  // namespace
}  // namespace vesmer::dtl
