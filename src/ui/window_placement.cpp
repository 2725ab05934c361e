#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

namespace vesmer::ui {
namespace {

QRect AvailableAround(const QWidget& window, const QPoint& point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  if (!screen && window.parentWidget()) screen = window.parentWidget()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QRect PlaceInside(const QRect& wanted, const QRect& available) {
  if (available.isEmpty()) return wanted;
  const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(1, 1));
  QRect placed(wanted.topLeft(), wanted.size().boundedTo(room));
  const int right = available.left() + room.width() - placed.width();
  const int bottom = available.top() + room.height() - placed.height();
  placed.moveTo(std::clamp(placed.left(), available.left(), right),
                std::clamp(placed.top(), available.top(), bottom));
  return placed;
}

void RestorePlacement(QWidget& window, const QString& file, const QString& key, QSize preferred) {
  QSettings settings(file, QSettings::IniFormat);
  settings.beginGroup(key);
  QRect wanted;
  if (settings.contains("width") && settings.contains("height")) {
    wanted = QRect(settings.value("x").toInt(), settings.value("y").toInt(),
                   settings.value("width").toInt(), settings.value("height").toInt());
  }
  const bool maximized = settings.value("maximized", false).toBool();
  if (!wanted.isValid()) {
    const QWidget* over = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QRect around = over ? over->geometry() : AvailableAround(window, QPoint());
    wanted = QRect(QPoint(), preferred);
    wanted.moveCenter(around.center());
  }
  const QRect placed = PlaceInside(wanted, AvailableAround(window, wanted.center()));
  window.resize(placed.size());
  window.move(placed.topLeft());
  if (maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SavePlacement(const QWidget& window, const QString& file, const QString& key) {
  QSettings settings(file, QSettings::IniFormat);
  settings.beginGroup(key);
  const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
  const QPoint frame = window.isMaximized() ? normal.topLeft() : window.pos();
  settings.setValue("x", frame.x());
  settings.setValue("y", frame.y());
  settings.setValue("width", normal.width());
  settings.setValue("height", normal.height());
  settings.setValue("maximized", window.isMaximized());
}

QString UserPlacementFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/vesmer/windows.ini";
}

}  // namespace vesmer::ui
