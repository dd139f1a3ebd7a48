#include "fittext.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidgetItem>
#include <cmath>

namespace {

// A line edit keeps 2 pixels free on either side of its text, and scrolls as soon as the text
// and a 1 pixel cursor take more than what is left.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;
constexpr const char* kDesignFont = "designFont";

QFont DesignFont(const QWidget* widget) {
  const QVariant font = widget->property(kDesignFont);
  return font.isValid() ? font.value<QFont>() : widget->font();
}

int TextWidth(const QFont& font, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The largest pixel size from `font`'s own down to kSmallestPixelSize at which `text` is at most
// `width` pixels wide; 0 when it is wider even at the smallest size.
int FittingPixelSize(QFont font, const QString& text, int width) {
  const int designed = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  for (int pixels = designed; pixels >= kSmallestPixelSize; --pixels) {
    font.setPixelSize(pixels);
    if (TextWidth(font, text) <= width) return pixels;
  }
  return 0;
}

// The width inside `field` that its text can take without scrolling.
int TextRoomWidth(const QLineEdit* field) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->rect();
  option.lineWidth = field->hasFrame()
                         ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                         : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
  const QRect contents =
      field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  const QMargins margins = field->textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin - kCursorWidth;
}

// `font` at the fitting size, or at the smallest one when nothing fits; `fits` tells which.
QFont FittedFont(const QFont& font, const QString& text, int width, bool& fits) {
  QFont fitted = font;
  const int pixels = FittingPixelSize(font, text, width);
  fits = pixels > 0;
  if (fits) {
    if (pixels != font.pixelSize()) fitted.setPixelSize(pixels);
  } else {
    fitted.setPixelSize(kSmallestPixelSize);
  }
  return fitted;
}

}  // namespace

void SetDesignFont(QWidget* widget, const QFont& font) {
  widget->setProperty(kDesignFont, font);
  widget->setFont(font);
}

void SetFittedText(QLineEdit* field, const QString& text) {
  bool fits = true;
  field->setFont(FittedFont(DesignFont(field), text, TextRoomWidth(field), fits));
  field->setText(text);
  // A text that is still too wide is read from its start; the tool tip and the accessible value
  // hold the whole of it.
  field->setCursorPosition(0);
  field->setToolTip(fits ? QString() : text);
}

void SetFittedText(QLabel* label, const QString& text, int width) {
  bool fits = true;
  label->setFont(FittedFont(DesignFont(label), text, width, fits));
  label->setText(text);
  label->setToolTip(fits ? QString() : text);
}

void SetFittedText(QTableWidgetItem* item, const QString& text, const QFont& font, int width) {
  bool fits = true;
  item->setFont(FittedFont(font, text, width, fits));
  item->setText(text);
  item->setToolTip(fits ? QString() : text);
}
