#include "dtl/trace_text.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "dtl/dtl_api.h"
#include "dtl/enip_codec.h"
#include "dtl/trace_decode.h"

namespace vesmer::dtl {
namespace {

constexpr size_t kSummaryWidth = 66;
constexpr size_t kStatusWidth = 16;
constexpr size_t kReplyWidth = 10;

template <typename... Args>
std::string Printf(const char* format, Args... args) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

std::string Hex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 3);
  for (const uint8_t b : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[b >> 4];
    text += kDigits[b & 0xF];
  }
  return text;
}

std::string TimeOfDay(platform::Clock::WallTime time) {
  const std::tm local = platform::LocalTime(time);
  const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(
      time - std::chrono::floor<std::chrono::seconds>(time));
  return Printf("%02d:%02d:%02d.%06lld", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<long long>(micro.count()));
}

std::string DateAndTime(platform::Clock::WallTime time) {
  const std::tm local = platform::LocalTime(time);
  return Printf("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string Milliseconds(platform::Clock::Duration d) {
  return Printf("%.1f ms", std::chrono::duration<double, std::milli>(d).count());
}

std::string FunctionText(uint8_t command, uint8_t function) {
  const char* name = trace::FunctionName(command, function);
  return Printf("CMD %02X FNC %02X%s%s", command, function, name ? " " : "", name ? name : "");
}

std::string PcccStatusText(const trace::PcccView& view) {
  if (view.extendedStatus) return Printf("STS %02X EXT %02X", view.status, *view.extendedStatus);
  return Printf("STS %02X", view.status);
}

// What the library's completion statuses mean, for the failures the trace notes.
std::string CompletionText(int32_t status) {
  if (IsCipError(status)) return Printf("reply refused: CIP general status %02X", status & 0xFF);
  switch (status) {
    case kCompletionTimedOut: return "no reply: timed out";
    case kCompletionConnectionLost: return "no reply: connection lost";
    case kCompletionMalformedReply: return "reply refused: malformed";
    case kCompletionWrongReplyLength: return "reply refused: wrong length";
    default: return Printf("failed: status %X", static_cast<unsigned>(status));
  }
}

std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

TraceFormatter::TraceFormatter(std::vector<std::string> driverNames,
                               platform::Clock::TimePoint origin,
                               platform::Clock::WallTime wallOrigin)
    : driverNames_(std::move(driverNames)), origin_(origin), wallOrigin_(wallOrigin) {}

TraceLine TraceFormatter::Format(const TraceEntry& entry) {
  TraceLine line;
  line.sequence = entry.sequence;
  line.time = TimeOfDay(wallOrigin_ + (entry.time - origin_));
  line.driver = entry.driver < driverNames_.size() ? driverNames_[entry.driver]
                                                   : Printf("driver %u", entry.driver);
  if (entry.kind == TraceKind::kPccc || entry.kind == TraceKind::kEncapsulation) {
    line.direction = entry.direction == TraceDirection::kSent ? "sent" : "recv";
    line.bytes = Hex(entry.bytes);
    FormatFrame(entry, line);
  } else {
    line.direction = "--";
    line.problem = true;
    FormatEvent(entry, line);
  }
  return line;
}

void TraceFormatter::FormatFrame(const TraceEntry& entry, TraceLine& line) {
  if (entry.kind == TraceKind::kPccc) {
    FormatPccc(entry, entry.bytes, line);
    return;
  }
  const std::optional<trace::EncapsulationView> view = trace::DecodeEncapsulation(entry.bytes);
  if (!view) {
    line.summary = "encapsulation message cut short";
    line.problem = true;
    return;
  }
  if (view->pccc) {
    FormatPccc(entry, *view->pccc, line);
    // A bar between the encapsulation and the PCCC packet, where the eye looks first.
    const std::span<const uint8_t> message(entry.bytes);
    const auto head = static_cast<size_t>(view->pccc->data() - message.data());
    line.bytes = Hex(message.first(head)) + " | " + Hex(*view->pccc);
  } else {
    const char* name = trace::EncapsulationCommandName(view->command);
    line.summary = name ? name : Printf("encapsulation command %04X", view->command);
    if (view->command == enip::command::kRegisterSession && view->session != 0) {
      line.summary += Printf(" session %08X", view->session);
    }
  }
  if (view->status != enip::status::kSuccess) {
    line.status = Printf("encap %04X", view->status);
    line.problem = true;
  } else if (view->cipStatus && *view->cipStatus != enip::cip_status::kSuccess) {
    line.status = Printf("CIP %02X", *view->cipStatus);
    line.problem = true;
  }
}

void TraceFormatter::FormatPccc(const TraceEntry& entry, std::span<const uint8_t> packet,
                                TraceLine& line) {
  const std::optional<trace::PcccView> view = trace::DecodePccc(packet);
  if (!view) {
    line.summary = "PCCC packet cut short";
    line.problem = true;
    return;
  }
  line.tns = Printf("%04X", view->tns);
  if (view->reply) {
    const std::optional<Request> request = TakeRequest(entry, view->tns, line);
    line.summary = Printf("CMD %02X reply", view->command);
    if (request) line.summary += " to " + FunctionText(request->command, request->function);
    line.summary += Printf(" size %zu", view->dataSize);
    line.status = PcccStatusText(*view);
    line.problem = view->status != 0;
    return;
  }
  if (!view->function) {
    line.summary = Printf("CMD %02X without a function", view->command);
    return;
  }
  requests_[{entry.driver, view->tns}] = Request{entry.time, view->command, *view->function};
  line.summary = FunctionText(view->command, *view->function);
  if (const std::optional<trace::TypedAddress>& a = view->address) {
    line.summary += Printf("  file %u type %02X elem %u sub %u size %u", a->file, a->fileType,
                           a->element, a->subElement, a->byteSize);
    if (a->mask) line.summary += Printf(" mask %04X", *a->mask);
  }
}

std::optional<TraceFormatter::Request> TraceFormatter::TakeRequest(const TraceEntry& entry,
                                                                   uint16_t tns, TraceLine& line) {
  const auto it = requests_.find({entry.driver, tns});
  if (it == requests_.end()) return std::nullopt;
  const Request request = it->second;
  requests_.erase(it);
  line.replyTime = Milliseconds(entry.time - request.time);
  return request;
}

void TraceFormatter::FormatEvent(const TraceEntry& entry, TraceLine& line) {
  line.tns = Printf("%04X", entry.tns);
  switch (entry.kind) {
    case TraceKind::kRefused:
      requests_.erase({entry.driver, entry.tns});
      line.summary = Printf("not sent: the driver refused it (error %d)", entry.status);
      line.status = "refused";
      break;
    case TraceKind::kFailed:
      TakeRequest(entry, entry.tns, line);
      line.summary = CompletionText(entry.status);
      line.status = "failed";
      break;
    case TraceKind::kAbandoned:
      TakeRequest(entry, entry.tns, line);
      line.summary = "no reply in time: stopped waiting";
      line.status = "given up";
      break;
    default:
      line.summary = "late reply dropped: nobody waits for it";
      line.status = "dropped";
      return;
  }
  // The message, which may never have reached the wire to be seen there.
  const std::optional<trace::PcccView> request = trace::DecodePccc(entry.bytes);
  if (request && request->function) {
    line.summary += " (" + FunctionText(request->command, *request->function) + ")";
    line.bytes = Hex(entry.bytes);
  }
}

std::string TraceText(const CommTrace& trace, std::span<const TraceEntry> entries) {
  TraceFormatter formatter(trace);
  std::vector<TraceLine> lines;
  lines.reserve(entries.size());
  size_t driverWidth = 6;
  for (const TraceEntry& entry : entries) {
    lines.push_back(formatter.Format(entry));
    driverWidth = std::max(driverWidth, lines.back().driver.size());
  }

  std::string text = "Vesmer communication trace begun " +
                     DateAndTime(trace.WallTimeOf(trace.start())) +
                     Printf(" local time: %zu entries, the last %zu are kept.\n", entries.size(),
                            trace.capacity());
  auto row = [&](const std::string& time, const std::string& dir, const std::string& driver,
                 const std::string& tns, const std::string& summary, const std::string& status,
                 const std::string& reply, const std::string& bytes) {
    text += Printf("%-15s  %-4s  ", time.c_str(), dir.c_str());
    text += Padded(driver, driverWidth) + "  " + Padded(tns, 4) + "  " +
            Padded(summary, kSummaryWidth) + "  " + Padded(status, kStatusWidth) + "  " +
            Padded(reply, kReplyWidth) + "  " + bytes;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += '\n';
  };
  row("time", "dir", "driver", "TNS", "summary", "status", "reply", "bytes");
  for (const TraceLine& line : lines) {
    row(line.time, line.direction, line.driver, line.tns, line.summary, line.status, line.replyTime,
        line.bytes);
  }
  return text;
}

}  // namespace vesmer::dtl
