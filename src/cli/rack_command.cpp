#include "cli/commands.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/rack_scan.h"

namespace vesmer::cli {

int RunRack(CliRun& run) {
  Reporter report = run.MakeReporter();
  if (!run.state.link.session.IsOpen()) {
    return report.Fail(kExitCommunicationFailure, module::kLinkNotOpenMessage);
  }
  const module::RackScan scan = module::ScanRack(run.state);
  if (!scan.failure.ok()) {
    run.err << "vesmer-cli: " << scan.failure.Text() << "\n";
    return report.Fail(kExitCommunicationFailure, module::kCommunicationFailure);
  }
  std::vector<JsonObject> cards;
  for (const module::RackCard& card : scan.cards) {
    report.Line(module::RackCardText(card));
    JsonObject object;
    object.AddInt("slot", card.slot)
        .AddText("version", card.version)
        .AddInt("versionWord", card.versionWord);
    if (card.serialNumber) {
      object.AddInt("serialNumber", *card.serialNumber);
    } else {
      object.AddNull("serialNumber");
    }
    if (const std::optional<float> gross = module::RackCardGross(card)) {
      object.AddNumber("grossWeight", *gross)
          .AddText("unit", module::WeightUnitText(module::RackCardInKilograms(card)));
    } else {
      object.AddNull("grossWeight");
    }
    cards.push_back(object);
  }
  if (scan.cards.empty()) report.Line("no QM-4410 answers in slots 1 to 30");
  report.Fields().AddArray("cards", cards);
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
