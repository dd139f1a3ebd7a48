#include "uitext.h"

QString UiText(TText text) {
  return QString::fromStdString(TextOf(text));
}

QString ProgramCaption() {
  return UiText(TText::ProgramCaption);
}

QString WithLineFeeds(const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}
