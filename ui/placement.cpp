#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

int PlaceAlong(int start, int length, int areaStart, int areaLength) {
  if (length > areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The frame margins of `window`; before a window manager has framed it, a decorated window is
// taken to have at least a title bar.
QMargins FrameMargins(const QWidget* window) {
  QMargins margins;
  if (const QWindow* handle = window->windowHandle()) margins = handle->frameMargins();
  if (margins.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
    margins.setTop(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
  }
  return margins;
}

// Places its window each time the window is about to be shown; a window of fixed size first
// takes the size it was designed with, as far as the screen's free area allows.
class TScreenKeeper final : public QObject {
 public:
  explicit TScreenKeeper(QWidget* window)
      : QObject(window),
        window_(window),
        design_(window->minimumSize() == window->maximumSize() ? window->size() : QSize()) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) Place();
    return false;
  }

  void Place() {
    const QScreen* screen = window_->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = FrameMargins(window_);
    if (design_.isValid()) {
      const QSize size = SizeWithin(design_, margins, area);
      if (size != window_->size()) window_->setFixedSize(size);
    }
    // A window's position is that of its frame.
    const QRect frame(window_->pos(), window_->size().grownBy(margins));
    const QPoint place = PlaceInside(frame, area).topLeft();
    if (place != window_->pos()) window_->move(place);
  }

 private:
  QWidget* window_;
  const QSize design_;  // invalid for a window whose size the user sets
};

}  // namespace

QRect PlaceInside(const QRect& frame, const QRect& area) {
  return QRect(QPoint(PlaceAlong(frame.x(), frame.width(), area.x(), area.width()),
                      PlaceAlong(frame.y(), frame.height(), area.y(), area.height())),
               frame.size());
}

QSize SizeWithin(const QSize& design, const QMargins& margins, const QRect& area) {
  return design.boundedTo(area.size().shrunkBy(margins));
}

QRect PlaceNear(const QSize& size, const QRect& owner, const TComponents& components,
                const QRect& area) {
  constexpr int kGap = 8;
  // Beside, then above and below, each at both ends of the owner's side.
  const QPoint places[] = {
      {owner.right() + 1 + kGap, owner.top()},
      {owner.right() + 1 + kGap, owner.bottom() + 1 - size.height()},
      {owner.left() - kGap - size.width(), owner.top()},
      {owner.left() - kGap - size.width(), owner.bottom() + 1 - size.height()},
      {owner.left(), owner.top() - kGap - size.height()},
      {owner.right() + 1 - size.width(), owner.top() - kGap - size.height()},
      {owner.left(), owner.bottom() + 1 + kGap},
      {owner.right() + 1 - size.width(), owner.bottom() + 1 + kGap},
  };
  auto covered = [](const QRect& notice, const QList<QRect>& rects) {
    qint64 sum = 0;
    for (const QRect& rect : rects) {
      const QRect common = notice.intersected(rect);
      sum += static_cast<qint64>(common.width()) * common.height();
    }
    return sum;
  };
  QRect best;
  std::pair<qint64, qint64> least{-1, -1};
  for (const QPoint& place : places) {
    const QRect notice = PlaceInside(QRect(place, size), area);
    if (!notice.intersects(owner)) return notice;
    const std::pair<qint64, qint64> cost{covered(notice, components.Working),
                                         covered(notice, components.Showing)};
    if (least.first < 0 || cost < least) {
      best = notice;
      least = cost;
    }
  }
  return best;
}

void KeepOnScreen(QWidget* window) {
  auto* keeper = new TScreenKeeper(window);
  window->installEventFilter(keeper);
  keeper->Place();
}
