#include "module/link_status.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "dtl/df1_codec.h"

namespace vesmer::module {
namespace {

std::string TimeOfDay(platform::Clock::WallTime time) {
  const std::tm local = platform::LocalTime(time);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::string JoinParts(const std::vector<platform::Message>& parts) {
  std::string line;
  for (const platform::Message& part : parts) {
    if (part.empty()) continue;
    if (!line.empty()) line += LinkStatus::kSeparator;
    line += part.English();
  }
  return line;
}

}  // namespace

LinkStatus::LinkStatus(RunState& state, dtl::Library& library, platform::Clock& clock)
    : state_(state),
      library_(library),
      clock_(clock),
      listener_(state.card.Listen([this](const platform::Status& s) { Heard(s); })) {}

LinkStatus::~LinkStatus() { state_.card.Unlisten(listener_); }

void LinkStatus::Heard(const platform::Status& status) {
  if (status.ok()) {
    lastGoodReply_ = clock_.Now();
    failingSince_.reset();
    cause_ = {};
    return;
  }
  if (!failingSince_) failingSince_ = clock_.WallNow();
  cause_ = status;
}

platform::Message LinkStatus::Driver() const {
  const int32_t index = state_.settings().DriverIndex;
  if (index < 0 || static_cast<size_t>(index) >= library_.DriverCount()) {
    return platform::Message{"no driver %1", {std::to_string(index)}};
  }
  dtl::Transport& driver = library_.driver(static_cast<size_t>(index));
  const std::string address = driver.Address();
  std::string text = driver.Name();
  if (!address.empty()) text += " " + address;
  // Over a serial line the station picks the node; over ethernet the host is the address.
  if (!driver.StationPicksNode()) return {text, {}};
  const std::optional<uint8_t> node =
      dtl::OctalStationToNode(static_cast<uint8_t>(state_.settings().Station));
  if (node) return platform::Message{"%1 node %2", {text, std::to_string(*node)}};
  return platform::Message{"%1 no node for station %2",
                           {text, std::to_string(state_.settings().Station)}};
}

platform::Message LinkStatus::Slot() const {
  return platform::Message{"slot %1", {std::to_string(state_.settings().Slot)}};
}

platform::Message LinkStatus::Variant() const {
  const settings::ConnectionSettings& s = state_.settings();
  const std::string area = "N" + std::to_string(s.N7FILENUM) + ":" + std::to_string(s.N7OFFSET);
  if (s.RemoteUnit != 0) return platform::Message{"remote %1", {area}};
  if (s.USEN7 != 0) return platform::Message{"integer file %1", {area}};
  return platform::Message{"module file", {}};
}

platform::Message LinkStatus::State() const {
  if (!state_.LinkOpen() || state_.DestinationDriverFailed()) {
    return platform::Message{"not opened", {}};
  }
  if (failingSince_) return platform::Message{"failing since %1", {TimeOfDay(*failingSince_)}};
  return platform::Message{"working", {}};
}

platform::Message LinkStatus::Version() const {
  return {state_.versionRead ? state_.versionText : "", {}};
}

platform::Message LinkStatus::ReplyAge() const {
  if (!lastGoodReply_) return {};
  const double seconds = std::chrono::duration<double>(clock_.Now() - *lastGoodReply_).count();
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return platform::Message{"last reply %1 s ago", {text}};
}

platform::Message LinkStatus::Cause() const { return {cause_.Text(), {}}; }

std::vector<platform::Message> LinkStatus::Parts() const {
  return {Driver(), Slot(), Variant(), State(), Version(), ReplyAge(), Cause()};
}

std::string LinkStatus::Text() const { return JoinParts(Parts()); }

std::string LinkStatus::Standing() const {
  return JoinParts({Driver(), Slot(), Variant(), State(), Version(), Cause()});
}

}  // namespace vesmer::module
