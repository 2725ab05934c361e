#pragma once

#include <ostream>
#include <string>

#include "module/link_displays.h"

namespace vesmer::cli {

// What the tool shows of a transaction's progress: only a wait for another program that holds
// the card, once for each holder, on standard error ("vesmer-cli: waiting for vesmer, pid 4242").
class WaitNotice final : public module::ProgressDisplay {
 public:
  explicit WaitNotice(std::ostream& err) : err_(err) {}

  void ShowProgress(int) override {}
  void ShowBusy(int) override {}
  void HideProgress() override { told_.clear(); }
  void ShowWaiting(const platform::Message& forWhom, int step) override;

 private:
  std::ostream& err_;
  std::string told_;
};

}  // namespace vesmer::cli
