#pragma once

#include <ostream>
#include <string>

#include "cli/cli_run.h"

namespace vesmer::cli {

// Each returns the process's exit code.
int RunDrivers(CliRun& run);
int RunVersion(CliRun& run);
int RunWeight(CliRun& run);
int RunParams(CliRun& run);
int RunSerials(CliRun& run);
int RunTare(CliRun& run);
int RunZero(CliRun& run);
int RunInspect(CliRun& run);
int RunBackup(CliRun& run);
int RunCompare(CliRun& run);
int RunRestore(CliRun& run);
int RunReport(CliRun& run);
int RunCertificate(CliRun& run);
int RunLogInit(CliRun& run);
int RunHistory(CliRun& run);
int RunProbe(CliRun& run);
int RunRack(CliRun& run);
int RunWatch(CliRun& run);
// A test with known weights: each step's prompt on the output, its Enter from the input.
int RunTestWeights(CliRun& run);
// Saves or rolls back the unfinished change of the card reached.
int RunSettle(CliRun& run);
// The summary of the recording in `folder`, from its files: no card is needed.
int RunWatchSummary(const std::string& folder, std::ostream& out, std::ostream& err);
// The fields in which two backup files differ; reaches no card.
int RunCompareFiles(const std::string& first, const std::string& second, bool json,
                    std::ostream& out, std::ostream& err);
// Explains a cause from the troubleshooting table; reaches no card.
int RunExplain(const std::string& cause, bool json, std::ostream& out, std::ostream& err);

}  // namespace vesmer::cli
