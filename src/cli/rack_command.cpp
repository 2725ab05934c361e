/*
 * Scans the rack through the open link and lists the cards that answered, each as a text line and
 * a JSON object. A failure of the scan ends the command with no card listed, even if the scan had
 * found some.
 */
#include "cli/commands.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/rack_scan.h"

namespace vesmer::cli {

int RunRack(CliRun& run) {
  Reporter report = run.MakeReporter();
  if (!run.state.LinkOpen()) {
    return report.Fail(kExitCommunicationFailure, module::kLinkNotOpenMessage);
  }
  const module::RackScan scan = module::ScanRack(run.state);
  if (!scan.failure.ok()) {
    // The message of Fail is a general one, so the scan's own reason goes to the error stream
    // here.
    run.err << "vesmer-cli: " << scan.failure.Text() << "\n";
    return report.Fail(kExitCommunicationFailure, module::kCommunicationFailure);
  }
  Json cards = Json::array();
  for (const module::RackCard& card : scan.cards) {
    report.Line(module::RackCardText(card).English());
    Json object = {{"slot", card.slot},
                   {"version", card.version},
                   {"versionWord", card.versionWord},
                   {"serialNumber", card.serialNumber ? Json(*card.serialNumber) : Json(nullptr)}};
    // Without a weight, grossWeight is still present as null, but unit is left out.
    if (const std::optional<float> gross = module::RackCardGross(card)) {
      object["grossWeight"] = JsonNumber(*gross);
      object["unit"] = module::WeightUnitText(module::RackCardInKilograms(card));
    } else {
      object["grossWeight"] = nullptr;
    }
    cards.push_back(object);
  }
  // An empty rack is a success, with an empty "cards" array.
  if (scan.cards.empty()) report.Line("no QM-4410 answers in slots 1 to 30");
  report.Fields()["cards"] = cards;
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
