// Windows kept on the screen: a window keeps its place when it fits in the screen's free area
// (the area without panels), and otherwise moves the least distance that brings it inside; a
// window of fixed size that is larger than the area takes the area's size. A notice goes beside
// the window it belongs to, off that window's components.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where `frame` (a window with its frame) goes inside `area`: unchanged when it fits, otherwise
// moved the least distance that brings it inside; along an axis where it is larger than the area
// it starts at the area's start, so that its top left stays reachable.
QRect PlaceInside(const QRect& frame, const QRect& area);

// The client size of a window designed at `design` whose frame takes `margins`: the design's
// size, or along an axis where the window would be larger than `area`, the area's size less the
// frame.
QSize SizeWithin(const QSize& design, const QMargins& margins, const QRect& area);

// The components of a window, on the screen: those a user works with (buttons, entry fields, the
// menus of the menu bar) and those that only show something.
struct TComponents {
  QList<QRect> Working;
  QList<QRect> Showing;
};

// Where a notice of `size` goes near `owner` (a window with its frame) inside `area`: beside,
// above or below the owner, a few pixels away, at the first such place that does not overlap the
// owner. Where every place does, the one that covers the least of the owner's working components
// and then the least of the others.
QRect PlaceNear(const QSize& size, const QRect& owner, const TComponents& components,
                const QRect& area);

// Moves `window` into the free area of its screen now and each time it is shown. A window of fixed
// size takes, each time, its size of now or, where that is too large, the free area's size; it
// lays its components out in its resize event.
void KeepOnScreen(QWidget* window);
