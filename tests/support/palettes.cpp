#include "support/palettes.h"

#include <QColor>

QPalette LightPalette() {
  QPalette palette(QColor(239, 239, 239));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  return palette;
}

QPalette DarkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(53, 53, 53));
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Base, QColor(42, 42, 42));
  palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::Button, QColor(53, 53, 53));
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

QPalette MixedPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(40, 44, 52));
  palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
  palette.setColor(QPalette::Button, QColor(52, 56, 64));
  palette.setColor(QPalette::ButtonText, QColor(240, 240, 240));
  palette.setColor(QPalette::Base, QColor(250, 250, 250));
  palette.setColor(QPalette::AlternateBase, QColor(238, 238, 238));
  palette.setColor(QPalette::Text, QColor(20, 20, 20));
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

QPalette DarkHighlightPalette() {
  QPalette palette = DarkPalette();
  palette.setColor(QPalette::Window, QColor(53, 53, 53));
  palette.setColor(QPalette::Base, QColor(45, 45, 45));
  palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
  palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
  return palette;
}
