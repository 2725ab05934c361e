#pragma once

#include <cstdint>
#include <string>

#include "platform/status.h"

namespace vesmer::dtl {

// The processor's refusal: STS, and EXT STS when STS is 0xF0, with their standard meanings.
platform::Status PcccCause(uint8_t sts, uint8_t extSts);

// A completion status (kCompletion*) in words, for when the driver could tell no more.
platform::Status CompletionCause(int32_t status);

// A library operation's error code (DtlError) in words.
platform::Status DtlErrorCause(int error);

// "host:port", as the causes of the ethernet driver name the processor.
std::string Endpoint(const std::string& host, uint16_t port);

}  // namespace vesmer::dtl
