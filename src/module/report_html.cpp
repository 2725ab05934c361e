#include "module/report_html.h"

#include <time.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "module/captions.h"
#include "module/diagnostics.h"
#include "module/field_text.h"
#include "module/html_document.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "platform/clock.h"

namespace vesmer::module {
namespace {

// The mode of a set point as its page shows it: the first bit of the page's order that is set.
struct ModeTest {
  uint16_t bit;
  const char* text;
};
constexpr std::array<std::array<ModeTest, 5>, 2> kModeOrders{{
    {{{0x20, kForceHigh}, {0x10, kForceLow}, {0x40, kTriggerOnError}, {0x80, kTriggerOnGood},
      {0x08, kTriggerBelow}}},
    {{{0x20, kForceHigh}, {0x10, kForceLow}, {0x08, kTriggerBelow}, {0x40, kTriggerOnError},
      {0x80, kTriggerOnGood}}},
}};

std::string ModeText(uint16_t word, size_t index) {
  for (const ModeTest& test : kModeOrders[index]) {
    if (word & test.bit) return test.text;
  }
  return kTriggerAbove;
}

std::string ValueUnitText(uint16_t word) {
  if (word & 0x04) return "Net";
  if (word & 0x02) return "Gross";
  if (word & 0x01) return "ROC";
  return "none";
}

std::string Fixed(double value, int decimals) { return FixedText(value, decimals); }

void Parameters(HtmlDocument& html, const ParameterBlock& b) {
  const float factor = WeightUnitFactor(b.weightUnits);
  const std::string unit = WeightUnitText(b.weightUnits != 0);
  const auto weight = [&](float pounds) { return Fixed(pounds * factor, 3); };
  const auto yesNo = [](uint16_t v) { return std::string(v != 0 ? "yes" : "no"); };
  html.Heading(captions::kParametersPage);
  html.BeginTable({"Parameter", "Value", "Unit"});
  html.Row({"Tare weight", weight(b.tareWeight), unit}, 1, 2);
  html.Row({"Weight units", b.weightUnits != 0 ? captions::kKilograms : captions::kPounds, ""});
  html.Row({"Steadix filter",
            b.filterSetting < 5 ? kFilterTexts[b.filterSetting]
                                : "none (" + std::to_string(b.filterSetting) + ")",
            ""});
  html.Row({"Number of averages", std::to_string(b.numAverages), "readings"}, 1, 2);
  html.Row({"Rate-of-change time base", std::to_string(b.rocTimeBase), ""}, 1, 2);
  html.Row({"Zero tolerance", weight(b.zeroTolerance), unit}, 1, 2);
  html.Row({"Auto-zero tolerance", weight(b.autoZeroTolerance), unit}, 1, 2);
  html.Row({"Motion tolerance", weight(b.motionTolerance), unit}, 1, 2);
  html.Row({"Zero track enabled", yesNo(b.zeroTrackEnabled), ""});
  html.Row({"Tare enabled", yesNo(b.tareEnabled), ""});
  html.Row({"Zero enabled", yesNo(b.zeroEnabled), ""});
  html.Row({"Capacity", weight(b.capacity), unit}, 1, 2);
  html.Row({"Sensitivity", Fixed(b.sensitivity, 4), "mV/V"}, 1, 2);
  html.Row({"Span weight", weight(b.spanWeight), unit}, 1, 2);
  html.Row({"Cal low weight", weight(b.calLowWeight), unit}, 1, 2);
  html.Row({"Base resistance", Fixed(b.baseResistance, 1), "ohms"}, 1, 2);
  html.Row({"Sense voltage", Fixed(b.senseVoltage, 3), "volts"}, 1, 2);
  html.Row({"Junction-box type", std::to_string(b.jboxType), ""}, 1, 2);
  html.Row({"Number of sensors", std::to_string(b.sensorCount), ""}, 1, 2);
  html.EndTable();
}

void Setpoints(HtmlDocument& html, const ParameterBlock& b) {
  const float factor = WeightUnitFactor(b.weightUnits);
  html.Heading("Set points");
  html.BeginTable({"Set point", "Mode", "Value units", "Value", "Preact", "Deadband", "Unit"});
  for (size_t i = 0; i < b.setpoint.size(); ++i) {
    const SetpointRecord& s = b.setpoint[i];
    std::string unit = WeightUnitText(b.weightUnits != 0);
    if (s.mode & 0x01) unit += "/s";
    char word[16];
    std::snprintf(word, sizeof word, " (0x%04X)", s.mode);
    html.Row({"Setpoint " + std::to_string(i + 1), ModeText(s.mode, i) + word,
              ValueUnitText(s.mode), Fixed(s.value * factor, 3), Fixed(s.preact * factor, 3),
              Fixed(s.deadband * factor, 3), unit},
             3, 6);
  }
  html.EndTable();
}

void Calibration(HtmlDocument& html, const ParameterBlock& b) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", b.calYear, b.calMonth, b.calDay);
  html.Heading("Last calibration");
  html.BeginTable({});
  html.Row({"Type", LastCalText(b.lastCalType)});
  html.Row({"Date", date});
  html.Row({"Initials", InitialsText(b.calInitials)});
  html.EndTable();
}

void Inspector(HtmlDocument& html, const CardReport& report) {
  const ParameterBlock& b = report.block;
  const float factor = WeightUnitFactor(b.weightUnits);
  const std::string unit = WeightUnitText(b.weightUnits != 0);
  html.Heading(captions::kInspectorPage);
  if (!report.inspectorRefusal.empty()) {
    html.Paragraph(report.inspectorRefusal);
    return;
  }
  html.Paragraph("Return to zero passes when the weight is within zero tolerance " +
                 Fixed(b.zeroTolerance * factor, 3) + " + motion tolerance " +
                 Fixed(b.motionTolerance * factor, 3) + " = " +
                 Fixed(report.rtzLimitPounds * factor, 3) + " " + unit +
                 " either way; it is meaningful only with the scale empty.");
  html.BeginTable({"Signal", "mV", "mV/V", "Weight (" + unit + ")", "Limit (" + unit + ")", "RTZ"});
  for (const InspectorRow& row : report.inspector) {
    html.VerdictRow({row.label, Fixed(row.mv, 1), Fixed(row.mvPerV, 4),
                     Fixed(row.pounds * factor, 3), "±" + Fixed(report.rtzLimitPounds * factor, 3)},
                    row.passes);
  }
  html.EndTable();
}

void Serials(HtmlDocument& html, const CardReport& report) {
  html.Heading("Y4 load sensors");
  html.Paragraph(std::to_string(report.sensorsFound) + " sensors, " +
                 std::to_string(report.switchesFound) + " J-Box switches");
  if (report.serials.empty()) {
    html.Paragraph(captions::kNoY4Sensors);
    return;
  }
  html.BeginTable({"Load sensor", "Serial number"});
  for (size_t i = 0; i < report.serials.size(); ++i) {
    html.Row({"#" + std::to_string(i + 1), CardText(report.serials[i])});
  }
  html.EndTable();
}

}  // namespace

std::string CardReportHtml(const CardReport& report) {
  HtmlDocument html(kReportTitle);
  html.BeginTable({});
  html.Row({"Date and time", LocalTimeText(report.when)});
  html.Row({"Connection", report.connection});
  html.Row({"Card version", report.version});
  html.Row({"Card serial number", std::to_string(report.serialNumber)});
  if (report.historyKept) {
    html.Row({"Configuration changes recorded", std::to_string(report.configurationChanges)});
    html.Row({"Calibrations recorded", std::to_string(report.calibrations)});
    html.Row({"Change history head", report.historyHead.empty() ? "none" : report.historyHead});
    if (!report.historyProblem.empty())
      html.Row({captions::kChangeHistoryWindow, report.historyProblem});
  }
  html.EndTable();
  Parameters(html, report.block);
  Setpoints(html, report.block);
  Calibration(html, report.block);
  Inspector(html, report);
  Serials(html, report);
  return html.Finish();
}

}  // namespace vesmer::module
