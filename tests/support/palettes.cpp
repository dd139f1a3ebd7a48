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

QPalette GtkDarkPalette() {
  struct Role {
    QPalette::ColorRole role;
    QRgb active, inactive, disabled;
  };
  const Role roles[] = {
      {QPalette::WindowText, 0xf0f0f0, 0xf0f0f0, 0x828282},
      {QPalette::Button, 0x323232, 0x323232, 0x323232},
      {QPalette::Light, 0x4b4b4b, 0x4b4b4b, 0x4b4b4b},
      {QPalette::Midlight, 0x2a2a2a, 0x2a2a2a, 0x2a2a2a},
      {QPalette::Dark, 0x212121, 0x212121, 0xbebebe},
      {QPalette::Mid, 0x262626, 0x262626, 0x262626},
      {QPalette::Text, 0xf0f0f0, 0xf0f0f0, 0x828282},
      {QPalette::BrightText, 0x4b4b4b, 0x4b4b4b, 0x4b4b4b},
      {QPalette::ButtonText, 0xf0f0f0, 0xf0f0f0, 0x828282},
      {QPalette::Base, 0x242424, 0x242424, 0x323232},
      {QPalette::Window, 0x323232, 0x323232, 0x323232},
      {QPalette::Shadow, 0x191919, 0x191919, 0x252525},
      {QPalette::Highlight, 0x308cc6, 0x308cc6, 0x919191},
      {QPalette::HighlightedText, 0xf0f0f0, 0xf0f0f0, 0xf0f0f0},
      {QPalette::Link, 0x308cc6, 0x308cc6, 0x308cc6},
      {QPalette::LinkVisited, 0xff00ff, 0xff00ff, 0xff00ff},
      {QPalette::AlternateBase, 0x2b2b2b, 0x2b2b2b, 0x2b2b2b},
      {QPalette::ToolTipBase, 0xffffdc, 0xffffdc, 0xffffdc},
      {QPalette::ToolTipText, 0x000000, 0x000000, 0x000000},
  };
  QPalette palette;
  for (const Role& role : roles) {
    palette.setColor(QPalette::Active, role.role, QColor(role.active));
    palette.setColor(QPalette::Inactive, role.role, QColor(role.inactive));
    palette.setColor(QPalette::Disabled, role.role, QColor(role.disabled));
  }
  // Half transparent, as the theme gives it.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::PlaceholderText, QColor(0xf0, 0xf0, 0xf0, 0x80));
  }
  return palette;
}
