#pragma once

#include <string>
#include <string_view>

#include "platform/status.h"

namespace vesmer::module {

// `content` to `path`, whole or not at all (settings::WriteFileAtomically). A failure is the
// file layer's, with the system's error number and the text kCannotWrite, the path and the
// system's reason: "Cannot write /media/usb/card.backup: Permission denied".
platform::Status WriteWholeFile(const std::string& path, std::string_view content);

}  // namespace vesmer::module
