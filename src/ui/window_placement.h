#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace vesmer::ui {

// Room a window manager takes around a window: its title bar and borders, which a window's own
// geometry leaves out.
inline constexpr QSize kFrameAllowance{16, 40};

// `wanted` made to fit `available`: no larger than it, less the frame's room, and moved in
// until it lies wholly inside; a window wholly inside stays where it is.
QRect PlaceInside(const QRect& wanted, const QRect& available);

// Opens `window` where it was last left, per user, or at `preferred` size in the middle of its
// screen; either way wholly on the screen it lands on. `file` is the ini file that keeps the
// places, `key` the window's section in it.
void RestorePlacement(QWidget& window, const QString& file, const QString& key, QSize preferred);
void SavePlacement(const QWidget& window, const QString& file, const QString& key);

// Where the program's window places are kept: in the user's configuration folder.
QString UserPlacementFile();

}  // namespace vesmer::ui
