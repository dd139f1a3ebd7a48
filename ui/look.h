// The look the windows share: the colours the program sets itself, fonts by pixel height, the
// close button of the secondary windows and the frames that a window draws around its components.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QFrame;
class QPainter;
class QPushButton;
class QWidget;

// The background of the fields that show results: cream.
inline const QColor kCream(255, 251, 240);
// The background of the fields that show the question: silver.
inline const QColor kSilver(192, 192, 192);
// The points' backgrounds, from the best band to the worst; red is also the wrong verdict's text.
inline const QColor kLime(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);
// The background of the About notice: a pale yellow.
inline const QColor kNoticeYellow(255, 255, 220);
// The text on every background the program sets itself: on silver, cream, lime, yellow, red and
// the notice's yellow it keeps a contrast of at least 5:1, whatever the desktop's palette says.
inline const QColor kFieldText(0, 0, 0);

// The application's default font at a character height of `pixels`.
QFont PixelFont(int pixels, bool bold = false, bool underline = false);

// Sets one colour of `widget`'s palette.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The button "Zoumaachen" of a secondary window, named btClose, at `place` in `window`. Enter and
// Escape do not press it; `description` says what it closes.
QPushButton* CreateCloseButton(QWidget* window, const QRect& place, const QString& description);

// A framed component whose frame its window draws: `component` loses its own frame and sits inside
// `place`, where the window draws the frame with DrawFrame. At a fractional scale a frame drawn by
// the component itself can lose a side: the component's edge, rounded inwards to whole pixels of
// the screen, cuts it off, and what it holds, rounded outwards, paints over it. So the component
// sits one pixel inside the frame, as its own frame would put it, and at a fractional scale one
// more, which the frame fills with the component's background. Qt 6.4 to 6.8.
void PlaceFramed(QFrame* component, const QRect& place);

// Draws the frame of a component placed with PlaceFramed at `place`, as the style draws a
// component's own; while the component has the keyboard focus, as a focus ring around it
// (DrawFocusRing, a11y/focusring.h), which the window draws again when the focus comes or goes.
void DrawFrame(QPainter& painter, const QFrame* component, const QRect& place);
