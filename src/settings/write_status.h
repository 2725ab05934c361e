#pragma once

#include <string>
#include <utility>

namespace vesmer::settings {

// How a write of a settings file ended: done, or refused with the text the operator sees in
// the error box. The settings sit below the program's failure type (platform::Status), so they
// keep this one; a layer that uses both hands the text on in a Status.
class [[nodiscard]] WriteStatus {
 public:
  WriteStatus() = default;
  static WriteStatus Unwritable(const std::string& path) {
    return WriteStatus("Unable to write to " + path);
  }

  bool ok() const { return text_.empty(); }
  const std::string& text() const { return text_; }

 private:
  explicit WriteStatus(std::string text) : text_(std::move(text)) {}

  std::string text_;
};

}  // namespace vesmer::settings
