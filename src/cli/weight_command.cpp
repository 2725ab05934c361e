#include <chrono>
#include <cstdint>
#include <ostream>

#include "cli/commands.h"
#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/weight_trend.h"

namespace vesmer::cli {
namespace {

using module::WeightRecord;
namespace captions = module::captions;
namespace status = module::status_bits;

// The longest the watch sleeps before it looks for an interruption again.
constexpr std::chrono::milliseconds kLongestSleep{50};

// The live view takes its unit from the card's status word on every reading.
struct LiveUnit {
  bool kilograms;
  float factor;
};

LiveUnit UnitOf(const WeightRecord& weight) {
  const bool kilograms = (weight.statusWord & status::kPounds) == 0;
  return {kilograms, kilograms ? module::kKilogramFactor : module::kPoundFactor};
}

std::string Labelled(const std::string& label, const std::string& value) {
  return label + std::string(label.size() < 22 ? 22 - label.size() : 1, ' ') + value;
}

const char* Lamp(const WeightRecord& weight, uint16_t bit) {
  return weight.statusWord & bit ? "on" : "off";
}

const char* Relay(const WeightRecord& weight, uint16_t bit) {
  return weight.relayWord & bit ? "High" : "Low";
}

std::string RateText(const WeightRecord& weight, const LiveUnit& unit) {
  return module::WeightText(weight.rateOfChange * unit.factor, unit.kilograms) + "/s";
}

void AddWeightFields(Json& fields, const WeightRecord& weight, float tareWeight) {
  const LiveUnit unit = UnitOf(weight);
  const auto bit = [&](uint16_t mask) { return (weight.statusWord & mask) != 0; };
  fields.update(Json{{"unit", module::WeightUnitText(unit.kilograms)},
                     {"grossWeight", JsonNumber(weight.grossWeight * unit.factor)},
                     {"netWeight", JsonNumber(weight.netWeight * unit.factor)},
                     {"tareWeight", JsonNumber(tareWeight * unit.factor)},
                     {"rateOfChange", JsonNumber(weight.rateOfChange * unit.factor)},
                     {"statusWord", weight.statusWord},
                     {"motion", bit(status::kMotion)},
                     {"exciteError", bit(status::kExcitationError)},
                     {"conversionError", bit(status::kConversionError)},
                     {"converterFailure", bit(status::kConverterFailure)},
                     {"tareAllowed", bit(status::kTareAllowed)},
                     {"zeroAllowed", bit(status::kZeroAllowed)},
                     {"relay1", Relay(weight, module::relay_bits::kRelay1High)},
                     {"relay2", Relay(weight, module::relay_bits::kRelay2High)},
                     {"excitationCurrent", JsonNumber(weight.excitationCurrent)},
                     {"signalCount", weight.signalCount}});
}

void ReportWeight(Reporter& report, const WeightRecord& weight, float tareWeight) {
  const LiveUnit unit = UnitOf(weight);
  report.Line(Labelled(captions::kGrossWeight,
                       module::WeightText(weight.grossWeight * unit.factor, unit.kilograms)));
  report.Line(Labelled(captions::kNetWeight,
                       module::WeightText(weight.netWeight * unit.factor, unit.kilograms)));
  report.Line(Labelled(captions::kTareWeight,
                       module::WeightText(tareWeight * unit.factor, unit.kilograms)));
  report.Line(Labelled(captions::kRoc, RateText(weight, unit)));
  report.Line(Labelled(captions::kMotion, Lamp(weight, status::kMotion)));
  report.Line(Labelled(captions::kExciteError, Lamp(weight, status::kExcitationError)));
  report.Line(Labelled(captions::kConversionError, Lamp(weight, status::kConversionError)));
  report.Line(Labelled(captions::kConverterFailure, Lamp(weight, status::kConverterFailure)));
  report.Line(Labelled(captions::kRelay1, Relay(weight, module::relay_bits::kRelay1High)));
  report.Line(Labelled(captions::kRelay2, Relay(weight, module::relay_bits::kRelay2High)));
  report.Line(Labelled("Tare", weight.statusWord & status::kTareAllowed ? "allowed" : "not allowed"));
  report.Line(Labelled("Zero", weight.statusWord & status::kZeroAllowed ? "allowed" : "not allowed"));
  AddWeightFields(report.Fields(), weight, tareWeight);
}

// One reading of the watch on one line.
std::string WatchLine(const WeightRecord& weight) {
  const LiveUnit unit = UnitOf(weight);
  std::string line = "gross " + module::WeightText(weight.grossWeight * unit.factor, unit.kilograms) +
                     "  net " + module::WeightText(weight.netWeight * unit.factor, unit.kilograms) +
                     "  roc " + RateText(weight, unit) + "  relays " +
                     Relay(weight, module::relay_bits::kRelay1High) + "/" +
                     Relay(weight, module::relay_bits::kRelay2High);
  if (weight.statusWord & status::kMotion) line += "  MOTION";
  if (weight.statusWord & status::kExcitationError) line += "  EXCITE-ERROR";
  if (weight.statusWord & status::kConversionError) line += "  CONVERSION-ERROR";
  if (weight.statusWord & status::kConverterFailure) line += "  CONVERTOR-FAILURE";
  return line;
}

// With CSV on standard output, a failure goes to standard error: the output stays data to its
// last line.
int CsvFailure(CliRun& run, const module::CardStatus& failure) {
  run.err << "vesmer-cli: " << module::kCommunicationFailure << "\n";
  const platform::Status cause = run.state.card.lastStatus();
  if (!cause.ok()) run.err << "vesmer-cli: cause: " << cause.Text() << "\n";
  return FailureExit(failure);
}

int Watch(CliRun& run) {
  module::RunState& state = run.state;
  const bool csv = run.options.csv;
  int exitCode = kExitOk;
  bool stopped = false;
  bool polling = false;  // a tick that comes while a reading waits must not start another
  int32_t readings = 0;
  if (csv) run.out << module::TrendCsvHeader() << std::flush;
  const auto poll = run.timers.Add(kPollInterval, true, [&] {
    if (polling || stopped) return;
    polling = true;
    if (const module::CardStatus read = module::ReadWeightRecord(state); !read.ok()) {
      stopped = true;
      if (csv) {
        exitCode = CsvFailure(run, read);
      } else {
        exitCode = run.MakeReporter().Fail(FailureExit(read), module::kCommunicationFailure);
      }
    } else {
      if (csv) {
        run.out << module::TrendCsvRow(
                       module::TrendSampleOf(state.weight, run.timers.clock().WallNow()))
                << std::flush;
      } else {
        Reporter report = run.MakeReporter();
        report.Line(WatchLine(state.weight));
        AddWeightFields(report.Fields(), state.weight, state.block.tareWeight);
        report.Finish(kExitOk);
      }
      if (run.options.count && ++readings >= *run.options.count) stopped = true;
    }
    polling = false;
  });
  while (!stopped && !run.interrupted()) run.timers.WaitAndDispatchOnePendingTimer(kLongestSleep);
  run.timers.SetEnabled(poll, false);
  return exitCode;
}

}  // namespace

int RunWeight(CliRun& run) {
  // The tare weight comes from the parameter block, as on entering the live-weight page.
  if (const module::CardStatus read = module::ReadParameterBlock(run.state); !read.ok()) {
    if (run.options.csv) return CsvFailure(run, read);
    return run.MakeReporter().Fail(FailureExit(read), module::kCommunicationFailure);
  }
  if (run.options.watch) return Watch(run);

  Reporter report = run.MakeReporter();
  if (const module::CardStatus read = module::ReadWeightRecord(run.state); !read.ok()) {
    return report.Fail(FailureExit(read), module::kCommunicationFailure);
  }
  ReportWeight(report, run.state.weight, run.state.block.tareWeight);
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
