// The keyboard focus shown wherever it stands, from the start: the style's focus drawn as a ring
// that can be seen on every desktop, the mark that makes the style draw it, and the menu bar's
// entry reached with the keyboard.
#pragma once

#include <QObject>

class QMenuBar;

// The application's style with a focus indicator that can be seen on every desktop: the focus
// rectangle of buttons and the frame of a line field in focus are drawn as a solid ring in
// FocusColour (focusring.h); the style's own is a faint tint of the highlight, under 3:1 on a
// dark desktop (Fusion, Qt 6.4 to 6.8).
void ShowFocusClearly();

// Keeps the keyboard focus visible in every window of the program: Qt shows the focus of a button
// only once Tab has moved it (Qt 6.4 to 6.8), so a learner who starts with the keyboard would not
// see where it is. Installed on the application, it serves the dialogs too.
class TFocusVisible : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Marks the menu that the keyboard has reached in `bar`: after Alt, and while the arrow keys move
// along the bar, the highlighted entry looks as it does under the mouse, which the style shows
// only while a menu is open (Qt 6.4 to 6.8).
void ShowKeyboardMenuHighlight(QMenuBar* bar);
