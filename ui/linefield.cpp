#include "linefield.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <algorithm>

namespace {

// A piece of the text: its letters from `start` to before `end`; -1 for both when there is none.
struct TPiece {
  int start = -1;
  int end = -1;
};

// The offsets where one piece of `text` ends and the next starts, in order, 0 and the length
// included: every letter (grapheme), or the starts and ends of words (the runs of spaces and
// signs between them are pieces too), or of sentences.
QList<int> PieceBounds(const QString& text, QAccessible::TextBoundaryType boundaryType) {
  const QTextBoundaryFinder::BoundaryType type =
      boundaryType == QAccessible::WordBoundary       ? QTextBoundaryFinder::Word
      : boundaryType == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                      : QTextBoundaryFinder::Grapheme;
  QTextBoundaryFinder finder(type, text);
  QList<int> bounds{0};
  // A word finder also stops inside a run of spaces, where no piece starts or ends.
  const auto itemBound = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
       at = finder.toNextBoundary()) {
    if (finder.boundaryReasons() & itemBound) bounds.append(static_cast<int>(at));
  }
  if (!text.isEmpty()) bounds.append(static_cast<int>(text.size()));
  return bounds;
}

// The piece at, before or after `offset` (-1: the end) of a one-line text, as Qt's text interface
// finds it: the piece that holds the letter at the offset, the one that ends at or before it, the
// one that starts after it. Qt's own search (QAccessibleTextInterface) never returns where it runs
// off either end of the text: at the end, or in spaces or signs that open the text (Qt 6.4 to
// 6.8). The end, where the letters stop, holds no letter but is the end of the last word or
// sentence, which is given for it, as Qt's text edits give it.
TPiece FindPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundaryType,
                 int direction) {
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;
  if (length == 0 || offset < 0 || offset > length) return {};
  switch (boundaryType) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary:
      break;
    default:
      // One line, one paragraph: the whole text, with nothing before or after it.
      return direction == 0 ? TPiece{0, length} : TPiece{};
  }
  const QList<int> bounds = PieceBounds(text, boundaryType);
  if (direction > 0) {
    if (offset >= length) return {};
    const auto next = std::upper_bound(bounds.begin(), bounds.end(), offset);
    if (next + 1 >= bounds.end()) return {};
    return {*next, *(next + 1)};
  }
  if (direction == 0 && offset == length) {
    if (boundaryType == QAccessible::CharBoundary) return {};
    offset = length - 1;
  }
  // The last bound at or before the offset.
  const auto at = std::upper_bound(bounds.begin(), bounds.end(), offset) - 1;
  if (direction == 0) return {*at, *(at + 1)};
  if (at == bounds.begin()) return {};
  return {*(at - 1), *at};
}

}  // namespace

TAccessibleLineField::TAccessibleLineField(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {
  addControllingSignal(QStringLiteral("textChanged(const QString&)"));
  addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* TAccessibleLineField::field() const {
  return static_cast<QLineEdit*>(widget());
}

QString TAccessibleLineField::readableText() const {
  return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
}

QString TAccessibleLineField::text(QAccessible::Text t) const {
  QString text;
  if (t == QAccessible::Value) {
    if (field()->echoMode() == QLineEdit::Normal) {
      text = field()->text();
    } else if (field()->echoMode() != QLineEdit::NoEcho) {
      text = QString(field()->text().size(), QLatin1Char('*'));
    }
  }
  if (text.isEmpty()) text = QAccessibleWidget::text(t);
  if (text.isEmpty() && t == QAccessible::Description) text = field()->placeholderText();
  return text;
}

void TAccessibleLineField::setText(QAccessible::Text t, const QString& text) {
  if (t != QAccessible::Value) {
    QAccessibleWidget::setText(t, text);
    return;
  }
  if (field()->isReadOnly()) return;
  field()->setText(text);
}

QAccessible::State TAccessibleLineField::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !field()->isReadOnly();
  state.readOnly = field()->isReadOnly();
  state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
  state.selectableText = true;
  return state;
}

void* TAccessibleLineField::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void TAccessibleLineField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !field()->hasSelectedText()) return;
  *startOffset = field()->selectionStart();
  *endOffset = *startOffset + static_cast<int>(field()->selectedText().size());
}

int TAccessibleLineField::selectionCount() const {
  return field()->hasSelectedText() ? 1 : 0;
}

void TAccessibleLineField::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TAccessibleLineField::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  field()->deselect();
}

void TAccessibleLineField::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  field()->setSelection(startOffset, endOffset - startOffset);
}

int TAccessibleLineField::cursorPosition() const {
  return field()->cursorPosition();
}

void TAccessibleLineField::setCursorPosition(int position) {
  field()->setCursorPosition(position);
}

QString TAccessibleLineField::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset) return QString();
  return readableText().mid(startOffset, endOffset - startOffset);
}

QString TAccessibleLineField::pieceOfText(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int direction, int* startOffset, int* endOffset) const {
  const QString text = readableText();
  const TPiece piece = FindPiece(text, offset, boundaryType, direction);
  *startOffset = piece.start;
  *endOffset = piece.end;
  if (piece.start < 0) return QString();
  return text.mid(piece.start, piece.end - piece.start);
}

QString TAccessibleLineField::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
  return pieceOfText(offset, boundaryType, -1, startOffset, endOffset);
}

QString TAccessibleLineField::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
  return pieceOfText(offset, boundaryType, 1, startOffset, endOffset);
}

QString TAccessibleLineField::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
  return pieceOfText(offset, boundaryType, 0, startOffset, endOffset);
}

int TAccessibleLineField::characterCount() const {
  return static_cast<int>(field()->text().size());
}

QRect TAccessibleLineField::characterRect(int offset) const {
  const QString letter = text(offset, offset + 1);
  if (letter.isEmpty()) return QRect();
  // The field tells where its caret stands; a letter's place is found from there by the widths
  // of the letters between the two.
  const QFontMetrics metrics(field()->font());
  const QString whole = field()->text();
  const int caret = field()->cursorPosition();
  const QRect caretRect = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int x = caretRect.x() + metrics.horizontalAdvance(whole.left(offset)) -
                metrics.horizontalAdvance(whole.left(caret));
  QRect place(x, caretRect.y(), metrics.horizontalAdvance(letter), metrics.height());
  place.moveTo(field()->mapToGlobal(place.topLeft()));
  return place;
}

int TAccessibleLineField::offsetAtPoint(const QPoint& point) const {
  const QPoint local = field()->mapFromGlobal(point);
  if (!field()->rect().contains(local)) return -1;
  return field()->cursorPositionAt(local);
}

void TAccessibleLineField::scrollToSubstring(int startIndex, int endIndex) {
  // The field scrolls to show its caret: the end first, then the start.
  field()->setCursorPosition(endIndex);
  field()->setCursorPosition(startIndex);
}

QString TAccessibleLineField::attributes(int offset, int* startOffset, int* endOffset) const {
  // A line field has one look throughout: the run of its (lack of) attributes is the whole text.
  // Qt's own interface gives an empty run at each offset (Qt 6.4 to 6.8), and a screen reader
  // that splits a text by its runs (Orca, to choose a voice for each language) then loses the
  // last letter.
  const int length = characterCount();
  if (offset == -1) offset = length;
  if (offset < 0 || offset > length) {
    *startOffset = *endOffset = -1;
  } else {
    *startOffset = 0;
    *endOffset = length;
  }
  return QString();
}

void TAccessibleLineField::deleteText(int startOffset, int endOffset) {
  if (field()->isReadOnly() || startOffset > endOffset) return;
  field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
}

void TAccessibleLineField::insertText(int offset, const QString& text) {
  if (field()->isReadOnly()) return;
  field()->setText(field()->text().insert(offset, text));
  field()->setCursorPosition(offset + static_cast<int>(text.size()));
}

void TAccessibleLineField::replaceText(int startOffset, int endOffset, const QString& text) {
  if (field()->isReadOnly() || startOffset > endOffset) return;
  field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}
