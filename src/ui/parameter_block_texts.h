#pragma once

#include <QtGlobal>

namespace vesmer::ui {

// Texts more than one page shows, besides the shared ones of module/messages.h.
inline constexpr const char* kReadingParameters = QT_TRANSLATE_NOOP("Vesmer", "Reading Parameters");
inline constexpr const char* kOutOfRange = QT_TRANSLATE_NOOP("Vesmer", "Out of Range!");

}  // namespace vesmer::ui
