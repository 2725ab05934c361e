/*
 * Recognises the options of the test with known weights and turns their texts into checked values.
 * The caller first asks whether an argument belongs here and whether a value follows it, then
 * hands both over to be stored. Values are parsed by Number, on which Positive and Loads build
 * their narrower ranges. A refusal comes back as the text to show, and an empty text means that
 * the option was taken.
 */
#include "cli/test_weights_options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace vesmer::cli {
namespace {

// An option added here needs its branch in TakeTestWeightsOption as well: a name without one
// returns empty there and stores nothing.
constexpr std::array<std::string_view, 10> kValued{
    "--class", "--tolerance-percent", "--tolerance-weight", "--interval",      "--max",
    "--loads", "--sensors",           "--test-weight",      "--repeatability", "--eccentricity"};

std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "5kg" stops after the 5 and is refused, as is an empty text.
  // from_chars also reads "inf" and "nan", hence the test for a finite value.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> Positive(std::string_view text) {
  const std::optional<double> value = Number(text);
  return value && *value > 0 ? value : std::nullopt;
}

std::optional<std::vector<double>> Loads(std::string_view text) {
  std::vector<double> loads;
  // The <= lets an empty last piece be seen: "0,50," has size 5, and the third pass starts at 5,
  // finds no number and refuses the list. For "0,50" the next start is 5, past the size of 4, and
  // the loop ends.
  for (size_t begin = 0; begin <= text.size();) {
    const size_t end = std::min(text.find(',', begin), text.size());
    const std::optional<double> load = Number(text.substr(begin, end - begin));
    if (!load || *load < 0) return std::nullopt;
    loads.push_back(*load);
    begin = end + 1;
  }
  return loads;
}

}  // namespace

bool IsTestWeightsOption(std::string_view arg) {
  return arg == "--in-service" || TestWeightsOptionTakesValue(arg);
}

bool TestWeightsOptionTakesValue(std::string_view arg) {
  for (const std::string_view name : kValued) {
    if (arg == name) return true;
  }
  return false;
}

std::string TakeTestWeightsOption(std::string_view arg, std::string_view value,
                                  TestWeightsOptions& options) {
  if (arg == "--in-service") {
    options.inService = true;
  } else if (arg == "--class") {
    if (value == "III") {
      options.accuracyClass = module::AccuracyClass::kIII;
    } else if (value == "IIII") {
      options.accuracyClass = module::AccuracyClass::kIIII;
    } else {
      return "--class takes III or IIII";
    }
  } else if (arg == "--tolerance-percent") {
    options.tolerancePercent = Positive(value);
    // The value is stored before the upper limit is tested, so 150 stays in the options after its
    // refusal; the caller has to act on the returned text.
    if (!options.tolerancePercent || *options.tolerancePercent > 100) {
      return "--tolerance-percent takes a percentage above 0, up to 100";
    }
  } else if (arg == "--tolerance-weight") {
    options.toleranceWeight = Positive(value);
    if (!options.toleranceWeight) return "--tolerance-weight takes a weight above 0";
  } else if (arg == "--interval") {
    options.interval = Positive(value);
    if (!options.interval) return "--interval takes a scale interval above 0";
  } else if (arg == "--max") {
    options.max = Positive(value);
    if (!options.max) return "--max takes a weight above 0";
  } else if (arg == "--loads") {
    options.loads = Loads(value);
    if (!options.loads) return "--loads takes weights of 0 or more, comma-separated";
  } else if (arg == "--sensors") {
    const std::optional<double> sensors = Number(value);
    // Accepts whole numbers only, however written: 4.0 is taken as 4, and 2.5 is refused. The
    // range also makes the cast below exact.
    if (!sensors || *sensors != std::floor(*sensors) || *sensors < 1 || *sensors > 8) {
      return "--sensors takes a number of load sensors from 1 to 8";
    }
    options.sensors = static_cast<int32_t>(*sensors);
  } else if (arg == "--test-weight") {
    const size_t colon = value.find(':');
    // Without a colon the whole text is parsed, so "20" gives a weight and is refused only by the
    // npos test. The first colon splits, so "20:AB:7" has the certificate "AB:7", while "20:" is
    // refused for its empty one.
    const std::optional<double> nominal = Positive(value.substr(0, colon));
    if (!nominal || colon == std::string_view::npos || colon + 1 == value.size()) {
      return "--test-weight takes NOMINAL:CERTIFICATE, a weight above 0 and its certificate number";
    }
    // Each use adds a weight, whereas repeating one of the other valued options replaces its
    // earlier value.
    options.weights.push_back({*nominal, std::string(value.substr(colon + 1))});
  } else if (arg == "--repeatability") {
    options.repeatabilityLoad = Positive(value);
    if (!options.repeatabilityLoad) return "--repeatability takes a weight above 0";
  } else if (arg == "--eccentricity") {
    options.eccentricityLoad = Positive(value);
    if (!options.eccentricityLoad) return "--eccentricity takes a weight above 0";
  }
  return "";
}

}  // namespace vesmer::cli
