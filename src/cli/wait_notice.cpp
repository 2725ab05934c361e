#include "cli/wait_notice.h"

namespace vesmer::cli {

void WaitNotice::ShowWaiting(const std::string& forWhom, int /*step*/) {
  if (forWhom == told_) return;
  told_ = forWhom;
  err_ << "vesmer-cli: " << forWhom << std::endl;
}

}  // namespace vesmer::cli
