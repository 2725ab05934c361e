#pragma once

#include <cstdint>
#include <string>

#include "dtl/comm_trace.h"

namespace vesmer::module {

// Why the latest message traced after `since` got no usable reply, in words for the operator:
// a refusal, a failed completion, an error status of the processor or no reply in time. Empty
// when it was answered, or nothing was traced.
std::string LinkCause(const dtl::CommTrace& trace, uint64_t since);

// The meaning of a PCCC error status (STS, and EXT STS when STS is 0xF0).
std::string PcccStatusMeaning(uint8_t status, uint8_t extended);

}  // namespace vesmer::module
