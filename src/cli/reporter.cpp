#include "cli/reporter.h"

namespace vesmer::cli {

Reporter::Reporter(std::ostream& out, bool json, std::string_view command)
    : out_(out), json_(json), command_(command) {}

Reporter::Reporter(std::ostream& out, bool json, std::string_view command, std::ostream& err,
                   std::function<platform::Status()> cause)
    : out_(out), json_(json), command_(command), err_(&err), cause_(std::move(cause)) {}

void Reporter::Line(std::string_view text) {
  if (!json_) out_ << text << '\n';
}

void Reporter::Message(std::string_view text) {
  message_ = text;
  Line(text);
}

int Reporter::Finish(int exitCode) {
  // A refusal the card answered to a command judged by its rule has a cause as well; one the
  // caller judged (a tare's) leaves the command's status a success.
  const bool mayHaveCause = exitCode == kExitCommunicationFailure || exitCode == kExitRefused;
  const platform::Status cause = mayHaveCause && cause_ ? cause_() : platform::Status();
  if (json_) {
    Json object = {{"command", command_}, {"ok", exitCode == kExitOk}};
    if (!message_.empty()) object["message"] = message_;
    if (!cause.ok()) {
      object["cause"] = {{"layer", platform::LayerName(cause.layer())},
                         {"code", cause.code()},
                         {"text", cause.text()}};
    }
    object.update(fields_);
    out_ << JsonText(object) << '\n';
  }
  out_.flush();
  if (!cause.ok() && err_) *err_ << "vesmer-cli: cause: " << cause.Text() << '\n' << std::flush;
  return exitCode;
}

int Reporter::Fail(int exitCode, std::string_view message) {
  Message(message);
  return Finish(exitCode);
}

}  // namespace vesmer::cli
