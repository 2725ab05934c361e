#include "module/calibration_certificate.h"

#include <cstdio>
#include <set>
#include <utility>

#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/card_report.h"
#include "module/change_history.h"
#include "module/html_document.h"
#include "module/number_format.h"

namespace vesmer::module {
namespace {

bool IsCalibrationDone(const ChangeEntry& change, const char* kind) {
  return change.kind == kind && change.outcome == "done";
}

std::string TestedBy(const RecordedWeightTest& test) {
  std::string text = "Tested";
  if (const std::string& when = test.localTime.empty() ? test.time : test.localTime; !when.empty()) {
    text += " " + when;
  }
  if (!test.user.empty()) text += " by " + test.user + (test.host.empty() ? "" : "@" + test.host);
  return text + ", line " + std::to_string(test.line) + " of the change history.";
}

void WeightTest(HtmlDocument& html, const std::string& heading, const std::string& none,
                const std::optional<RecordedWeightTest>& test) {
  html.Heading(heading);
  if (!test) {
    html.Paragraph(none);
    return;
  }
  const std::string& unit = test->unit;
  html.Paragraph(TestedBy(*test));
  html.BeginTable({});
  if (!test->tolerance.empty()) html.Row({"Tolerance", test->tolerance});
  html.Row({"Scale interval e", TestWeightText(test->interval, unit)});
  html.Row({"Max", TestWeightText(test->max, unit)});
  html.Row({"Load sensors", std::to_string(test->sensors)});
  html.EndTable();
  const std::string inUnit = unit.empty() ? "" : " (" + unit + ")";
  html.BeginTable({"Step", "Nominal" + inUnit, "Reading" + inUnit, "Error" + inUnit,
                   "MPE" + inUnit, "Verdict"});
  for (const RecordedStep& step : test->steps) {
    html.VerdictRow({RecordedStepName(step).English(), TestWeightText(step.load, ""),
                     TestWeightText(step.reading, ""), TestWeightText(step.error, ""),
                     step.mpe ? TestWeightText(*step.mpe, "") : "none"},
                    step.pass);
  }
  html.EndTable();
  if (const auto& r = test->repeatability) {
    html.Paragraph("Repeatability at " + TestWeightText(r->load, unit) + ": spread " +
                   TestWeightText(r->spread, unit) + ", " + (r->pass ? "PASS" : "FAIL"));
  }
  html.Paragraph("Verdict: " + (test->verdict.empty() ? "not recorded" : test->verdict));
}

void Calibration(HtmlDocument& html, const CalibrationCertificate& c) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.block.calYear, c.block.calMonth,
                c.block.calDay);
  html.Heading("Calibration");
  html.BeginTable({});
  html.Row({"Type", LastCalText(c.block.lastCalType)});
  html.Row({"Date", date});
  html.Row({"Initials", InitialsText(c.block.calInitials)});
  if (c.calibrationDate) {
    html.Row({"Date and initials recorded", c.calibrationDate->localTime + ", line " +
                                                std::to_string(c.calibrationDate->line)});
  }
  html.EndTable();
  if (c.calibrationSteps.empty()) {
    html.Paragraph("No calibration step the card carried out is recorded between the tests.");
    return;
  }
  html.BeginTable({"Step", "Time", "By", "Line"});
  for (const ChangeEntry& step : c.calibrationSteps) {
    html.Row({step.step, step.localTime.empty() ? step.time : step.localTime,
              step.user + (step.host.empty() ? "" : "@" + step.host), std::to_string(step.line)});
  }
  html.EndTable();
}

void TestWeights(HtmlDocument& html, const CalibrationCertificate& c) {
  html.Heading(captions::kTestWeightsWindow);
  std::set<std::pair<double, std::string>> weights;
  std::string unit;
  for (const auto* test : {&c.asFound, &c.asLeft}) {
    if (!*test) continue;
    unit = (*test)->unit;
    for (const TestWeight& w : (*test)->weights) weights.insert({w.nominal, w.certificate});
  }
  if (weights.empty()) {
    html.Paragraph("No test weights were entered with the tests.");
    return;
  }
  html.BeginTable({"Nominal", "Certificate number"});
  for (const auto& [nominal, number] : weights) {
    html.Row({TestWeightText(nominal, unit), number}, 0, 1);
  }
  html.EndTable();
}

void Signatures(HtmlDocument& html) {
  html.Heading("Signatures");
  html.BeginTable({"", "Technician", "Customer"});
  for (const char* line : {"Name", "Signature", "Date"}) html.LinesToFill(line, 2);
  html.EndTable();
}

}  // namespace

void TakeFromHistory(const std::vector<HistoryLine>& lines, CalibrationCertificate& certificate) {
  std::vector<RecordedWeightTest> tests;
  for (const HistoryLine& line : lines) {
    std::optional<RecordedWeightTest> test = ReadWeightTest(line);
    if (test && test->serial == certificate.serialNumber) tests.push_back(std::move(*test));
  }
  certificate.asFound.reset();
  certificate.asLeft.reset();
  for (auto it = tests.rbegin(); it != tests.rend(); ++it) {
    if (it->phase == kAsLeft) {
      certificate.asLeft = *it;
      break;
    }
  }
  const int leftLine = certificate.asLeft ? certificate.asLeft->line : 0;
  for (auto it = tests.rbegin(); it != tests.rend(); ++it) {
    if (it->phase == kAsFound && (leftLine == 0 || it->line < leftLine)) {
      certificate.asFound = *it;
      break;
    }
  }
  const int from = certificate.asFound ? certificate.asFound->line : 0;
  const int to = leftLine != 0 ? leftLine : static_cast<int>(lines.size()) + 1;
  certificate.calibrationSteps.clear();
  certificate.calibrationDate.reset();
  for (const ChangeEntry& change : CollectChanges(lines)) {
    if (change.serial != certificate.serialNumber || change.line < from || change.line > to) {
      continue;
    }
    if (IsCalibrationDone(change, change_kind::kCalibration)) {
      certificate.calibrationSteps.push_back(change);
    } else if (IsCalibrationDone(change, change_kind::kCalibrationDate)) {
      certificate.calibrationDate = change;
    }
  }
}

CardStatus GatherCertificate(RunState& state, platform::Clock::WallTime when,
                             CalibrationCertificate& certificate) {
  certificate.when = when;
  certificate.connection = ConnectionText(state);
  if (state.history == nullptr) {
    return {platform::Layer::kSettings, kCauseHistoryUnwritable,
            "no change history to take the tests from"};
  }
  if (const CardStatus r = ReadParameterBlock(state); !r.ok()) return r;
  certificate.block = state.block;
  if (const CardStatus r = ReadVersion(state); !r.ok()) return r;
  state.versionRead = true;
  certificate.version = state.versionText;
  const CardAnswer serial = ReadSerialNumber(state);
  if (!serial.Answered()) return serial.status;
  certificate.serialNumber = serial.Int32(0);

  std::vector<HistoryLine> lines;
  if (const platform::Status read = state.history->Read(lines); !read.ok()) {
    certificate.historyProblem = read.text();
  }
  const HistoryCheck check = VerifyHistory(lines);
  certificate.historyHead = check.head;
  if (!check.whole()) {
    certificate.historyProblem =
        "line " + std::to_string(check.brokenLine) + " breaks the chain: " + check.problem;
  }
  TakeFromHistory(lines, certificate);
  return {};
}

std::string CertificateHtml(const CalibrationCertificate& c) {
  HtmlDocument html(kCertificateTitle);
  const CertificateIdentity& id = c.identity;
  html.BeginTable({});
  html.Row({"Date and time", LocalTimeText(c.when)});
  html.Row({"Site", id.site});
  html.Row({"Scale tag", id.tag});
  html.Row({"Customer", id.customer});
  html.Row({"Technician", id.technician});
  html.EndTable();

  html.Heading("Card");
  html.BeginTable({});
  html.Row({"Serial number", std::to_string(c.serialNumber)});
  html.Row({"Version", CardText(c.version)});
  html.Row({"Connection", c.connection});
  html.Row({"Capacity", TestWeightText(c.block.capacity * WeightUnitFactor(c.block.weightUnits),
                                       WeightUnitText(c.block.weightUnits != 0))});
  html.EndTable();

  Calibration(html, c);
  WeightTest(html, "As found, before the calibration",
             "No as-found test of this card is recorded in the change history.", c.asFound);
  WeightTest(html, "As left, after the calibration",
             "No as-left test of this card is recorded in the change history since its last "
             "calibration.",
             c.asLeft);
  TestWeights(html, c);

  html.Heading(captions::kChangeHistoryWindow);
  html.BeginTable({});
  html.Row({"Head (SHA-256 of the last line)", c.historyHead.empty() ? "none" : c.historyHead});
  if (!c.historyProblem.empty()) html.Row({"Problem", c.historyProblem});
  html.EndTable();
  html.Paragraph("vesmer-cli history --verify --head HASH tells whether the log still holds "
                 "this line unchanged.");

  Signatures(html);
  return html.Finish();
}

}  // namespace vesmer::module
