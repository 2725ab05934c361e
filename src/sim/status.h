#pragma once

#include <string>
#include <utility>

namespace vesmer::sim {

// Success, or why the virtual rack cannot do what was asked. The rack is the oracle and links
// the standard library only, so it keeps this twin of the program's status instead of sharing
// the program's headers.
class Status {
 public:
  Status() = default;
  explicit Status(std::string text) : text_(std::move(text)) {}

  bool ok() const { return text_.empty(); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace vesmer::sim
