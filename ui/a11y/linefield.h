// The accessible interface of a line field (QLineEdit): its text, caret and selection as a screen
// reader reads and moves them.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

class QLineEdit;

// Qt's own interface of a line field never answers a screen reader that asks for the word or the
// sentence at the end of the text, or in the spaces that open it (Qt 6.4 to 6.8): the boundary
// search of QAccessibleTextInterface runs off the text and loops, and the program freezes. This
// one finds the pieces of the text itself, words and sentences as AT-SPI's boundaries at a
// piece's start define them, and at the end gives the last word or sentence, as Qt's text edits
// do. Its offsets are characters (code points), as AT-SPI counts them. Qt's bridge hands it a
// client's offsets unchecked: a request with a place outside the text is answered within the
// text (a range is cut to it) or refused, and changes nothing.
class TAccessibleLineField final : public QAccessibleWidget,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface {
 public:
  explicit TAccessibleLineField(QLineEdit* field);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;
  // The field's place in the screen's pixels, as AT-SPI counts them (see characterRect).
  QRect rect() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface: offered and done only while the field is not read-only.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QLineEdit* field() const;
  // The letter, word or sentence at (direction 0), before (-1) or after (1) `offset`.
  QString pieceOfText(int offset, QAccessible::TextBoundaryType boundaryType, int direction,
                      int* startOffset, int* endOffset) const;
};
