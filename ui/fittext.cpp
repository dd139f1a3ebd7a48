#include "fittext.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidgetItem>
#include <algorithm>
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

int DesignedPixels(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QFont AtPixels(QFont font, int pixels) {
  if (font.pixelSize() != pixels) font.setPixelSize(pixels);
  return font;
}

int TextWidth(const QFont& font, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

bool Fits(const QFont& font, const QString& text, int width) {
  return TextWidth(font, text) <= width;
}

// The size to use: the fitting one, or the smallest when nothing fits.
int UsablePixels(int fitting) {
  return fitting > 0 ? fitting : kSmallestPixelSize;
}

}  // namespace

void SetDesignFont(QWidget* widget, const QFont& font) {
  widget->setProperty(kDesignFont, font);
  widget->setFont(font);
}

int FittingPixelSize(const QFont& font, const QStringList& texts, int width, int largest) {
  QFont sized = font;
  const int designed = DesignedPixels(font);
  for (int pixels = largest > 0 ? std::min(largest, designed) : designed;
       pixels >= kSmallestPixelSize; --pixels) {
    sized.setPixelSize(pixels);
    const QFontMetricsF metrics(sized);
    const bool all = std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
      return std::ceil(metrics.horizontalAdvance(text)) <= width;
    });
    if (all) return pixels;
  }
  return 0;
}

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

int FieldPixelSize(const QLineEdit* field, const QStringList& texts) {
  // Laying out every text of a long list at every size would cost more than the start-up itself.
  // The sum of a text's letters' widths comes within a pixel or two of its laid-out width, so the
  // texts within a few hundredths of the widest sum are the only ones that can decide the size.
  const QFont font = DesignFont(field);
  const QFontMetricsF metrics(font);
  QHash<QChar, qreal> advances;
  auto estimate = [&](const QString& text) {
    qreal width = 0;
    for (const QChar letter : text) {
      auto known = advances.constFind(letter);
      if (known == advances.constEnd()) {
        known = advances.insert(letter, metrics.horizontalAdvance(letter));
      }
      width += *known;
    }
    return width;
  };
  QList<qreal> widths;
  widths.reserve(texts.size());
  for (const QString& text : texts) widths.append(estimate(text));
  const qreal widest = widths.isEmpty() ? 0 : *std::max_element(widths.begin(), widths.end());
  QStringList deciding;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (widths[i] >= widest * 0.97 - 2) deciding.append(texts[i]);
  }
  // A size at which even the widest sum would be too wide, scaled, need not be tried.
  const int room = TextRoomWidth(field);
  const int designed = DesignedPixels(font);
  const int largest =
      widest > room ? std::min(designed, static_cast<int>(designed * room / widest) + 1) : designed;
  return UsablePixels(FittingPixelSize(font, deciding, room, largest));
}

void SetTextAtSize(QLineEdit* field, const QString& text, int pixels) {
  const QFont font = AtPixels(DesignFont(field), pixels);
  field->setFont(font);
  field->setText(text);
  // A text that is still too wide is read from its start; the tool tip and the accessible value
  // hold the whole of it.
  field->setCursorPosition(0);
  field->setToolTip(Fits(font, text, TextRoomWidth(field)) ? QString() : text);
}

void SetFittedText(QLineEdit* field, const QString& text) {
  SetTextAtSize(field, text, FieldPixelSize(field, {text}));
}

void FitLabelsTogether(const QList<TLabelRoom>& labels) {
  int pixels = 0;
  for (const TLabelRoom& room : labels) {
    const int fitting =
        UsablePixels(FittingPixelSize(DesignFont(room.label), {room.label->text()}, room.width));
    pixels = pixels == 0 ? fitting : std::min(pixels, fitting);
  }
  for (const TLabelRoom& room : labels)
    room.label->setFont(AtPixels(DesignFont(room.label), pixels));
}

void SetFittedText(QLabel* label, const QString& text, int width) {
  const int fitting = FittingPixelSize(DesignFont(label), {text}, width);
  const QFont font = AtPixels(DesignFont(label), UsablePixels(fitting));
  label->setFont(font);
  if (fitting > 0) {
    label->setText(text);
    label->setToolTip(QString());
    label->setAccessibleName(QString());
    return;
  }
  label->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
  label->setToolTip(text);
  label->setAccessibleName(text);
}

void FitCellsTogether(const QList<TCellText>& cells, const QFont& font) {
  int pixels = DesignedPixels(font);
  for (const TCellText& cell : cells) {
    pixels = std::min(pixels, UsablePixels(FittingPixelSize(font, {cell.text}, cell.width)));
  }
  const QFont shared = AtPixels(font, pixels);
  for (const TCellText& cell : cells) {
    cell.item->setFont(shared);
    cell.item->setText(cell.text);
    cell.item->setToolTip(Fits(shared, cell.text, cell.width) ? QString() : cell.text);
  }
}
