/*
 * Boils a recording down to a few figures and prints them. Entries must arrive in order of time,
 * and totals build up in summary_ across sessions. See marks where a session begins and what was
 * heard last; Failure opens an outage, which a reading, a recovery or the session's end closes.
 * The weights are kept as running sums, so memory does not grow with the rows. Result finishes a
 * copy, so it can be asked for at any time while more entries follow.
 */
#include "module/recording_summary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "module/number_format.h"

namespace vesmer::module {
namespace {

using std::chrono::duration;
using std::chrono::duration_cast;

// Keeps fractions: 90 minutes give 1.5.
double Hours(platform::Clock::Duration d) { return duration<double, std::ratio<3600>>(d).count(); }

}  // namespace

// The first entry after a stop opens a session even if no start came with it.
void SummaryBuilder::See(WallTime time) {
  if (!sessionStart_) sessionStart_ = time;
  last_ = time;
}

void SummaryBuilder::Start(WallTime time) {
  // A start without a stop before it: the program before was cut off at its last line.
  if (sessionStart_ && last_) EndSession(*last_, summary_);
  // Cleared so that See takes this start as the new session's beginning. The gap between two
  // sessions then counts neither as time watched nor as outage or motion.
  sessionStart_.reset();
  outageStart_.reset();
  previousRow_.reset();
  lastReading_.reset();
  See(time);
}

void SummaryBuilder::Row(const TrendSample& sample) {
  See(sample.time);
  ++summary_.polls;
  ++summary_.rows;
  // Still open only when no recovery entry came before this row.
  if (outageStart_) {
    EndOutage(sample.time, summary_);
    outageStart_.reset();
  }
  // The motion flag of a row holds until the next row: in motion at 10:00:00 and still at 10:00:02
  // adds 2 s. If the clock was set back, nothing is added.
  if (previousRow_ && previousRow_->motion && sample.time > previousRow_->time) {
    summary_.inMotion += sample.time - previousRow_->time;
  }
  previousRow_ = sample;
  lastReading_ = sample.time;
  const char* unit = WeightUnitText(sample.kilograms);
  // The first row sets the unit for the whole summary. Rows in the other unit still count as polls
  // and toward motion, but stay out of the weight figures, as the two cannot be mixed.
  if (summary_.unit.empty()) summary_.unit = unit;
  if (summary_.unit != unit) {
    ++summary_.rowsInAnotherUnit;
    return;
  }
  const double gross = sample.gross;
  const int64_t counted = summary_.rows - summary_.rowsInAnotherUnit;
  // The first counted row seeds both bounds, so the starting values play no part: a first gross of
  // 120 gives a minimum of 120.
  if (counted == 1) {
    summary_.grossMinimum = summary_.grossMaximum = gross;
    firstRow_ = sample.time;
  }
  summary_.grossMinimum = std::min(summary_.grossMinimum, gross);
  summary_.grossMaximum = std::max(summary_.grossMaximum, gross);
  // Measured from the first counted row, not the clock's epoch, so the squares stay small and lose
  // less precision.
  const double t = Hours(sample.time - *firstRow_);
  // Result needs just these four sums and the row count for the mean and the least-squares slope.
  sumT_ += t;
  sumG_ += gross;
  sumTT_ += t * t;
  sumTG_ += t * gross;
}

void SummaryBuilder::Failure(WallTime time, const std::string& cause) {
  See(time);
  ++summary_.polls;
  ++summary_.failedPolls;
  ++summary_.failuresByCause[cause];
  // Whether the weight moved during an outage is not known, so no motion is counted across it.
  previousRow_.reset();
  // Further failures in the same outage only raise the counts. With a reading at 10:00:00, a
  // failure at 10:00:03 and a recovery at 10:00:10 the outage lasts 10 s; with no reading in this
  // session it starts at the failure.
  if (!outageStart_) {
    // The failed poll is logged when it gives up: the card was last heard at the reading
    // before it.
    outageStart_ = lastReading_.value_or(time);
    ++summary_.outages;
  }
}

void SummaryBuilder::Recovery(WallTime time) {
  See(time);
  // EndOutage only measures, so the start is cleared afterwards; otherwise the next row would end
  // the same outage again.
  if (outageStart_) EndOutage(time, summary_);
  outageStart_.reset();
}

void SummaryBuilder::RelayChange(WallTime time, int relay) {
  See(time);
  // Relay 1 has index 0 and relay 2 index 1; at() checks the range.
  ++summary_.relayChanges.at(static_cast<size_t>(relay));
}

void SummaryBuilder::Stop(WallTime time) {
  See(time);
  EndSession(time, summary_);
  // With the session start cleared, Result does not add this session a second time.
  sessionStart_.reset();
  outageStart_.reset();
  previousRow_.reset();
  lastReading_.reset();
}

// Needs outageStart_ to be set; the callers check it.
void SummaryBuilder::EndOutage(WallTime time, RecordingSummary& summary) const {
  const auto length = time - *outageStart_;
  // Of two equally long outages the later one is kept.
  if (length >= summary.longestOutage) {
    summary.longestOutage = length;
    summary.longestOutageStart = *outageStart_;
  }
}

// Writes to the summary it is given: Start and Stop pass the running totals, Result a copy. An
// outage still open is measured up to `time`.
void SummaryBuilder::EndSession(WallTime time, RecordingSummary& summary) const {
  if (outageStart_) EndOutage(time, summary);
  if (sessionStart_ && time > *sessionStart_) summary.watched += time - *sessionStart_;
}

RecordingSummary SummaryBuilder::Result() const {
  RecordingSummary summary = summary_;
  // A session without a stop is counted up to its last entry.
  if (sessionStart_ && last_) EndSession(*last_, summary);
  const double n = static_cast<double>(summary.rows - summary.rowsInAnotherUnit);
  if (n > 0) summary.grossMean = sumG_ / n;
  // This is n squared times the variance of the times. Gross weights of 100, 101 and 102 at 0, 1
  // and 2 hours give 3 * 5 - 3 * 3 = 6, and a slope of (3 * 305 - 3 * 303) / 6 = 1 per hour. The
  // bound below asks for a standard deviation above a millionth of an hour, 3.6 ms.
  const double spread = n * sumTT_ - sumT_ * sumT_;
  // Rows all at one moment leave no slope; the bound keeps rounding from making one.
  if (n >= 2 && spread > 1e-12 * n * n) summary.grossDriftPerHour = (n * sumTG_ - sumT_ * sumG_) / spread;
  return summary;
}

std::string DurationText(platform::Clock::Duration duration) {
  using namespace std::chrono;
  char text[64];
  if (duration < minutes(1)) {
    std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(duration).count());
    return text;
  }
  const auto totalSeconds = duration_cast<seconds>(duration).count();
  // Parts of a second are dropped here: 3725.9 s gives "1 h 02 min 05 s".
  std::snprintf(text, sizeof text, "%lld h %02lld min %02lld s",
                static_cast<long long>(totalSeconds / 3600),
                static_cast<long long>(totalSeconds / 60 % 60),
                static_cast<long long>(totalSeconds % 60));
  return text;
}

// The unit is chosen before rounding, so 999,999 bytes print as "1000.0 kB".
std::string SizeText(uint64_t bytes) {
  if (bytes < 1000) return std::to_string(bytes) + " bytes";
  char text[64];
  const double value = static_cast<double>(bytes);
  if (bytes < 1'000'000) {
    std::snprintf(text, sizeof text, "%.1f kB", value / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f MB", value / 1e6);
  }
  return text;
}

namespace {

std::string Labelled(const std::string& label, const std::string& value) {
  // Values line up at column 22: "Polls" gets 17 spaces. A label of 22 characters or more still
  // gets one.
  return label + std::string(label.size() < 22 ? 22 - label.size() : 1, ' ') + value + "\n";
}

std::string Weight(double value, const std::string& unit) {
  return FixedText(static_cast<float>(value), 3) + " " + unit;
}

}  // namespace

std::string SummaryText(const RecordingSummary& s) {
  std::string text = Labelled("Time watched", DurationText(s.watched));
  text += Labelled("Polls", std::to_string(s.polls));
  text += Labelled("Failed polls", std::to_string(s.failedPolls));
  // Here the count is the label and the cause the value, indented under the total.
  for (const auto& [cause, count] : s.failuresByCause) {
    text += Labelled("  " + std::to_string(count), cause);
  }
  text += Labelled("Outages", std::to_string(s.outages));
  // Set once an outage has been measured by EndOutage.
  if (s.longestOutageStart) {
    text += Labelled("Longest outage",
                     DurationText(s.longestOutage) + " from " + IsoLocalTime(*s.longestOutageStart));
  }
  // Without a counted row the minimum, maximum and mean have no meaning, so one line says so
  // instead.
  if (s.rows > s.rowsInAnotherUnit) {
    text += Labelled("Gross minimum", Weight(s.grossMinimum, s.unit));
    text += Labelled("Gross maximum", Weight(s.grossMaximum, s.unit));
    text += Labelled("Gross mean", Weight(s.grossMean, s.unit));
    // The slope is missing with a single reading, or when all share practically one moment.
    text += Labelled("Gross drift", s.grossDriftPerHour
                                        ? Weight(*s.grossDriftPerHour, s.unit) + " per hour"
                                        : "not known (too few readings)");
  } else {
    text += Labelled("Gross weight", "no reading");
  }
  if (s.rowsInAnotherUnit > 0) {
    text += Labelled("Other unit", std::to_string(s.rowsInAnotherUnit) +
                                       " readings not in " + s.unit + ", left out above");
  }
  text += Labelled("Time in motion", DurationText(s.inMotion));
  text += Labelled("Relay 1 changes", std::to_string(s.relayChanges[0]));
  text += Labelled("Relay 2 changes", std::to_string(s.relayChanges[1]));
  for (const std::string& problem : s.problems) text += "Note: " + problem + "\n";
  return text;
}

// Accepts only this 29-character layout, with milliseconds and a numeric offset. The length is
// checked first, so the fixed positions below stay inside the text.
std::optional<platform::Clock::WallTime> ParseIsoTime(std::string_view text) {
  // 2026-12-16T11:05:03.200+01:00
  if (text.size() != 29 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':' || text[19] != '.' ||
      (text[23] != '+' && text[23] != '-') || text[26] != ':') {
    return std::nullopt;
  }
  bool good = true;
  auto number = [&](size_t at, size_t length) {
    int value = 0;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + length, value);
    // All the characters must be digits of the number: "1x" stops early and spoils the whole text.
    // The flag is looked at once, after all fields are read.
    if (error != std::errc() || end != begin + length) good = false;
    return value;
  };
  std::tm fields{};
  fields.tm_year = number(0, 4) - 1900;
  fields.tm_mon = number(5, 2) - 1;
  fields.tm_mday = number(8, 2);
  fields.tm_hour = number(11, 2);
  fields.tm_min = number(14, 2);
  fields.tm_sec = number(17, 2);
  const int millis = number(20, 3);
  // The offset in minutes: "+01:00" gives 60 and "-05:30" gives -330.
  const int offset = (number(24, 2) * 60 + number(27, 2)) * (text[23] == '-' ? -1 : 1);
  if (!good) return std::nullopt;
  // timegm reads the fields as UTC whatever the computer's time zone, and taking off the offset
  // makes that true: 11:05:03+01:00 becomes 10:05:03 UTC.
  const std::time_t utc = timegm(&fields) - offset * 60;
  return platform::Clock::WallTime(std::chrono::seconds(utc) + std::chrono::milliseconds(millis));
}

}  // namespace vesmer::module
