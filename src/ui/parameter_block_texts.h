#pragma once

#include <QtGlobal>

namespace vesmer::ui {

// Texts more than one page shows, besides the shared ones of module/messages.h.
inline constexpr const char* kReadingParameters = QT_TRANSLATE_NOOP("Vesmer", "Reading Parameters");
inline constexpr const char* kOutOfRange = QT_TRANSLATE_NOOP("Vesmer", "Out of Range!");
inline constexpr const char* kUnsavedChanges = QT_TRANSLATE_NOOP("Vesmer", "Unsaved changes");
inline constexpr const char* kCompareWithFile =
    QT_TRANSLATE_NOOP("Vesmer", "Compare card with file");
inline constexpr const char* kRestoreFromFile =
    QT_TRANSLATE_NOOP("Vesmer", "Restore card from file");
inline constexpr const char* kTestWeightsItem = QT_TRANSLATE_NOOP("Vesmer", "&Test weights...");

// The calibration record's captions, on the Calibrate page and in its dialog.
inline constexpr const char* kCalibratedBy =
    QT_TRANSLATE_NOOP("Vesmer", "Calibrated by:(2 initials)");
inline constexpr const char* kOnDay = QT_TRANSLATE_NOOP("Vesmer", "on day");
inline constexpr const char* kMonth = QT_TRANSLATE_NOOP("Vesmer", "month");
inline constexpr const char* kYear = QT_TRANSLATE_NOOP("Vesmer", "year");

}  // namespace vesmer::ui
