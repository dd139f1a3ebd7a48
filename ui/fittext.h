// Texts shown whole in components of fixed size: a text too wide for its place at the design's
// font is shown at the largest smaller pixel size at which it fits; one that does not fit even at
// the smallest readable size is shown from its start, the whole text in its tool tip.
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QTableWidgetItem;
class QWidget;

// The smallest pixel size a text is reduced to.
inline constexpr int kSmallestPixelSize = 9;

// Gives `widget` the font of the design, which SetFittedText starts from.
void SetDesignFont(QWidget* widget, const QFont& font);

// Sets `text` into `field` at its design font or that font's fitting reduction, shown from its
// first letter.
void SetFittedText(QLineEdit* field, const QString& text);

// Sets `text` into the single-line `label` at its design font or that font's fitting reduction
// within `width`.
void SetFittedText(QLabel* label, const QString& text, int width);

// Sets `text` into a grid cell `width` pixels wide at `font` or its fitting reduction.
void SetFittedText(QTableWidgetItem* item, const QString& text, const QFont& font, int width);
