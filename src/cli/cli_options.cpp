#include "cli/cli_options.h"

#include "cli/test_weights_options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace vesmer::cli {
namespace {

std::optional<int32_t> WholeNumber(std::string_view text, int32_t low, int32_t high) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> PositiveNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0) ||
      value > 24.0 * 366 * 100) {
    return std::nullopt;
  }
  return value;
}

std::optional<FrameVariant> VariantNamed(std::string_view name) {
  if (name == "module") return FrameVariant::kModuleFile;
  if (name == "integer") return FrameVariant::kIntegerFile;
  if (name == "remote") return FrameVariant::kRemote;
  return std::nullopt;
}

// The options that switch something on and take no value.
constexpr std::pair<std::string_view, bool CliOptions::*> kFlags[] = {
    {"--json", &CliOptions::json},
    {"--watch", &CliOptions::watch},
    {"--csv", &CliOptions::csv},
    {"--summary", &CliOptions::summary},
    {"--dry-run", &CliOptions::dryRun},
    {"--other-card", &CliOptions::otherCard},
    {"--with-calibration", &CliOptions::withCalibration},
    {"--help", &CliOptions::help},
    {"-h", &CliOptions::help},
    {"--version", &CliOptions::version},
    {"--verify", &CliOptions::verify},
    {"--unfinished", &CliOptions::unfinished},
};

constexpr std::string_view kValueOptions[] = {
    "--slot", "--driver", "--frames", "--trace", "--count",    "--hours",      "--max-mb",
    "--card", "--head",   "--site",   "--tag",   "--customer", "--technician",
};

bool TakesValue(std::string_view arg) {
  for (std::string_view name : kValueOptions) {
    if (arg == name) return true;
  }
  return TestWeightsOptionTakesValue(arg);
}

// Null when `arg` names no flag.
bool CliOptions::*FlagNamed(std::string_view arg) {
  for (const auto& [name, flag] : kFlags) {
    if (arg == name) return flag;
  }
  return nullptr;
}

// The card's identification on the certificate.
std::string TakeIdentification(std::string_view arg, std::string_view value, CliOptions& options) {
  std::optional<std::string>& field = arg == "--site"       ? options.site
                                      : arg == "--tag"      ? options.tag
                                      : arg == "--customer" ? options.customer
                                                            : options.technician;
  field = std::string(value);
  // A line break would split the certificate's row and cannot be typed back in the dialog.
  if (value.find_first_of("\r\n") != std::string_view::npos) {
    return std::string(arg) + " takes one line of text";
  }
  return {};
}

// The refusal of `value` for the option `arg`, empty when it is taken.
std::string TakeValue(std::string_view arg, std::string_view value, CliOptions& options) {
  if (arg == "--count") {
    options.count = WholeNumber(value, 1, INT32_MAX);
    return options.count ? "" : "--count takes a number of readings from 1";
  }
  if (arg == "--hours") {
    options.hours = PositiveNumber(value);
    return options.hours ? "" : "--hours takes a number of hours above 0";
  }
  if (arg == "--max-mb") {
    options.maxMb = WholeNumber(value, 1, 1'000'000);
    return options.maxMb ? "" : "--max-mb takes a number of MB from 1 to 1000000";
  }
  if (arg == "--slot") {
    options.slot = WholeNumber(value, 1, 254);
    return options.slot ? "" : "--slot takes a number from 1 to 254";
  }
  if (arg == "--driver") {
    options.driverIndex = WholeNumber(value, 0, 15);
    return options.driverIndex ? "" : "--driver takes a number from 0 to 15";
  }
  if (arg == "--frames") {
    options.frames = VariantNamed(value);
    return options.frames ? "" : "--frames takes module, integer or remote";
  }
  if (arg == "--card") {
    options.cardSerial = WholeNumber(value, INT32_MIN, INT32_MAX);
    return options.cardSerial ? "" : "--card takes a card's serial number";
  }
  if (arg == "--head") {
    options.head = std::string(value);
    const bool sha256 =
        value.size() == 64 && value.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    return sha256 ? "" : "--head takes a SHA-256 as 64 lower-case hexadecimal digits";
  }
  if (arg == "--trace") {
    options.traceFile = std::string(value);
    return value.empty() ? "--trace takes a file name" : "";
  }
  return TakeIdentification(arg, value, options);
}

}  // namespace

const char* const kUsageText =
    "Usage: vesmer-cli [options] <command>\n"
    "\n"
    "commands:\n"
    "  drivers            list the communication drivers\n"
    "  version            the card's firmware version (--version: this program's)\n"
    "  weight [--watch [--csv] [--count N]]\n"
    "                     gross, net and tare weight, rate of change, lamps and relays;\n"
    "                     --watch reads every 200 ms until interrupted, or N times;\n"
    "                     --csv writes a header line, then one line per reading: time\n"
    "                     (ISO 8601), gross, net, rate of change per second, motion (0 or\n"
    "                     1), unit\n"
    "  params             every field of the parameter block, weights in the card's unit\n"
    "  serials            the load sensors the card finds and their serial numbers\n"
    "  tare               tare the scale\n"
    "  zero               zero the scale\n"
    "  inspect            the Onboard Inspector measurement with its derived values\n"
    "  backup FILE        save the parameter image to FILE\n"
    "  compare FILE       list the fields in which the card differs from a backup\n"
    "                     (bytes 0-167, the part a restore writes); exit 0 either way\n"
    "  compare FILE FILE2 the same between two backups, in FILE's unit; no card is\n"
    "                     contacted\n"
    "  restore FILE [--dry-run] [--other-card [--with-calibration]]\n"
    "                     write bytes 0-167 of a backup to the card, save them there and\n"
    "                     read them back; --dry-run lists the fields that would change and\n"
    "                     writes nothing; a backup of another card (other serial number)\n"
    "                     needs --other-card, and leaves the card's own calibration\n"
    "                     (zeroCount, countWeight, spanWeight, calLowWeight, lastCalType,\n"
    "                     senseVoltage, sensorZeroCount, calibration date and initials)\n"
    "                     as it is unless --with-calibration is given\n"
    "  report FILE        write a commissioning report to FILE, one HTML file: card,\n"
    "                     connection, parameters, set points, calibration, Onboard\n"
    "                     Inspector results with their limits, Y4 serial numbers\n"
    "  certificate FILE [--site S] [--tag T] [--customer C] [--technician N]\n"
    "                     write a calibration certificate to FILE, PDF for a name ending\n"
    "                     in .pdf, else HTML: identification, card and connection, the\n"
    "                     calibration, the as-found and as-left tests from the change\n"
    "                     history with their test weights, the history's head, lines to\n"
    "                     sign; the identification given is remembered for the card and\n"
    "                     used when none is given\n"
    "  probe              check the way to the card step by step: settings, driver,\n"
    "                     session and processor, the card in its slot; when it does not\n"
    "                     answer there, slots 1 to 30 are searched for it\n"
    "  rack               every QM-4410 of the addressed processor, slots 1 to 30: slot,\n"
    "                     version, serial number and gross weight; about one round trip\n"
    "                     per empty slot\n"
    "  watch DIR [--hours H] [--max-mb M]\n"
    "                     poll the weight every 200 ms and record it in the folder DIR\n"
    "                     until interrupted (Ctrl-C) or H hours have passed: each hour's\n"
    "                     readings in YYYYMMDD-HH.weight.csv (the columns of --csv), every\n"
    "                     failed poll, recovery and relay change in YYYYMMDD-HH.events.csv,\n"
    "                     each failure's frames of 5 s before and after it in a .pcapng\n"
    "                     capture (ethernet) or a .txt trace; the oldest files go when the\n"
    "                     folder holds M MB (1 MB = 1000000 bytes; 100 unless given); a\n"
    "                     full disk or a write error stops the recording (exit 2). At the\n"
    "                     end a summary: time watched, polls, failures by cause, outages,\n"
    "                     gross minimum, maximum, mean and drift per hour, time in\n"
    "                     motion, relay changes\n"
    "  watch --summary DIR\n"
    "                     the summary of the recording in DIR, from its files\n"
    "  history [--card SERIAL] [--verify] [--head HASH] [--unfinished]\n"
    "                     the changes this machine made to cards (history.log beside\n"
    "                     Talvo.ini): when, who, which card, what changed from what to\n"
    "                     what, and the outcome; the counts of configuration changes and\n"
    "                     calibrations per card; --verify walks the hash chain and exits 1\n"
    "                     naming the first broken line; --head HASH tells whether the log\n"
    "                     still holds the line of that SHA-256 unchanged (exit 1 if not);\n"
    "                     --unfinished lists only each card's last change when its outcome\n"
    "                     stayed unknown (the program stopped, or the cable was pulled,\n"
    "                     between its chunks and its save)\n"
    "  settle save|roll-back\n"
    "                     settle the unfinished change of the card reached: save has the\n"
    "                     card keep what it holds now, roll-back writes bytes 0-167 back as\n"
    "                     the change's record keeps them from before it and saves them;\n"
    "                     either is recorded in the history; a card without an unfinished\n"
    "                     change is left as it is\n"
    "  test-weights --interval E (--class III|IIII [--in-service] | --tolerance-percent P |\n"
    "               --tolerance-weight W) [--max M] [--loads L,L,...] [--sensors N]\n"
    "               [--repeatability L] [--eccentricity L] [--test-weight NOMINAL:CERT]...\n"
    "                     test the scale with known weights, weights in the card's unit:\n"
    "                     zero, the loads up (default 0, 25, 50, 75 and 100 % of M, the\n"
    "                     card's capacity unless given) and back down, three loadings of\n"
    "                     the repeatability load, the eccentricity load over each of the N\n"
    "                     load sensors (4 unless given); each step prompts what to place\n"
    "                     and waits for Enter on standard input, then for a stable reading\n"
    "                     (no motion, within one E over 2 s), and prints its error, the\n"
    "                     maximum permissible error (class III or IIII at initial\n"
    "                     verification, twice that in service, or the tolerance given) and\n"
    "                     PASS or FAIL; exit 0 when every step passes, 3 when one fails;\n"
    "                     with --json the prompts go to standard error\n"
    "  log-init           create the empty calibration log 4410.dbf in its folder\n"
    "                     (VESMER_LOG_DIR, else /srv/ops/publish/4410); an existing\n"
    "                     table is left as it is\n"
    "  explain CAUSE      what a cause means on site and what to check; CAUSE as the\n"
    "                     cause line shows it (\"pccc: STS F0 EXT STS 06: address does not\n"
    "                     exist\"), its text alone, or its layer and code (\"pccc 0x06F0\",\n"
    "                     \"card:1\"); no card is contacted\n"
    "\n"
    "options (for this run only; Talvo.ini is not changed):\n"
    "  --slot N           rack slot of the card (1-254)\n"
    "  --driver N         driver index (0-15); the address is built from the settings\n"
    "                     even when DTSAFILEUSE is set\n"
    "  --frames module|integer|remote\n"
    "                     the way commands reach the card\n"
    "  --json             print JSON objects instead of text\n"
    "  --trace FILE       write the frames of this run to FILE, also when the command\n"
    "                     fails: a Wireshark capture of the ethernet drivers' traffic\n"
    "                     for a name ending in .pcapng, text of every driver's frames\n"
    "                     otherwise\n"
    "  --help             this text\n"
    "  --version          the version of vesmer-cli\n"
    "\n"
    "exit codes:\n"
    "  0                  success\n"
    "  1                  communication failure\n"
    "  2                  usage or file error\n"
    "  3                  the card refused (its result code is shown)\n"
    "\n"
    "backup files are text: the line \"vesmer-parameter-image 2\", a header line (time,\n"
    "program version, connection, the card's serial number and version, and a SHA-256\n"
    "checksum that a damaged file fails), the line \"image=\" with the 180 bytes as 360\n"
    "hexadecimal digits, then \"#\" comments and name=value lines of the named fields for\n"
    "reading; restore takes the image line alone, and refuses values no page takes. Files\n"
    "of the first format (\"vesmer-parameter-image 1\", no header) restore as well.\n";

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  CliOptions& options = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view value;
    bool hasValue = false;
    if (arg.starts_with("--")) {
      if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        hasValue = true;
      }
    }
    const bool takesValue = TakesValue(arg);
    if (takesValue && !hasValue) {
      if (i + 1 >= args.size()) {
        parsed.error = std::string(arg) + " needs a value";
        return parsed;
      }
      value = args[++i];
      hasValue = true;
    }
    if (hasValue && !takesValue) {
      parsed.error = std::string(arg) + " takes no value";
      return parsed;
    }

    if (IsTestWeightsOption(arg)) {
      parsed.error = TakeTestWeightsOption(arg, value, options.testWeights);
    } else if (bool CliOptions::*flag = FlagNamed(arg)) {
      options.*flag = true;
    } else if (takesValue) {
      parsed.error = TakeValue(arg, value, options);
    } else if (arg.starts_with("-") && arg.size() > 1) {
      parsed.error = "unknown option " + std::string(arg);
    } else {
      options.words.emplace_back(arg);
    }
    if (!parsed.error.empty()) return parsed;
  }
  return parsed;
}

void ApplyOverrides(const CliOptions& options, settings::ConnectionSettings& settings) {
  if (options.slot) settings.Slot = *options.slot;
  if (options.driverIndex) {
    settings.DriverIndex = *options.driverIndex;
    settings.DTSAFILEUSE = 0;
  }
  if (options.frames) {
    settings.USEN7 = *options.frames == FrameVariant::kIntegerFile ? 1 : 0;
    settings.RemoteUnit = *options.frames == FrameVariant::kRemote ? 1 : 0;
  }
}

}  // namespace vesmer::cli
