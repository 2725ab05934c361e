#include "dtl/failure_cause.h"

#include <gtest/gtest.h>

#include "dtl/dtl_api.h"

namespace vesmer::dtl {
namespace {

using platform::Layer;
using platform::Status;

TEST(FailureCause, ProcessorStatusesKeepTheirStandardMeanings) {
  struct Case {
    uint8_t sts;
    uint8_t ext;
    Status cause;
  };
  const Case cases[] = {
      {0x10, 0, {Layer::kPccc, 0x10, "STS 10: illegal command or format"}},
      {0xF0, 0x06, {Layer::kPccc, 0x06F0, "STS F0 EXT STS 06: address does not exist"}},
      {0xF0, 0x0A,
       {Layer::kPccc, 0x0AF0,
        "STS F0 EXT STS 0A: transaction size plus word address is too large"}},
      {0xF0, 0x0B, {Layer::kPccc, 0x0BF0, "STS F0 EXT STS 0B: access denied, improper privilege"}},
      {0x70, 0, {Layer::kPccc, 0x70, "STS 70: processor is in program mode"}},
      // A local error in the low nibble says more than the remote one.
      {0x02, 0,
       {Layer::kPccc, 0x02,
        "STS 02: cannot guarantee delivery: the remote node did not acknowledge"}},
      {0xF0, 0x7E, {Layer::kPccc, 0x7EF0, "STS F0 EXT STS 7E: unknown extended status"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PcccCause(c.sts, c.ext), c.cause) << int(c.sts) << "/" << int(c.ext);
    // The completion status of a PCCC error reply names the same cause.
    EXPECT_EQ(CompletionCause(kCompletionPcccErrorBase | c.sts | (c.ext << 8)), c.cause);
  }
}

TEST(FailureCause, CompletionAndLibraryErrorsAreTheDriversCauses) {
  EXPECT_TRUE(CompletionCause(kCompletionOk).ok());
  EXPECT_TRUE(DtlErrorCause(kDtlOk).ok());
  for (const int32_t status : {kCompletionTimedOut, kCompletionConnectionLost,
                               kCompletionMalformedReply, kCompletionWrongReplyLength}) {
    const Status cause = CompletionCause(status);
    EXPECT_EQ(cause.layer(), Layer::kDriver);
    EXPECT_EQ(cause.code(), status);
    EXPECT_FALSE(cause.text().empty());
  }
  EXPECT_EQ(DtlErrorCause(kDtlDriverNotOpen),
            Status(Layer::kDriver, kDtlDriverNotOpen, "driver not open"));
  EXPECT_EQ(DtlErrorCause(kDtlDriverNotOpen).Text(), "driver: driver not open");
}

}  // namespace
}  // namespace vesmer::dtl
