#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dtl/library.h"
#include "module/run_state.h"
#include "platform/clock.h"
#include "platform/message.h"
#include "platform/status.h"

namespace vesmer::module {

// What the main window's status bar tells of the link, kept apart from any widget: which
// driver leads where, the slot and frame variant, whether the link works or since when it
// fails, the card's version once read, how long ago the last good reply came and the last
// cause. It hears every command's status from the card for as long as it lives.
class LinkStatus {
 public:
  LinkStatus(RunState& state, dtl::Library& library, platform::Clock& clock);
  ~LinkStatus();
  LinkStatus(const LinkStatus&) = delete;
  LinkStatus& operator=(const LinkStatus&) = delete;

  // Between the parts of the line.
  static constexpr const char* kSeparator = "  |  ";

  // "ethernet 10.0.0.5:44818", "serial /dev/ttyUSB0 node 1", or the driver's name alone.
  platform::Message Driver() const;
  platform::Message Slot() const;
  // "module file", "integer file N7:10", "remote N7:10".
  platform::Message Variant() const;
  // "not opened", "working", "failing since 14:03:27".
  platform::Message State() const;
  // The card's version text once read, empty before.
  platform::Message Version() const;
  // "last reply 2.4 s ago", empty before the first.
  platform::Message ReplyAge() const;
  // The last failure's cause, kept until a command goes through.
  platform::Message Cause() const;
  // All of it, in the order of the line; the empty parts are left out when it is shown.
  std::vector<platform::Message> Parts() const;
  // The parts in one English line.
  std::string Text() const;
  // Text() without the reply's age: the parts a command can change at once.
  std::string Standing() const;

 private:
  void Heard(const platform::Status& status);

  RunState& state_;
  dtl::Library& library_;
  platform::Clock& clock_;
  int listener_;
  std::optional<platform::Clock::TimePoint> lastGoodReply_;
  std::optional<platform::Clock::WallTime> failingSince_;
  platform::Status cause_;
};

}  // namespace vesmer::module
