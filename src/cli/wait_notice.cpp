/*
 * Prints a wait message unless it repeats the last one printed since HideProgress.
 */
#include "cli/wait_notice.h"

namespace vesmer::cli {

void WaitNotice::ShowWaiting(const platform::Message& forWhom, int /*step*/) {
  const std::string text = forWhom.English();
  if (text == told_) return;
  told_ = text;
  err_ << "vesmer-cli: " << text << std::endl;
}

}  // namespace vesmer::cli
