/*
 * Writes the two history lines of a card change and supplies the pieces they are made of.
 * CardChange collects the context, appends the opening line and keeps the context for the outcome
 * line, which Finish appends or, failing that, the destructor. The id in both lines is what joins
 * them later. The card's serial number and version are cached in RunState, so the card is asked
 * again only when the address changes or no serial number is held. The image travels as
 * hexadecimal text, which ImageFromHex turns back into bytes.
 */
#include "module/change_history.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "module/block_transfers.h"
#include "module/card_address.h"
#include "module/field_text.h"
#include "module/parameter_backup.h"
#include "module/run_state_link.h"
#include "module/weight_trend.h"

namespace vesmer::module {
namespace {

std::string WithUnit(const std::string& value, const std::string& unit) {
  return unit.empty() ? value : value + " " + unit;
}

std::string IsoUtcTime(platform::Clock::WallTime time) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  const std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(seconds));
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Goes by the effective user id, and falls back to the number when the system has no name for it.
std::string UserName() {
  if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_name) {
    return entry->pw_name;
  }
  return "uid " + std::to_string(::geteuid());
}

std::string HostName() {
  char name[256] = {};
  // The last byte is held back and stays zero, because a truncated host name need not come
  // terminated.
  if (::gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

const char* FramesName(CardAddress::Frames frames) {
  switch (frames) {
    case CardAddress::Frames::kModuleFile: return "module files";
    case CardAddress::Frames::kIntegerFile: return "integer file";
    case CardAddress::Frames::kRemote: return "remote";
  }
  return "";
}

// Unique on this machine: the host, the process and a count within it.
std::string NewChangeId(platform::Clock::WallTime now) {
  static std::atomic<unsigned> count{0};
  return HostName() + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(now.time_since_epoch().count()) + "-" + std::to_string(++count);
}

// A refusal can arrive as the status itself or as a good status with a nonzero result code: ok
// with -3 is "refused", while a bad status that is no refusal is "failed".
const char* OutcomeOf(const CardStatus& status, int16_t resultCode) {
  if (IsRefusal(status) || (status.ok() && resultCode != result::kDone)) {
    return change_outcome::kRefused;
  }
  return status.ok() ? change_outcome::kDone : change_outcome::kFailed;
}

}  // namespace

HistoryRecord ChangedFields(const ParameterImage& before, const ParameterImage& after,
                            size_t end) {
  HistoryRecord changes = HistoryRecord::array();
  for (const FieldDifference& d : DifferingFields(before, after, end)) {
    // `before` was passed as the card's side and `after` as the file's, hence from and to.
    changes.push_back({{"field", d.name},
                       {"label", d.label},
                       {"from", WithUnit(d.card, d.unit)},
                       {"to", WithUnit(d.file, d.unit)}});
  }
  return changes;
}

HistoryRecord ChangeContext(RunState& state) {
  const auto now = LinkOf(state).timers.clock().WallNow();
  const CardAddress address = AddressInUse(LinkOf(state));
  if (!state.historyCardSerial || state.historyCardAddress != address) {
    const CardAnswer serial = ReadSerialNumber(state);
    // Dropped before the answer is looked at, so a silent card at a new address is not recorded
    // under the former card's serial number. The next change then asks again.
    state.historyCardSerial.reset();
    state.historyCardVersion.clear();
    if (serial.Answered()) {
      state.historyCardSerial = serial.Int32(0);
      state.historyCardAddress = address;
      if (ReadVersion(state).ok()) state.historyCardVersion = state.versionText;
    }
  }
  HistoryRecord context;
  context["time"] = IsoUtcTime(now);
  context["localTime"] = IsoLocalTime(now);
  context["user"] = UserName();
  context["host"] = HostName();
  context["program"] = state.program;
  context["driver"] = address.driver;
  context["address"] = AddressText(address);
  context["slot"] = address.slot;
  context["frames"] = FramesName(address.frames);
  // An unknown serial number is written as JSON null, which readers can tell from a number.
  context["serial"] =
      state.historyCardSerial ? HistoryRecord(*state.historyCardSerial) : HistoryRecord();
  context["cardVersion"] = state.historyCardVersion;
  return context;
}

std::string ImageHex(const ParameterImage& image) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const uint8_t byte : image) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xF];
  }
  return hex;
}

bool ImageFromHex(const std::string& hex, ParameterImage& image) {
  if (hex.size() != image.size() * 2) return false;
  for (size_t i = 0; i < image.size(); ++i) {
    unsigned value = 0;
    if (std::sscanf(hex.c_str() + 2 * i, "%2x", &value) != 1) return false;
    image[i] = static_cast<uint8_t>(value);
  }
  // sscanf also accepts capitals and leading blanks, so the result is encoded again and compared:
  // "A5" parses to 0xA5 but comes back as "a5" and is refused. `image` has been overwritten by
  // then even when the answer is false.
  return ImageHex(image) == hex;
}

CardChange::CardChange(RunState& state, std::string kind, HistoryRecord details)
    : state_(state), kind_(std::move(kind)) {
  // recording_ stays false here, which turns Finish and the destructor into no-ops.
  if (state_.history == nullptr) return;
  context_ = ChangeContext(state_);
  HistoryRecord record = context_;
  id_ = NewChangeId(LinkOf(state_).timers.clock().WallNow());
  record["kind"] = kind_;
  record["phase"] = "about to change";
  record["change"] = id_;
  // Taken from the run state at construction, so that image must still hold the values from before
  // the change.
  record["before"] = ImageHex(state_.image);
  // Details are set last and replace a standard key of the same name.
  for (auto& [key, value] : details.items()) record[key] = value;
  std::string torn;
  opened_ = state_.history->Append(std::move(record), &torn);
  if (!torn.empty()) state_.card.Note({platform::Layer::kSettings, kCauseHistoryUnwritable, torn});
  // Without an opening line on disk no outcome line is written for this id.
  recording_ = opened_.ok();
}

// Covers a caller that returns early: recording_ is still set unless Finish has run.
CardChange::~CardChange() {
  if (recording_) {
    Finish({platform::Layer::kCard, 0, "the change ended without an answer to record"});
  }
}

void CardChange::Finish(const CardStatus& status, int16_t resultCode, HistoryRecord details) {
  if (!recording_) return;
  // Cleared before the append, so a second call or the destructor adds no further outcome, even if
  // the append fails.
  recording_ = false;
  // Reusing the opening's context avoids another exchange with the card; only the times are taken
  // anew.
  HistoryRecord record = context_;
  const auto now = LinkOf(state_).timers.clock().WallNow();
  record["time"] = IsoUtcTime(now);
  record["localTime"] = IsoLocalTime(now);
  record["kind"] = kind_;
  record["phase"] = "outcome";
  record["change"] = id_;
  record["outcome"] = OutcomeOf(status, resultCode);
  record["resultCode"] = resultCode;
  if (!status.ok()) record["cause"] = status.Text();
  for (auto& [key, value] : details.items()) record[key] = value;
  if (const platform::Status appended = state_.history->Append(std::move(record));
      !appended.ok()) {
    // The card has changed; only its record is missing, and the log shows it unfinished.
    state_.card.Note(appended);
  }
}

}  // namespace vesmer::module
