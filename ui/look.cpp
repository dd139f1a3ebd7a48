#include "look.h"

#include <QApplication>
#include <QPushButton>

QString ProgramCaption() {
  return QStringLiteral("Lëtzebuergesch Verben");
}

QFont PixelFont(int pixels, bool bold, bool underline) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

QPushButton* CreateCloseButton(QWidget* window, const QRect& place, const QString& description) {
  auto* button = new QPushButton(QStringLiteral("Zoumaachen"), window);
  button->setObjectName(QStringLiteral("btClose"));
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAccessibleDescription(description);
  return button;
}
