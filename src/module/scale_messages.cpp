#include "module/scale_messages.h"

#include "module/command_catalogue.h"
#include "module/messages.h"

namespace vesmer::module {
namespace {

constexpr const char* kMotionFailure = "Failure: MOTION";
constexpr const char* kUnknownError = "Unknown error";

bool LowByteHas(int16_t resultCode, int16_t bits) { return (resultCode & 0xFF & bits) != 0; }

}  // namespace

std::string TareMessage(const CardStatus& transaction, int16_t resultCode) {
  if (!transaction.ok()) return kCommunicationFailure;
  if (resultCode == result::kDone) return "Tare OK";
  if (resultCode == result::kNotEnabled) return "Tare failed: Not enabled";
  if (LowByteHas(resultCode, result::kMotionBit)) return kMotionFailure;
  if (LowByteHas(resultCode, result::kAdProblemBits)) return "Tare failed, A/D problem";
  return kUnknownError;
}

std::string ZeroMessage(const CardStatus& transaction, int16_t resultCode) {
  if (!transaction.ok()) return kCommunicationFailure;
  if (resultCode == result::kOutOfZeroTolerance) return "Zero failed: Out of Zero Tolerance";
  if (resultCode == result::kNotEnabled) return "Zero failed: Not enabled";
  if (resultCode == result::kDone) return "Zero OK";
  if (LowByteHas(resultCode, result::kMotionBit)) return kMotionFailure;
  if (LowByteHas(resultCode, result::kAdProblemBits)) return "Zero failed. A/D problem";
  return kUnknownError;
}

}  // namespace vesmer::module
