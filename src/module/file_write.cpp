/*
 * Writes through the settings layer's atomic writer and turns its result into a status, giving a
 * failure's error number both as the code and as strerror's words.
 */
#include "module/file_write.h"

#include <cstring>

#include "module/messages.h"
#include "settings/atomic_file_write.h"

namespace vesmer::module {

platform::Status WriteWholeFile(const std::string& path, std::string_view content) {
  const settings::FileWritten written = settings::WriteFileAtomically(path, content);
  if (written.ok()) return {};
  return {platform::Layer::kFile, written.error,
          kCannotWrite + path + ": " + std::strerror(written.error)};
}

}  // namespace vesmer::module
