#include "simserver/df1_line_settings.h"

#include "simserver/df1_rack_port.h"
#include "simserver/settings.h"

namespace vesmer::simserver {
namespace {

using Words = std::vector<std::string>;

constexpr const char* kNoDf1Line = "the rack is not served on a DF1 line (start with --df1)";

// Changes one of the line's faults with `change`, given the count in words[1].
template <typename Change>
platform::Status WithCount(Server& server, const Words& words, Change change) {
  Df1RackPort* port = server.df1Port();
  if (!port) return SettingRefused(kNoDf1Line);
  const platform::Result<int> n = CountIn(words[1]);
  if (!n.ok()) return n.status();
  Df1LineFaults faults = port->faults();
  change(faults, n.value());
  port->SetFaults(faults);
  return {};
}

}  // namespace

platform::Status LineSilent(Server& server, const Words& words) {
  Df1RackPort* port = server.df1Port();
  if (!port) return SettingRefused(kNoDf1Line);
  const platform::Result<bool> on = SwitchIn(words, 1);
  if (!on.ok()) return on.status();
  Df1LineFaults faults = port->faults();
  faults.silent = on.value();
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
