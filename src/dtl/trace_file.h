#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dtl/comm_trace.h"
#include "platform/result.h"

namespace vesmer::dtl {

enum class TraceFileFormat { kText, kPcapng };

// A capture for a name ending in ".pcapng" (in any case), text for any other.
TraceFileFormat TraceFileFormatFor(std::string_view path);

struct SavedTrace {
  size_t leftOut = 0;  // a capture: frames of drivers without encapsulation, not in it
};

// Writes what the trace keeps now to `path`, in the format its name asks for; refused when the
// file was not written whole.
platform::Result<SavedTrace> WriteTraceFile(const std::string& path, const CommTrace& trace);

}  // namespace vesmer::dtl
