#include "dtl/df1_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/result.h"

namespace vesmer::dtl {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::optional<std::string> Find(const Keys& keys, std::string_view key) {
  for (const auto& [name, value] : keys) {
    if (Lower(Trimmed(name)) == key) return Trimmed(value);
  }
  return std::nullopt;
}

std::optional<int> Whole(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

platform::Status Refused(std::string reason) {
  return {platform::Layer::kSettings, 0, std::move(reason)};
}

// `value` as one of `words` (in lower case).
template <typename T, size_t N>
platform::Result<T> Choice(std::string_view key, const std::string& value,
                           const std::pair<std::string_view, T> (&words)[N]) {
  std::string allowed;
  for (size_t i = 0; i < N; ++i) {
    if (Lower(value) == words[i].first) return words[i].second;
    allowed += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(words[i].first);
  }
  return Refused(std::string(key) + "=" + value + " is not " + allowed);
}

constexpr std::pair<std::string_view, SerialParity> kParities[] = {
    {"none", SerialParity::kNone}, {"even", SerialParity::kEven}, {"odd", SerialParity::kOdd}};
constexpr std::pair<std::string_view, Df1Checksum> kChecksums[] = {
    {"crc", Df1Checksum::kCrc}, {"bcc", Df1Checksum::kBcc}};

constexpr const char* kNoDevice = "no device= given";

// Takes one trimmed value into `settings`.
using ValueReader = platform::Status (*)(const std::string& value, Df1Settings& settings);

struct KeyRule {
  std::string_view key;
  ValueReader read;
};

platform::Status ReadDevice(const std::string& value, Df1Settings& settings) {
  if (value.empty()) return Refused(kNoDevice);
  settings.device = value;
  return {};
}

platform::Status ReadBaud(const std::string& value, Df1Settings& settings) {
  const std::optional<int> rate = Whole(value);
  if (!rate || !IsSupportedBaud(*rate)) return Refused("baud=" + value + " is not a standard rate");
  settings.serial.baud = *rate;
  return {};
}

platform::Status ReadParity(const std::string& value, Df1Settings& settings) {
  const platform::Result<SerialParity> parity = Choice("parity", value, kParities);
  if (!parity.ok()) return parity.status();
  settings.serial.parity = parity.value();
  return {};
}

platform::Status ReadChecksum(const std::string& value, Df1Settings& settings) {
  const platform::Result<Df1Checksum> checksum = Choice("checksum", value, kChecksums);
  if (!checksum.ok()) return checksum.status();
  settings.checksum = checksum.value();
  return {};
}

platform::Status ReadSource(const std::string& value, Df1Settings& settings) {
  const std::optional<int> node = Whole(value);
  // 255 is the broadcast address, never a sender.
  if (!node || *node < 0 || *node > 254) {
    return Refused("source=" + value + " is not a node number from 0 to 254");
  }
  settings.source = static_cast<uint8_t>(*node);
  return {};
}

// In the order their faults are reported.
constexpr KeyRule kRules[] = {{"device", &ReadDevice},
                              {"baud", &ReadBaud},
                              {"parity", &ReadParity},
                              {"checksum", &ReadChecksum},
                              {"source", &ReadSource}};

}  // namespace

platform::Result<Df1Settings> ParseDf1Settings(std::string name, const Keys& keys) {
  Df1Settings settings;
  settings.name = std::move(name);
  if (!Find(keys, "device")) return Refused(kNoDevice);
  for (const KeyRule& rule : kRules) {
    const std::optional<std::string> value = Find(keys, rule.key);
    if (!value) continue;
    if (platform::Status read = rule.read(*value, settings); !read.ok()) return read;
  }

  // Start bit, 8 data bits, the parity bit if any, 1 stop bit.
  const int bitsPerByte = settings.serial.parity == SerialParity::kNone ? 10 : 11;
  settings.limits.byteTime =
      std::chrono::nanoseconds(1'000'000'000LL * bitsPerByte / settings.serial.baud);
  return settings;
}

platform::Status CheckDf1Value(std::string_view key, std::string_view value) {
  const std::string name = Lower(Trimmed(key));
  for (const KeyRule& rule : kRules) {
    if (rule.key != name) continue;
    Df1Settings scratch;
    return rule.read(Trimmed(value), scratch);
  }
  return {};
}

}  // namespace vesmer::dtl
