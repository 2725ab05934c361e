#pragma once

namespace vesmer::ui {

// Texts more than one page shows, besides the shared ones of module/messages.h.
inline constexpr const char* kReadingParameters = "Reading Parameters";
inline constexpr const char* kOutOfRange = "Out of Range!";

}  // namespace vesmer::ui
