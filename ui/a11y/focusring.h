// The ring that shows the keyboard focus, in colours chosen to be seen on every desktop.
#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QRect>

class QPainter;

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour that shows the keyboard focus next to the colours `around`, of a component of
// `palette`: its highlight where that keeps a contrast of at least 3:1 to each, otherwise the
// first of its text colours, black and white that does (or comes nearest).
QColor FocusColour(const QPalette& palette, const QList<QColor>& around);

// The colours in which the style paints the face of a button, a header or a scroll bar of
// `palette`, at their extremes: not only the palette's button colour (see focusring.cpp).
QList<QColor> ButtonFaceColours(const QPalette& palette);

// The colours of a view's face: its base, and its headers and scroll bars as button faces.
QList<QColor> ViewFaceColours(const QPalette& palette);

// Draws the focus ring of a component of `palette` along the inside of `place`: two lines, the
// outer one in the FocusColour next to the window and the buttons, the inner one in the
// FocusColour next to `inside`, the colours of the component's face that it touches (the same
// colour on most light desktops).
void DrawFocusRing(QPainter& painter, const QPalette& palette, const QRect& place,
                   const QList<QColor>& inside);
