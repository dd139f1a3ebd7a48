// The keyboard in the secondary windows and the About notice: how it comes in and goes out, as a
// dialog and a window manager would have it, so that a screen reader follows it.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

// Escape without a modifier, wherever the focus is in `window`, runs `close`, as in a dialog
// with one way out.
void CloseOnEscape(QWidget* window, std::function<void()> close);

// The arrow keys on `button` do nothing: a button moves the focus with them, which would land in
// the window's components unasked (in a grid, where the next arrow moves the current cell); Tab
// is the way from the button.
void IgnoreArrowKeys(QAbstractButton* button);

// When `window` is hidden while it has the keyboard, the keyboard goes back to `owner` once
// `window` is gone, as a window manager would give it back; without one it would stay nowhere,
// and a screen reader would say nothing after Escape or a close button. A window the desktop
// hides gives nothing back. Call it once per window.
void GiveKeyboardBackOnHide(QWidget* window, QWidget* owner);
