// The look the windows share: the program's caption, the colours the program sets itself, fonts
// by pixel height and the close button of the secondary windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QString>

#include "texts.h"

class QFrame;
class QPainter;
class QMenuBar;
class QPushButton;
class QWidget;

// One of the program's texts, for a component.
QString UiText(TText text);

// The caption of the program's message and input boxes and of the conjugation window.
QString ProgramCaption();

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

// Marks the menu that the keyboard has reached in `bar`: after Alt, and while the arrow keys move
// along the bar, the highlighted entry looks as it does under the mouse, which the style shows
// only while a menu is open (Qt 6.4 to 6.8).
void ShowKeyboardMenuHighlight(QMenuBar* bar);

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour that shows the keyboard focus next to the colours `around`, of a component of
// `palette`: its highlight where that keeps a contrast of at least 3:1 to each, otherwise the
// first of its text colours, black and white that does (or comes nearest).
QColor FocusColour(const QPalette& palette, const QList<QColor>& around);

// The colours in which the style paints the face of a button, a header or a scroll bar of
// `palette`, at their extremes: not only the palette's button colour (see look.cpp).
QList<QColor> ButtonFaceColours(const QPalette& palette);

// Draws the focus ring of a component of `palette` along the inside of `place`: two lines, the
// outer one in the FocusColour next to the window and the buttons, the inner one in the
// FocusColour next to `inside`, the colours of the component's face that it touches (the same
// colour on most light desktops).
void DrawFocusRing(QPainter& painter, const QPalette& palette, const QRect& place,
                   const QList<QColor>& inside);

// The application's style with a focus indicator that can be seen on every desktop: the focus
// rectangle of buttons and the frame of a line field in focus are drawn as a solid ring in
// FocusColour (the style's own is a faint tint of the highlight, under 3:1 on a dark desktop).
void ShowFocusClearly();

// Keeps the keyboard focus visible in every window of the program: Qt shows the focus of a button
// only once Tab has moved it (Qt 6.4 to 6.8), so a learner who starts with the keyboard would not
// see where it is. It also redraws the frame of a component placed with PlaceFramed when the
// component gains or loses the focus. Installed on the application, it serves the dialogs too.
class TFocusVisible : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// A framed component whose frame its window draws: `component` loses its own frame and sits inside
// `place`, where the window draws the frame with DrawFrame. At a fractional scale a frame drawn by
// the component itself can lose a side: the component's edge, rounded inwards to whole pixels of
// the screen, cuts it off, and what it holds, rounded outwards, paints over it. So the component
// sits one pixel inside the frame, as its own frame would put it, and at a fractional scale one
// more, which the frame fills with the component's background. Qt 6.4 to 6.8.
void PlaceFramed(QFrame* component, const QRect& place);

// Draws the frame of a component placed with PlaceFramed at `place`, as the style draws a
// component's own; while the component has the keyboard focus, as a focus ring around it.
void DrawFrame(QPainter& painter, const QFrame* component, const QRect& place);
