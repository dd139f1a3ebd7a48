#include "a11y/linefield.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace {

// The text of a line field as a screen reader counts it. AT-SPI counts characters (code points)
// where Qt counts UTF-16 units: a letter beyond the Basic Multilingual Plane ("😀") is one
// character but two units. Every offset the interface takes or gives is in characters, and a
// request is checked against the count of characters before any of its offsets is used.
class TCharacters {
 public:
  explicit TCharacters(QString text) : text_(std::move(text)) {
    starts_.reserve(text_.size() + 1);
    for (qsizetype at = 0; at < text_.size(); ++at) {
      if (at > 0 && text_[at].isLowSurrogate() && text_[at - 1].isHighSurrogate()) continue;
      starts_.append(at);
    }
    starts_.append(text_.size());
  }

  const QString& text() const { return text_; }
  // A line field holds at most 32767 units (QLineEdit's longest text): the count fits an int.
  int count() const { return static_cast<int>(starts_.size() - 1); }
  // Whether `offset` is a place in the text: before a character, or the end.
  bool holds(qsizetype offset) const { return offset >= 0 && offset <= count(); }
  // The unit where the character `offset` starts; the length at the end. `offset` must be held.
  qsizetype units(int offset) const { return starts_[offset]; }
  // The character that holds the unit `units` (0 to the length).
  int characters(qsizetype units) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), units);
    return static_cast<int>(after - starts_.begin() - 1);
  }
  // The characters from `start` to before `end`, both held, `start` <= `end`.
  QString mid(int start, int end) const {
    return text_.mid(units(start), units(end) - units(start));
  }

 private:
  QString text_;
  QList<qsizetype> starts_;
};

// A piece of the text: its characters from `start` to before `end`; -1 for both when there is none.
struct TPiece {
  int start = -1;
  int end = -1;
};

bool IsApostrophe(QChar c) {
  return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// The characters where the pieces of `text` start, in order, 0 and the count included. Pieces
// as AT-SPI's boundaries starting a piece define them (WORD_START, SENTENCE_START): a word runs
// from its first letter to the next word's, the spaces and signs after it included ("du " |
// "häls"), as GTK's entries answer; a sentence from its start to the next one's. Qt's bridge asks
// the same for the boundaries at a piece's end, and the starts are what Orca asks for: it reads a
// move by word as the text between the caret's last place and the end of the word it reached.
// Luxembourgish elides with an apostrophe between two words ("d'Verb"): the word after it starts
// a piece of its own, as in GTK's entries, so that "d'" and "Verb" are read where Qt's word moves
// stop, never "'Verb".
QList<int> PieceStarts(const TCharacters& text, QAccessible::TextBoundaryType boundaryType) {
  const QString& units = text.text();
  const QTextBoundaryFinder::BoundaryType type =
      boundaryType == QAccessible::WordBoundary       ? QTextBoundaryFinder::Word
      : boundaryType == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                      : QTextBoundaryFinder::Grapheme;
  QTextBoundaryFinder finder(type, units);
  QList<int> starts{0};
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < units.size();
       at = finder.toNextBoundary()) {
    // A word finder also stops at a word's end and inside a run of spaces, where no word starts.
    if (type != QTextBoundaryFinder::Word ||
        (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
      starts.append(text.characters(at));
    }
  }
  if (type == QTextBoundaryFinder::Word) {
    for (qsizetype at = 2; at < units.size(); ++at) {
      if (IsApostrophe(units[at - 1]) && units[at - 2].isLetter() && units[at].isLetter()) {
        starts.append(text.characters(at));
      }
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  }
  if (text.count() > 0) starts.append(text.count());
  return starts;
}

// The piece at, before or after `offset` (-1: the end) of a one-line text, as Qt's text interface
// finds it: the piece that holds the character at the offset, the one that ends at or before it,
// the one that starts after it. Qt's own search (QAccessibleTextInterface) never returns where it
// runs off either end of the text: at the end, or in spaces or signs that open the text (Qt 6.4
// to 6.8). The end, where the characters stop, holds none but is the end of the last word or
// sentence, which is given for it, as Qt's text edits give it.
TPiece FindPiece(const TCharacters& text, int offset, QAccessible::TextBoundaryType boundaryType,
                 int direction) {
  const int length = text.count();
  if (offset == -1) offset = length;
  if (length == 0 || !text.holds(offset)) return {};
  switch (boundaryType) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary:
      break;
    default:
      // One line, one paragraph: the whole text, with nothing before or after it.
      return direction == 0 ? TPiece{0, length} : TPiece{};
  }
  const QList<int> bounds = PieceStarts(text, boundaryType);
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

// Qt's AT-SPI bridge hands a client the places its interfaces give, in Qt's device-independent
// pixels, where a client (a magnifier, a screen reader's mouse review) counts the screen's
// pixels: with a scale factor of 2 every place is reported at half the drawn one (Qt 6.4 to 6.8).
// A screen keeps its origin in both; the rest scales by the screen's pixel ratio.
QPoint ToScreenPixels(const QPoint& point, const QScreen* screen) {
  if (screen == nullptr) return point;
  const QPoint origin = screen->geometry().topLeft();
  return origin + (point - origin) * screen->devicePixelRatio();
}

QRect ToScreenPixels(const QRect& rect, const QScreen* screen) {
  if (rect.isNull() || screen == nullptr) return rect;
  const qreal ratio = screen->devicePixelRatio();
  return {ToScreenPixels(rect.topLeft(), screen),
          QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio))};
}

QPoint FromScreenPixels(const QPoint& point, const QScreen* screen) {
  if (screen == nullptr) return point;
  const QPoint origin = screen->geometry().topLeft();
  return origin + (point - origin) / screen->devicePixelRatio();
}

// Selects the characters `startOffset` to before `endOffset` of `field`, both inside `text` (its
// text), the caret at `endOffset`.
void SelectCharacters(QLineEdit* field, const TCharacters& text, int startOffset, int endOffset) {
  const qsizetype start = text.units(startOffset);
  field->setSelection(static_cast<int>(start), static_cast<int>(text.units(endOffset) - start));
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

QString TAccessibleLineField::text(QAccessible::Text t) const {
  if (t == QAccessible::Value && !field()->text().isEmpty()) return field()->text();
  return QAccessibleWidget::text(t);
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
  state.selectableText = true;
  return state;
}

QRect TAccessibleLineField::rect() const {
  return ToScreenPixels(QAccessibleWidget::rect(), field()->screen());
}

void* TAccessibleLineField::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    // A read-only field offers it too, and refuses every edit: without it, Qt's bridge edits a
    // copy of the text itself and pads it with blanks up to any offset a client names (2^31 of
    // them froze the program), before the field refuses the result. The bridge answers every edit
    // as done either way (Qt 6.4 to 6.8); the field's state says that it is read-only.
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void TAccessibleLineField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !field()->hasSelectedText()) return;
  const TCharacters text(field()->text());
  const qsizetype start = field()->selectionStart();
  *startOffset = text.characters(start);
  *endOffset = text.characters(start + field()->selectedText().size());
}

int TAccessibleLineField::selectionCount() const {
  return field()->hasSelectedText() ? 1 : 0;
}

void TAccessibleLineField::addSelection(int startOffset, int endOffset) {
  // A line field holds one selection at most.
  if (selectionCount() == 0) setSelection(0, startOffset, endOffset);
}

void TAccessibleLineField::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  field()->deselect();
}

void TAccessibleLineField::setSelection(int selectionIndex, int startOffset, int endOffset) {
  const TCharacters text(field()->text());
  if (selectionIndex != 0 || !text.holds(startOffset) || !text.holds(endOffset)) return;
  // From the start to the end, the caret at the end, whichever comes first in the text.
  SelectCharacters(field(), text, startOffset, endOffset);
}

int TAccessibleLineField::cursorPosition() const {
  return TCharacters(field()->text()).characters(field()->cursorPosition());
}

void TAccessibleLineField::setCursorPosition(int position) {
  const TCharacters text(field()->text());
  if (!text.holds(position)) return;
  field()->setCursorPosition(static_cast<int>(text.units(position)));
}

QString TAccessibleLineField::text(int startOffset, int endOffset) const {
  // The characters of the range that lie in the text; -1 for the end, as AT-SPI has it.
  const TCharacters text(field()->text());
  const auto inside = [&](int offset) {
    return offset == -1 ? text.count() : std::clamp(offset, 0, text.count());
  };
  const int start = inside(startOffset);
  const int end = inside(endOffset);
  if (start >= end) return QString();
  return text.mid(start, end);
}

QString TAccessibleLineField::pieceOfText(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int direction, int* startOffset, int* endOffset) const {
  const TCharacters text(field()->text());
  const TPiece piece = FindPiece(text, offset, boundaryType, direction);
  *startOffset = piece.start;
  *endOffset = piece.end;
  if (piece.start < 0) return QString();
  return text.mid(piece.start, piece.end);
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
  return TCharacters(field()->text()).count();
}

QRect TAccessibleLineField::characterRect(int offset) const {
  // Qt's bridge asks for every offset of a range a client names, up to its end however far
  // past the text: an offset past the units of the text is refused before any counting.
  if (offset < 0 || offset >= field()->text().size()) return QRect();
  const TCharacters text(field()->text());
  if (offset >= text.count()) return QRect();
  // The field tells where its caret stands; a character's place is found from there by the
  // widths of the characters between the two.
  const QFontMetrics metrics(field()->font());
  const QString& whole = text.text();
  const qsizetype start = text.units(offset);
  // Qt's caret rectangle is wider than the caret, with the caret in its middle.
  const QRectF caretRect = field()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
  const int x = qRound(caretRect.center().x()) + metrics.horizontalAdvance(whole.left(start)) -
                metrics.horizontalAdvance(whole.left(field()->cursorPosition()));
  QRect place(x, qRound(caretRect.top()), metrics.horizontalAdvance(text.mid(offset, offset + 1)),
              metrics.height());
  place.moveTo(field()->mapToGlobal(place.topLeft()));
  return ToScreenPixels(place, field()->screen());
}

int TAccessibleLineField::offsetAtPoint(const QPoint& point) const {
  const QPoint local = field()->mapFromGlobal(FromScreenPixels(point, field()->screen()));
  if (!field()->rect().contains(local)) return -1;
  return TCharacters(field()->text()).characters(field()->cursorPositionAt(local));
}

void TAccessibleLineField::scrollToSubstring(int startIndex, int endIndex) {
  const TCharacters text(field()->text());
  if (!text.holds(startIndex) || !text.holds(endIndex)) return;
  // The field scrolls to show its caret: the end first, then the start.
  field()->setCursorPosition(static_cast<int>(text.units(endIndex)));
  field()->setCursorPosition(static_cast<int>(text.units(startIndex)));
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

// The edits go through the field as typing does: its checks (a validator, the longest text) and
// its undo apply, and a screen reader hears what was inserted or removed. An edit of a read-only
// field, or one with a place outside the text, changes nothing.
void TAccessibleLineField::deleteText(int startOffset, int endOffset) {
  const TCharacters text(field()->text());
  if (endOffset == -1) endOffset = text.count();  // -1: to the end, as AT-SPI has it
  if (field()->isReadOnly() || !text.holds(startOffset) || !text.holds(endOffset) ||
      startOffset >= endOffset) {
    return;
  }
  SelectCharacters(field(), text, startOffset, endOffset);
  field()->del();
}

void TAccessibleLineField::insertText(int offset, const QString& text) {
  const TCharacters before(field()->text());
  if (field()->isReadOnly() || !before.holds(offset)) return;
  field()->setCursorPosition(static_cast<int>(before.units(offset)));
  field()->insert(text);
}

void TAccessibleLineField::replaceText(int startOffset, int endOffset, const QString& text) {
  const TCharacters before(field()->text());
  if (field()->isReadOnly() || !before.holds(startOffset) || !before.holds(endOffset) ||
      startOffset > endOffset) {
    return;
  }
  if (startOffset == endOffset) {
    field()->setCursorPosition(static_cast<int>(before.units(startOffset)));
  } else {
    SelectCharacters(field(), before, startOffset, endOffset);
  }
  field()->insert(text);
}
