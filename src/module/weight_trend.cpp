#include "module/weight_trend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "module/number_format.h"
#include "module/parameter_block.h"

namespace vesmer::module {

TrendSample TrendSampleOf(const WeightRecord& record, platform::Clock::WallTime time) {
  const bool kilograms = (record.statusWord & status_bits::kPounds) == 0;
  const float factor = kilograms ? kKilogramFactor : kPoundFactor;
  return {.time = time,
          .gross = record.grossWeight * factor,
          .net = record.netWeight * factor,
          .rate = record.rateOfChange * factor,
          .motion = (record.statusWord & status_bits::kMotion) != 0,
          .kilograms = kilograms};
}

TrendBuffer::TrendBuffer(platform::Clock::Duration span)
    : span_(span), store_(2 * kMostSamples) {}

void TrendBuffer::Add(const TrendSample& sample) {
  if (first_ != end_ && sample.time < store_[end_ - 1].time) Clear();
  if (end_ - first_ == kMostSamples) ++first_;
  if (end_ == store_.size()) {
    std::copy(store_.begin() + first_, store_.begin() + end_, store_.begin());
    end_ -= first_;
    first_ = 0;
  }
  store_[end_++] = sample;
  while (sample.time - store_[first_].time > span_) ++first_;
}

std::string TrendCsvHeader() { return "time,gross,net,rate_of_change_per_s,motion,unit\n"; }

std::string TrendCsvRow(const TrendSample& sample) {
  return IsoLocalTime(sample.time) + "," + FixedText(sample.gross, 3) + "," +
         FixedText(sample.net, 3) + "," + FixedText(sample.rate, 3) + "," +
         (sample.motion ? "1" : "0") + "," + WeightUnitText(sample.kilograms) + "\n";
}

std::string TrendCsv(std::span<const TrendSample> samples) {
  std::string text = TrendCsvHeader();
  for (const TrendSample& sample : samples) text += TrendCsvRow(sample);
  return text;
}

std::string IsoLocalTime(platform::Clock::WallTime time) {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  const auto sinceEpoch = duration_cast<milliseconds>(time.time_since_epoch());
  auto whole = duration_cast<seconds>(sinceEpoch);
  auto millis = (sinceEpoch - whole).count();
  if (millis < 0) {
    millis += 1000;
    whole -= seconds(1);
  }
  const std::tm local = platform::LocalTime(platform::Clock::WallTime(whole));
  const long offsetMinutes = local.tm_gmtoff / 60;
  // A zone is never a day away from UTC.
  const int offset = static_cast<int>(std::labs(offsetMinutes) % (24 * 60));
  // Room for any int in every field, so the compiler can see no truncation.
  char text[128];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min, local.tm_sec, static_cast<int>(millis),
                offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

}  // namespace vesmer::module
