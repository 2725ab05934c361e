#include "simserver/df1_line_settings.h"

#include <charconv>
#include <optional>

#include "simserver/df1_rack_port.h"
#include "simserver/settings.h"

namespace vesmer::simserver {
namespace {

using Words = std::vector<std::string>;

constexpr const char* kNoDf1Line = "the rack is not served on a DF1 line (start with --df1)";

std::optional<int> Count(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// Changes one of the line's faults with `change`, given the count in words[1].
template <typename Change>
platform::Status WithCount(Server& server, const Words& words, Change change) {
  Df1RackPort* port = server.df1Port();
  if (!port) return SettingRefused(kNoDf1Line);
  const std::optional<int> n = Count(words[1]);
  if (!n) return SettingRefused("\"" + words[1] + "\" is not a whole number of 0 or more");
  Df1LineFaults faults = port->faults();
  change(faults, *n);
  port->SetFaults(faults);
  return {};
}

}  // namespace

platform::Status LineSilent(Server& server, const Words& words) {
  Df1RackPort* port = server.df1Port();
  if (!port) return SettingRefused(kNoDf1Line);
  if (words.size() > 1 && words[1] != "on" && words[1] != "off") {
    return SettingRefused("expected on or off");
  }
  Df1LineFaults faults = port->faults();
  faults.silent = words.size() == 1 || words[1] == "on";
  port->SetFaults(faults);
  return {};
}

platform::Status LineNak(Server& server, const Words& words) {
  return WithCount(server, words, [](Df1LineFaults& f, int n) { f.nakFrames = n; });
}

platform::Status LineDropAck(Server& server, const Words& words) {
  return WithCount(server, words, [](Df1LineFaults& f, int n) { f.withheldAcks = n; });
}

platform::Status LineBadChecksum(Server& server, const Words& words) {
  return WithCount(server, words, [](Df1LineFaults& f, int n) { f.corruptReplies = n; });
}

platform::Status LineDuplicate(Server& server, const Words& words) {
  return WithCount(server, words, [](Df1LineFaults& f, int n) { f.duplicateReplies = n; });
}

platform::Status LineCut(Server& server, const Words& words) {
  return WithCount(server, words, [](Df1LineFaults& f, int n) { f.cutReplies = n; });
}

platform::Status LineNoise(Server& server, const Words& words) {
  return WithCount(server, words,
                   [](Df1LineFaults& f, int n) { f.noiseBytes = static_cast<size_t>(n); });
}

}  // namespace vesmer::simserver
