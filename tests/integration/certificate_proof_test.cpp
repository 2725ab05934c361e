// The calibration a plant can prove, against vesmer-sim: a scale with a linearity error fails
// its as-found test, is calibrated, passes its as-left test, and the certificate shows both.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "link_bench.h"
#include "prompted_cli.h"
#include "module/block_transfers.h"
#include "module/calibration_steps.h"
#include "module/history_log.h"
#include "module/weight_record.h"

namespace vesmer::integration {
namespace {

namespace fs = std::filesystem;

using CliRun = PromptedRun;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class CertificateProof : public PromptedCliBench {
 protected:
  CertificateProof() : PromptedCliBench(ServerOptionsFor(Backend::kEthernet)) {}

  // vesmer-cli on the card of the bench; each prompt's load goes on the scale before its Enter.
  CliRun Cli(std::vector<std::string> args) {
    args.insert(args.begin(), {"--slot", std::to_string(kSlot)});
    return RunCli(args);
  }

  CliRun WeightTest() {
    return Cli({"test-weights", "--class", "III", "--interval", "0.5", "--max", "1000", "--loads",
                "0,500,750,1000", "--test-weight", "500:W-500-17", "--test-weight",
                "250:W-250-03"});
  }

  // Reads the weight until it stands still near `lb`, as an operator waits before a step.
  static void Settle(module::RunState& state, double lb) {
    for (int read = 0; read < 10000; ++read) {
      ASSERT_TRUE(module::ReadWeightRecord(state).ok());
      const module::WeightRecord& w = state.weight;
      if (!(w.statusWord & module::status_bits::kMotion) && std::abs(w.grossWeight - lb) < 5) {
        return;
      }
    }
    FAIL() << "the scale did not settle at " << lb << " lb";
  }

  // A hard calibration at 0 and 1000 lb, as the Calibrate page makes it, in this process.
  void Calibrate() {
    LinkBench bench(server);
    ASSERT_EQ(bench.Open(Variant::kModuleFile), 0);
    module::HistoryLog log((folder / "history.log").string());
    module::RunState& state = bench.state();
    state.history = &log;
    state.program = "certificate proof";
    ASSERT_TRUE(module::ReadParameterBlock(state).ok());
    module::CalibrationSteps steps(state);
    state.block.calLowWeight = 0;
    state.block.spanWeight = 1000;
    bench.SetWeight(0);
    ASSERT_NO_FATAL_FAILURE(Settle(state, 0));
    ASSERT_TRUE(steps.HardLow().status.ok());
    bench.SetWeight(1000);
    ASSERT_NO_FATAL_FAILURE(Settle(state, 1000));
    const module::StepOutcome span = steps.HardSpan();
    ASSERT_TRUE(span.status.ok()) << span.status.Text();
    ASSERT_EQ(span.resultCode, 0);
    state.block.calYear = 2027;
    state.block.calMonth = 1;
    state.block.calDay = 1;
    state.block.calInitials = {'J', 'O'};
    ASSERT_TRUE(steps.SaveCalibration().ok());
    bench.SetWeight(0);
  }

  // The share of dark pixels on the first page of a PDF, rendered by poppler.
  double InkOnFirstPage(const fs::path& pdf) {
    const fs::path stem = folder / "page";
    const std::string command =
        "pdftoppm -gray -r 40 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + stem.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::istringstream image(ReadFile(stem.string() + ".pgm"));
    std::string magic;
    int width = 0, height = 0, depth = 0;
    image >> magic >> width >> height >> depth;
    image.get();
    EXPECT_EQ(magic, "P5");
    if (width <= 0 || height <= 0) return 0;
    long dark = 0;
    for (long i = 0; i < long(width) * height; ++i) dark += image.get() < 128;
    return double(dark) / (double(width) * height);
  }

};

std::string Section(const std::string& html, const std::string& heading) {
  const size_t at = html.find(">" + heading + "</h2>");
  if (at == std::string::npos) return "no section " + heading;
  return html.substr(at, html.find("<h2", at) - at);
}

TEST_F(CertificateProof, ALinearityErrorFailsAsFoundACalibrationMendsItAndTheCertificateShowsBoth) {
  // 1 lb at 1000 lb with the square of the load: 0.5625 at 750 lb is past the 0.5 lb allowed.
  ASSERT_EQ(server.Command("linearity 1"), "ok");
  const CliRun found = WeightTest();
  ASSERT_EQ(found.exitCode, 3) << found.output;
  EXPECT_NE(found.output.find("increasing 750.000 lbs: reading 750.5"), std::string::npos)
      << found.output;
  EXPECT_NE(found.output.find("Kept in the change history, as found"), std::string::npos);

  ASSERT_NO_FATAL_FAILURE(Calibrate());
  // The slope through 0 and 1000 lb leaves at most a quarter pound anywhere between.
  const CliRun left = WeightTest();
  ASSERT_EQ(left.exitCode, 0) << left.output;
  EXPECT_NE(left.output.find("Kept in the change history, as left"), std::string::npos);

  const fs::path html = folder / "certificate.html", pdf = folder / "certificate.pdf";
  const CliRun written = Cli({"certificate", html.string(), "--site", "Plant 4", "--tag", "S-12",
                              "--customer", "Mill & Co", "--technician", "J. Ortiz"});
  ASSERT_EQ(written.exitCode, 0) << written.output;
  const std::string text = ReadFile(html);
  const std::string asFound = Section(text, "As found, before the calibration");
  EXPECT_NE(asFound.find("Verdict: FAIL"), std::string::npos) << asFound;
  EXPECT_NE(asFound.find(">750.5"), std::string::npos) << asFound;
  const std::string asLeft = Section(text, "As left, after the calibration");
  EXPECT_NE(asLeft.find("Verdict: PASS"), std::string::npos) << asLeft;
  EXPECT_EQ(asLeft.find("FAIL"), std::string::npos) << asLeft;
  const std::string calibration = Section(text, "Calibration");
  EXPECT_NE(calibration.find("hard, low"), std::string::npos) << calibration;
  EXPECT_NE(calibration.find("hard, span"), std::string::npos) << calibration;
  EXPECT_NE(calibration.find(">JO<"), std::string::npos) << calibration;
  EXPECT_NE(Section(text, "Test weights").find("W-500-17"), std::string::npos);
  EXPECT_NE(text.find("Mill &amp; Co"), std::string::npos);

  const CliRun verified = Cli({"history", "--verify"});
  ASSERT_EQ(verified.exitCode, 0) << verified.output;
  const std::string head = verified.output.substr(verified.output.rfind("head ") + 5, 64);
  EXPECT_NE(Section(text, "Change history").find(head), std::string::npos) << head;

  // The identification is remembered: the PDF made without it names the same site. A build
  // without the desktop's text layout says it writes no PDF, and writes nothing.
  const CliRun printed = Cli({"certificate", pdf.string()});
  if (!VESMER_WRITES_PDF) {
    EXPECT_EQ(printed.exitCode, 2) << printed.output;
    EXPECT_NE(printed.output.find("this build writes no PDF"), std::string::npos) << printed.output;
    EXPECT_FALSE(fs::exists(pdf));
    return;
  }
  ASSERT_EQ(printed.exitCode, 0) << printed.output;
  EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
  EXPECT_GT(InkOnFirstPage(pdf), 0.01);
}

}  // namespace
}  // namespace vesmer::integration
