#include "module/scale_messages.h"

#include <gtest/gtest.h>

namespace vesmer::module {
namespace {

// A frame that failed, and a remote side that did not confirm: both are no answer.
const CardStatus kFrameFailed{platform::Layer::kLink, 2, "no completion"};
const CardStatus kBudgetSpent{platform::Layer::kRemote, 0xC000, "no confirmation"};

struct Case {
  CardStatus transaction;
  int16_t result;
  const char* tare;
  const char* zero;
};

TEST(ScaleMessages, FirstRuleThatAppliesWins) {
  const Case cases[] = {
      {kFrameFailed, 0, "Communication Failure!", "Communication Failure!"},
      {kBudgetSpent, 0, "Communication Failure!", "Communication Failure!"},
      {{}, 0, "Tare OK", "Zero OK"},
      {{}, -1, "Tare failed: Not enabled", "Zero failed: Not enabled"},
      {{}, -3, "Failure: MOTION", "Zero failed: Out of Zero Tolerance"},  // -3 is 0xFD
      {{}, 0x40, "Failure: MOTION", "Failure: MOTION"},
      {{}, 0x41, "Failure: MOTION", "Failure: MOTION"},
      {{}, 0x01, "Tare failed, A/D problem", "Zero failed. A/D problem"},
      {{}, 0x02, "Tare failed, A/D problem", "Zero failed. A/D problem"},
      {{}, 0x0140, "Failure: MOTION", "Failure: MOTION"},
      {{}, 0x0100, "Unknown error", "Unknown error"},  // only the low byte counts
      {{}, 4, "Unknown error", "Unknown error"},
      {{}, -8, "Failure: MOTION", "Failure: MOTION"},  // 0xF8
      {{}, -128, "Unknown error", "Unknown error"},   // 0x80
  };
  for (const Case& c : cases) {
    const std::string what = c.transaction.Text() + " " + std::to_string(c.result);
    EXPECT_EQ(TareMessage(c.transaction, c.result), c.tare) << what;
    EXPECT_EQ(ZeroMessage(c.transaction, c.result), c.zero) << what;
  }
}

}  // namespace
}  // namespace vesmer::module
