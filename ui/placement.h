// Windows kept on the screen: a window keeps its place when it fits in the screen's free area
// (the area without panels), and otherwise moves the least distance that brings it inside.
#pragma once

#include <QRect>

class QWidget;

// Where `frame` (a window with its frame) goes inside `area`: unchanged when it fits, otherwise
// moved the least distance that brings it inside; along an axis where it is larger than the area
// it starts at the area's start, so that its top left stays reachable.
QRect PlaceInside(const QRect& frame, const QRect& area);

// Moves `window` into the free area of its screen now and each time it is shown.
void KeepOnScreen(QWidget* window);
