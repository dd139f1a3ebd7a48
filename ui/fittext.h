// Texts shown whole in components of fixed size. A text too wide for its place at the design's
// font is shown at the largest smaller pixel size at which it fits; components that belong
// together (a column of labels, the forms of the grid) share one size, and a field whose texts
// come from the verb list keeps one size for the whole run. A text that does not fit even at the
// smallest readable size is shown from its start, the whole text in its tool tip.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QTableWidgetItem;
class QWidget;

// The smallest pixel size a text is reduced to.
inline constexpr int kSmallestPixelSize = 9;

// Gives `widget` the font of the design, which the fitting starts from.
void SetDesignFont(QWidget* widget, const QFont& font);

// The largest pixel size from `font`'s own (or from `largest`, when it is smaller) down to
// kSmallestPixelSize at which every one of `texts` is at most `width` pixels wide; 0 when one is
// wider even at the smallest size.
int FittingPixelSize(const QFont& font, const QStringList& texts, int width, int largest = 0);

// The width inside `field` that its text can take without scrolling: the contents less the
// field's margin on either side and the one pixel of the cursor.
int TextRoomWidth(const QLineEdit* field);

// The pixel size at which `field` shows every one of `texts` whole, or the smallest one.
int FieldPixelSize(const QLineEdit* field, const QStringList& texts);

// Sets `text` into `field` at its design font set to `pixels`, shown from its first letter; the
// tool tip holds the whole text when it is wider than the field.
void SetTextAtSize(QLineEdit* field, const QString& text, int pixels);

// Sets `text` into `field` at the size that fits it alone.
void SetFittedText(QLineEdit* field, const QString& text);

// A label and the width it may take.
struct TLabelRoom {
  QLabel* label;
  int width;
};

// Sets each label's own text at one size for all: the largest at which every one fits its width.
void FitLabelsTogether(const QList<TLabelRoom>& labels);

// Sets `text` into the single-line `label` at its design font or that font's fitting reduction
// within `width`. A text too wide even then is cut with an ellipsis; the tool tip and the
// accessible name then hold the whole of it.
void SetFittedText(QLabel* label, const QString& text, int width);

// A grid cell, its text and the width it may take.
struct TCellText {
  QTableWidgetItem* item;
  QString text;
  int width;
};

// Sets the cells' texts at `font` or one reduction for all, the largest at which every one fits.
// A text too wide even at the smallest size gets its whole text as tool tip (the grid cuts it
// with an ellipsis).
void FitCellsTogether(const QList<TCellText>& cells, const QFont& font);
