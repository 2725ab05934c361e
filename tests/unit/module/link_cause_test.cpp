#include "module/link_cause.h"

#include <gtest/gtest.h>

#include <functional>

#include "dtl/dtl_api.h"

namespace vesmer::module {
namespace {

using Bytes = std::vector<uint8_t>;
using dtl::TraceDirection;
using dtl::TraceKind;

const Bytes kRequest{0x0F, 0x00, 0x01, 0x00, 0xA2, 42, 9, 0xC0, 3, 0};

void Reply(dtl::CommTrace& trace, Bytes statusAndMore) {
  Bytes packet{0x4F, statusAndMore[0], 0x01, 0x00};
  packet.insert(packet.end(), statusAndMore.begin() + 1, statusAndMore.end());
  trace.RecordFrame(TraceKind::kPccc, TraceDirection::kReceived, 0, packet);
}

struct CauseCase {
  const char* name;
  std::function<void(dtl::CommTrace&)> traffic;
  std::string cause;
};

class LinkCauseTest : public ::testing::TestWithParam<CauseCase> {};

TEST_P(LinkCauseTest, NamesWhatTheLatestMessageGot) {
  platform::ManualClock clock;
  dtl::CommTrace trace(clock, {"plc"});
  // What came before `since` never tells.
  trace.RecordEvent(TraceKind::kFailed, 0, 1, dtl::kCompletionConnectionLost, kRequest);
  const uint64_t since = trace.LastSequence();
  trace.RecordFrame(TraceKind::kPccc, TraceDirection::kSent, 0, kRequest);
  GetParam().traffic(trace);
  EXPECT_EQ(LinkCause(trace, since), GetParam().cause);
}

const CauseCase kCauses[] = {
    {"Answered",
     [](dtl::CommTrace& t) {
       Reply(t, {0x00, 1, 2});
     },
     ""},
    {"AddressDoesNotExist",
     [](dtl::CommTrace& t) {
       Reply(t, {0xF0, 0x06});
     },
     "the processor answered STS F0 EXT STS 06: address does not exist"},
    {"IllegalCommand", [](dtl::CommTrace& t) { Reply(t, {0x10}); },
     "the processor answered STS 10: illegal command or format"},
    {"Refused",
     [](dtl::CommTrace& t) { t.RecordEvent(TraceKind::kRefused, 0, 1, dtl::kDtlDriverNotOpen); },
     "the driver refused the message (error 6)"},
    {"TimedOut",
     [](dtl::CommTrace& t) {
       t.RecordEvent(TraceKind::kFailed, 0, 1, dtl::kCompletionTimedOut, kRequest);
     },
     "no reply within the library's timeout"},
    {"GivenUp", [](dtl::CommTrace& t) { t.RecordEvent(TraceKind::kAbandoned, 0, 1, 0, kRequest); },
     "no reply within the wait"},
    {"ErrorThenAGoodReply",
     [](dtl::CommTrace& t) {
       Reply(t, {0x10});
       Reply(t, {0x00});
     },
     ""},
    {"NothingTraced", [](dtl::CommTrace&) {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Traffic, LinkCauseTest, ::testing::ValuesIn(kCauses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesmer::module
