// The look the windows share: the program's caption, the colours the program sets itself, fonts
// by pixel height and the close button of the secondary windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// The caption of the program's message and input boxes and of the conjugation window.
QString ProgramCaption();

// The background of the fields that show results: cream.
inline const QColor kCream(255, 251, 240);
// The text on every background the program sets itself: on silver, cream, lime, yellow and red
// it keeps a contrast of at least 5:1, whatever the desktop's palette says.
inline const QColor kFieldText(0, 0, 0);

// The application's default font at a character height of `pixels`.
QFont PixelFont(int pixels, bool bold = false, bool underline = false);

// Sets one colour of `widget`'s palette.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The button "Zoumaachen" of a secondary window, named btClose, at `place` in `window`. Enter and
// Escape do not press it; `description` says what it closes.
QPushButton* CreateCloseButton(QWidget* window, const QRect& place, const QString& description);
