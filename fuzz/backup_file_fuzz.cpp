// A parameter backup file as the operator hands it to restore or compare: any text at all.
#include <cstdlib>
#include <string>

#include "module/parameter_backup.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const vesmer::platform::Result<vesmer::module::ParsedBackup> parsed =
      vesmer::module::ParseBackup(text);
  // Either an image or the reason there is none, never a refusal without its reason.
  Require(parsed.ok() || !parsed.status().text().empty());
  return 0;
}
