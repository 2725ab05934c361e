#include "dtl/df1_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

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

// `value` as one of `words` (in lower case); nullopt with the reason in `error` when it is none
// of them.
template <typename T, size_t N>
std::optional<T> Choice(std::string_view key, const std::string& value,
                        const std::pair<std::string_view, T> (&words)[N], std::string& error) {
  std::string allowed;
  for (size_t i = 0; i < N; ++i) {
    if (Lower(value) == words[i].first) return words[i].second;
    allowed += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(words[i].first);
  }
  error = std::string(key) + "=" + value + " is not " + allowed;
  return std::nullopt;
}

constexpr std::pair<std::string_view, SerialParity> kParities[] = {
    {"none", SerialParity::kNone}, {"even", SerialParity::kEven}, {"odd", SerialParity::kOdd}};
constexpr std::pair<std::string_view, Df1Checksum> kChecksums[] = {
    {"crc", Df1Checksum::kCrc}, {"bcc", Df1Checksum::kBcc}};

constexpr const char* kNoDevice = "no device= given";

// Takes one trimmed value into `settings`; false with the reason in `error`.
using ValueReader = bool (*)(const std::string& value, Df1Settings& settings, std::string& error);

struct KeyRule {
  std::string_view key;
  ValueReader read;
};

bool ReadDevice(const std::string& value, Df1Settings& settings, std::string& error) {
  if (value.empty()) {
    error = kNoDevice;
    return false;
  }
  settings.device = value;
  return true;
}

bool ReadBaud(const std::string& value, Df1Settings& settings, std::string& error) {
  const std::optional<int> rate = Whole(value);
  if (!rate || !IsSupportedBaud(*rate)) {
    error = "baud=" + value + " is not a standard rate";
    return false;
  }
  settings.serial.baud = *rate;
  return true;
}

bool ReadParity(const std::string& value, Df1Settings& settings, std::string& error) {
  const std::optional<SerialParity> parity = Choice("parity", value, kParities, error);
  if (parity) settings.serial.parity = *parity;
  return parity.has_value();
}

bool ReadChecksum(const std::string& value, Df1Settings& settings, std::string& error) {
  const std::optional<Df1Checksum> checksum = Choice("checksum", value, kChecksums, error);
  if (checksum) settings.checksum = *checksum;
  return checksum.has_value();
}

bool ReadSource(const std::string& value, Df1Settings& settings, std::string& error) {
  const std::optional<int> node = Whole(value);
  // 255 is the broadcast address, never a sender.
  if (!node || *node < 0 || *node > 254) {
    error = "source=" + value + " is not a node number from 0 to 254";
    return false;
  }
  settings.source = static_cast<uint8_t>(*node);
  return true;
}

// In the order their faults are reported.
constexpr KeyRule kRules[] = {{"device", &ReadDevice},
                              {"baud", &ReadBaud},
                              {"parity", &ReadParity},
                              {"checksum", &ReadChecksum},
                              {"source", &ReadSource}};

}  // namespace

std::optional<Df1Settings> ParseDf1Settings(std::string name, const Keys& keys,
                                            std::string& error) {
  Df1Settings settings;
  settings.name = std::move(name);
  if (!Find(keys, "device")) {
    error = kNoDevice;
    return std::nullopt;
  }
  for (const KeyRule& rule : kRules) {
    const std::optional<std::string> value = Find(keys, rule.key);
    if (value && !rule.read(*value, settings, error)) return std::nullopt;
  }

  // Start bit, 8 data bits, the parity bit if any, 1 stop bit.
  const int bitsPerByte = settings.serial.parity == SerialParity::kNone ? 10 : 11;
  settings.limits.byteTime =
      std::chrono::nanoseconds(1'000'000'000LL * bitsPerByte / settings.serial.baud);
  return settings;
}

std::string Df1ValueError(std::string_view key, std::string_view value) {
  const std::string name = Lower(Trimmed(key));
  for (const KeyRule& rule : kRules) {
    if (rule.key != name) continue;
    Df1Settings scratch;
    std::string error;
    return rule.read(Trimmed(value), scratch, error) ? std::string() : error;
  }
  return {};
}

}  // namespace vesmer::dtl
