#include "module/report_html.h"

#include <time.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "module/diagnostics.h"
#include "module/field_text.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "platform/clock.h"

namespace vesmer::module {
namespace {

constexpr const char* kCell = " style=\"border:1px solid #999;padding:3px 8px;text-align:left\"";
constexpr const char* kNumberCell =
    " style=\"border:1px solid #999;padding:3px 8px;text-align:right;font-family:monospace\"";
constexpr const char* kTable = " style=\"border-collapse:collapse;margin:4px 0 12px 0\"";
constexpr const char* kHeading = " style=\"font-size:13pt;margin:14px 0 4px 0\"";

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

std::string LastCalText(int16_t type) {
  switch (static_cast<uint16_t>(type)) {
    case 0: return "Hard";
    case 1: return "Y4";
    case 2: return "Soft";
    case 3: return "Button";
    default: return kNoCalibrationDone;
  }
}

// Card text that may hold any byte: printable ASCII as it is, the rest as \xHH, so that the
// document stays valid UTF-8.
std::string CardText(std::string_view raw) {
  std::string text;
  for (const char c : raw) text += CharacterText(c);
  return text;
}

std::string InitialsText(const std::array<char, 2>& initials) {
  std::string raw;
  for (const char c : initials) {
    if (c == '\0') break;
    raw += c;
  }
  return CardText(raw);
}

std::string LocalTimeText(platform::Clock::WallTime when) {
  const std::tm local = platform::LocalTime(when);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %Z", &local);
  return text;
}

class Html {
 public:
  void Heading(const std::string& text) {
    out_ += "<h2" + std::string(kHeading) + ">" + HtmlEscaped(text) + "</h2>\n";
  }
  void Paragraph(const std::string& text) { out_ += "<p>" + HtmlEscaped(text) + "</p>\n"; }
  void BeginTable(const std::vector<std::string>& headings) {
    out_ += "<table" + std::string(kTable) + ">\n";
    if (headings.empty()) return;
    out_ += "<tr>";
    for (const std::string& h : headings) {
      out_ += "<th" + std::string(kCell) + " bgcolor=\"#e8e8e8\">" + HtmlEscaped(h) + "</th>";
    }
    out_ += "</tr>\n";
  }
  // Cells as text, but those of columns [firstNumber, endNumber) as numbers.
  void Row(const std::vector<std::string>& cells, size_t firstNumber = 0, size_t endNumber = 0) {
    out_ += "<tr>";
    for (size_t i = 0; i < cells.size(); ++i) {
      const bool number = i >= firstNumber && i < endNumber;
      out_ +=
          "<td" + std::string(number ? kNumberCell : kCell) + ">" + HtmlEscaped(cells[i]) + "</td>";
    }
    out_ += "</tr>\n";
  }
  // A row whose last cell is a verdict, green or red.
  void VerdictRow(std::vector<std::string> cells, bool passes) {
    const char* color = passes ? "#1a7f1a" : "#c00000";
    out_ += "<tr>";
    for (size_t i = 0; i < cells.size(); ++i) {
      out_ +=
          "<td" + std::string(i > 0 ? kNumberCell : kCell) + ">" + HtmlEscaped(cells[i]) + "</td>";
    }
    out_ += "<td" + std::string(kCell) + "><b><font color=\"" + color + "\">" +
            (passes ? "PASS" : "FAIL") + "</font></b></td></tr>\n";
  }
  void EndTable() { out_ += "</table>\n"; }
  void Raw(const std::string& html) { out_ += html; }
  const std::string& text() const { return out_; }

 private:
  std::string out_;
};

std::string Fixed(double value, int decimals) { return FixedText(value, decimals); }

void Parameters(Html& html, const ParameterBlock& b) {
  const float factor = WeightUnitFactor(b.weightUnits);
  const std::string unit = WeightUnitText(b.weightUnits != 0);
  const auto weight = [&](float pounds) { return Fixed(pounds * factor, 3); };
  const auto yesNo = [](uint16_t v) { return std::string(v != 0 ? "yes" : "no"); };
  html.Heading("Parameters");
  html.BeginTable({"Parameter", "Value", "Unit"});
  html.Row({"Tare weight", weight(b.tareWeight), unit}, 1, 2);
  html.Row({"Weight units", b.weightUnits != 0 ? "Kilograms" : "Pounds", ""});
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

void Setpoints(Html& html, const ParameterBlock& b) {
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

void Calibration(Html& html, const ParameterBlock& b) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", b.calYear, b.calMonth, b.calDay);
  html.Heading("Last calibration");
  html.BeginTable({});
  html.Row({"Type", LastCalText(b.lastCalType)});
  html.Row({"Date", date});
  html.Row({"Initials", InitialsText(b.calInitials)});
  html.EndTable();
}

void Inspector(Html& html, const CardReport& report) {
  const ParameterBlock& b = report.block;
  const float factor = WeightUnitFactor(b.weightUnits);
  const std::string unit = WeightUnitText(b.weightUnits != 0);
  html.Heading("Onboard Inspector");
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

void Serials(Html& html, const CardReport& report) {
  html.Heading("Y4 load sensors");
  html.Paragraph(std::to_string(report.sensorsFound) + " sensors, " +
                 std::to_string(report.switchesFound) + " J-Box switches");
  if (report.serials.empty()) {
    html.Paragraph("No Y4 sensors found");
    return;
  }
  html.BeginTable({"Load sensor", "Serial number"});
  for (size_t i = 0; i < report.serials.size(); ++i) {
    html.Row({"#" + std::to_string(i + 1), CardText(report.serials[i])});
  }
  html.EndTable();
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string CardReportHtml(const CardReport& report) {
  Html html;
  html.Raw(
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>QM-4410 commissioning report</title>\n</head>\n"
      "<body style=\"font-family:sans-serif;font-size:10pt;color:#000;background:#fff\">\n"
      "<h1 style=\"font-size:16pt;margin:0 0 8px 0\">QM-4410 commissioning report</h1>\n");
  html.BeginTable({});
  html.Row({"Date and time", LocalTimeText(report.when)});
  html.Row({"Connection", report.connection});
  html.Row({"Card version", report.version});
  html.Row({"Card serial number", std::to_string(report.serialNumber)});
  if (report.historyKept) {
    html.Row({"Configuration changes recorded", std::to_string(report.configurationChanges)});
    html.Row({"Calibrations recorded", std::to_string(report.calibrations)});
    html.Row({"Change history head", report.historyHead.empty() ? "none" : report.historyHead});
    if (!report.historyProblem.empty()) html.Row({"Change history", report.historyProblem});
  }
  html.EndTable();
  Parameters(html, report.block);
  Setpoints(html, report.block);
  Calibration(html, report.block);
  Inspector(html, report);
  Serials(html, report);
  html.Raw("</body>\n</html>\n");
  return html.text();
}

}  // namespace vesmer::module
