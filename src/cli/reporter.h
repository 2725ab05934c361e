#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/json_output.h"
#include "platform/status.h"

namespace vesmer::cli {

enum ExitCode : int {
  kExitOk = 0,
  kExitCommunicationFailure = 1,
  kExitUsage = 2,
  kExitRefused = 3,
};

// The outcome of one command, as text lines or as one JSON object. Commands feed both forms;
// only the chosen one reaches the output.
class Reporter {
 public:
  Reporter(std::ostream& out, bool json, std::string_view command);
  // A communication failure is finished with its cause, as `cause` tells it then: on `err`
  // after the designed text, and as the "cause" object of the JSON form.
  Reporter(std::ostream& out, bool json, std::string_view command, std::ostream& err,
           std::function<platform::Status()> cause);

  // A line of the text form.
  void Line(std::string_view text);
  // A message of the design's texts: a line of the text form, "message" of the JSON form.
  void Message(std::string_view text);
  Json& Fields() { return fields_; }

  // Writes the JSON form, its "ok" member telling success; returns `exitCode`.
  int Finish(int exitCode);
  // Message, then Finish.
  int Fail(int exitCode, std::string_view message);

 private:
  std::ostream& out_;
  bool json_;
  std::string command_;
  std::string message_;
  Json fields_ = Json::object();
  std::ostream* err_ = nullptr;
  std::function<platform::Status()> cause_;
};

}  // namespace vesmer::cli
