#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

int PlaceAlong(int start, int length, int areaStart, int areaLength) {
  if (length > areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The frame around `window`'s client area. Before a window manager has framed the window, the
// frame is not known yet: a decorated window is then taken to have at least a title bar.
QMargins FrameMargins(const QWidget* window) {
  QMargins margins;
  if (const QWindow* handle = window->windowHandle()) margins = handle->frameMargins();
  if (margins.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
    margins.setTop(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
  }
  return margins;
}

void PlaceOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QMargins margins = FrameMargins(window);
  // A window's position is that of its frame.
  const QRect frame(window->pos(), window->size().grownBy(margins));
  const QPoint place = PlaceInside(frame, screen->availableGeometry()).topLeft();
  if (place != window->pos()) window->move(place);
}

// Places its window each time the window is about to be shown.
class TScreenKeeper final : public QObject {
 public:
  explicit TScreenKeeper(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) PlaceOnScreen(window_);
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

QRect PlaceInside(const QRect& frame, const QRect& area) {
  return QRect(QPoint(PlaceAlong(frame.x(), frame.width(), area.x(), area.width()),
                      PlaceAlong(frame.y(), frame.height(), area.y(), area.height())),
               frame.size());
}

void KeepOnScreen(QWidget* window) {
  window->installEventFilter(new TScreenKeeper(window));
  PlaceOnScreen(window);
}
