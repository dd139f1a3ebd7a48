// Reading a window's pixels around its components: what the screen shows of a part of a window,
// where a component lies in a grab at a scale factor, and the pixels along one of its sides.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <Qt>

class QWidget;

// What the screen shows of `logical` (window coordinates) of `window`, in device pixels: what the
// window drew there last, read without drawing anything anew (QWidget::grab would paint the
// window afresh, and so show what a missed repaint left out).
QImage Shown(QWidget* window, const QRect& logical);

// The device pixels of `logical` (a place in window coordinates) at `scale`: those wholly inside.
QRect DevicePlace(const QRect& logical, qreal scale);

// The pixel `along` a side of `place` (counted from its left or top end), `depth` pixels in from
// that side (negative: outside it).
QPoint SidePixel(const QRect& place, Qt::Edge side, int along, int depth);

// The length of `place`'s `side` in pixels.
int SideLength(const QRect& place, Qt::Edge side);
