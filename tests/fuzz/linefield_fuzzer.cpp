// The accessible interface of a line field (ui/a11y/linefield.h), called as any accessibility
// client may call it: any request, with any offsets, on any text. An input is a field's text and a
// run of requests; after each one the invariants hold: every answer lies inside the text, a piece's
// text is the text of its range, the caret stays inside the text, a read-only field never
// changes, and an edit changes an editable field only inside the range it names.
//
// The input: one byte of settings (read-only, -, shown), the text in UTF-8 up to a NUL,
// then requests of 10 bytes each (the request, two offsets of 1 + 4 bytes), an insertion's text
// after it (a byte for its length, then the bytes).
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "a11y/linefield.h"
#include "fuzz_support.h"
#include "support/characters.h"

namespace {

constexpr int kMaxRequests = 64;

// The field's text as AT-SPI counts it: characters (code points).
QList<uint> Characters(const QString& text) {
  return text.toUcs4();
}

struct TField {
  std::unique_ptr<QApplication> app;
  std::unique_ptr<QLineEdit> field;
  std::unique_ptr<TAccessibleLineField> accessible;
};

TField& Field() {
  static TField f = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_linefield";
    static char* argv[] = {name, nullptr};
    TField made;
    made.app = std::make_unique<QApplication>(argc, argv);
    made.field = std::make_unique<QLineEdit>();
    made.field->resize(320, 31);
    made.accessible = std::make_unique<TAccessibleLineField>(made.field.get());
    return made;
  }();
  return f;
}

// An offset from the input: mostly near the text (-2 to the count + 2), sometimes any int.
int TakeOffset(TInputNumbers& numbers, int count) {
  const std::uint8_t kind = numbers.Take<std::uint8_t>();
  const auto raw = static_cast<std::int32_t>(numbers.Take<std::uint32_t>());
  switch (kind % 8) {
    case 0:
      return raw;
    case 1:
      return kind & 0x80 ? INT_MAX : INT_MIN;
    default: {
      const std::int64_t span = static_cast<std::int64_t>(count) + 5;
      return static_cast<int>(((static_cast<std::int64_t>(raw) % span) + span) % span - 2);
    }
  }
}

QAccessible::TextBoundaryType Boundary(int pick) {
  const QAccessible::TextBoundaryType all[] = {
      QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
      QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
  return all[static_cast<unsigned>(pick) % std::size(all)];
}

// A piece answered for `offset`: none (-1, -1 and no text), or a range inside the text with its
// text, at, before or after the offset.
void CheckPiece(const TAccessibleLineField& accessible, const QList<uint>& text, int offset,
                int direction, const QString& answer, int start, int end) {
  const int count = static_cast<int>(text.size());
  if (start == -1 && end == -1) {
    FUZZ_CHECK(answer.isEmpty());
    return;
  }
  FUZZ_CHECK(0 <= start && start < end && end <= count);
  FUZZ_CHECK(answer == CharacterPiece(text, start, end));
  FUZZ_CHECK(accessible.text(start, end) == answer);
  FUZZ_CHECK(offset >= -1 && offset <= count);
  const int at = offset == -1 ? count : offset;
  if (direction < 0) FUZZ_CHECK(end <= at);
  if (direction > 0) FUZZ_CHECK(start > at);
  if (direction == 0) FUZZ_CHECK(at == count ? end == count : start <= at && at < end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TField& f = Field();
  QLineEdit& field = *f.field;
  TAccessibleLineField& accessible = *f.accessible;

  std::string_view bytes = AsText(data, size);
  TInputNumbers numbers(bytes);
  const auto settings = numbers.Take<std::uint8_t>();
  const std::size_t cut = bytes.find('\0');
  const std::string_view typed = bytes.substr(0, cut);
  bytes.remove_prefix(cut == std::string_view::npos ? bytes.size() : cut + 1);

  const bool readOnly = settings & 1;
  field.setReadOnly(false);
  field.setText(QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())));
  field.setReadOnly(readOnly);
  field.setVisible(settings & 4);
  // Every field offers editing; a read-only one refuses each edit (checked below).
  FUZZ_CHECK(accessible.editableTextInterface() != nullptr);

  for (int request = 0; request < kMaxRequests && !bytes.empty(); ++request) {
    const QString before = field.text();
    const QList<uint> text = Characters(before);
    const int count = static_cast<int>(text.size());
    const auto op = numbers.Take<std::uint8_t>();
    const int a = TakeOffset(numbers, count);
    const int b = TakeOffset(numbers, count);
    // What a request may change: nothing (a question, a selection, a refused edit), the
    // characters from `from` to `to` of the text before it (an edit), or all (setText).
    enum class Change { Nothing, Range, All } change = Change::Nothing;
    int from = 0, to = 0;
    const auto range = [&](int start, int end) {
      change = Change::Range;
      from = start;
      to = end;
    };
    const auto inside = [&](int offset) { return offset >= 0 && offset <= count; };

    switch (op % 16) {
      case 0:
      case 1:
      case 2: {
        int start = -2, end = -2;
        const int direction = op % 16 - 1;
        const QString answer =
            direction < 0   ? accessible.textBeforeOffset(a, Boundary(b), &start, &end)
            : direction > 0 ? accessible.textAfterOffset(a, Boundary(b), &start, &end)
                            : accessible.textAtOffset(a, Boundary(b), &start, &end);
        CheckPiece(accessible, text, a, direction, answer, start, end);
        break;
      }
      case 3: {
        const QString answer = accessible.text(a, b);
        const auto clamp = [&](int offset) {
          return offset == -1 ? count : std::clamp(offset, 0, count);
        };
        const int start = clamp(a), end = clamp(b);
        FUZZ_CHECK(answer == (start < end ? CharacterPiece(text, start, end) : QString()));
        break;
      }
      case 4:
        accessible.setSelection(numbers.Take<std::uint8_t>() % 2, a, b);
        break;
      case 5:
        accessible.addSelection(a, b);
        break;
      case 6:
        accessible.removeSelection(a & 1);
        break;
      case 7:
        accessible.setCursorPosition(a);
        break;
      case 8: {
        const QRect place = accessible.characterRect(a);
        if (a < 0 || a >= count) FUZZ_CHECK(place.isNull());
        break;
      }
      case 9: {
        const int offset = accessible.offsetAtPoint(QPoint(a, b));
        FUZZ_CHECK(offset >= -1 && offset <= count);
        break;
      }
      case 10:
        accessible.scrollToSubstring(a, b);
        break;
      case 11: {
        int start = -2, end = -2;
        accessible.attributes(a, &start, &end);
        FUZZ_CHECK((start == -1 && end == -1) || (start == 0 && end == count));
        break;
      }
      case 12: {
        accessible.deleteText(a, b);
        const int end = b == -1 ? count : b;
        if (!readOnly && inside(a) && inside(end) && a < end) range(a, end);
        break;
      }
      case 13:
      case 14:
      case 15: {
        const auto length = numbers.Take<std::uint8_t>() % 16;
        const std::string_view piece = bytes.substr(0, length);
        bytes.remove_prefix(piece.size());
        const QString inserted =
            QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
        if (op % 16 == 13) {
          accessible.insertText(a, inserted);
          if (!readOnly && inside(a)) range(a, a);
        } else if (op % 16 == 14) {
          accessible.replaceText(a, b, inserted);
          if (!readOnly && inside(a) && inside(b) && a <= b) range(a, b);
        } else {
          accessible.setText(QAccessible::Value, inserted);
          if (!readOnly) change = Change::All;
        }
        break;
      }
    }

    // The field's state, read from the field, and what the interface tells of it.
    const QString after = field.text();
    const QList<uint> now = Characters(after);
    const int nowCount = static_cast<int>(now.size());
    FUZZ_CHECK(accessible.characterCount() == nowCount);
    FUZZ_CHECK(field.cursorPosition() >= 0 && field.cursorPosition() <= after.size());
    const int caret = accessible.cursorPosition();
    FUZZ_CHECK(caret >= 0 && caret <= nowCount);
    int start = -2, end = -2;
    accessible.selection(0, &start, &end);
    FUZZ_CHECK(0 <= start && start <= end && end <= nowCount);
    FUZZ_CHECK(accessible.selectionCount() == (field.hasSelectedText() ? 1 : 0));
    FUZZ_CHECK(field.isReadOnly() == readOnly);
    if (readOnly || change == Change::Nothing) FUZZ_CHECK(after == before);
    if (change == Change::Range) {
      // Unchanged before `from` and after `to`.
      FUZZ_CHECK(nowCount >= from + (count - to));
      FUZZ_CHECK(CharacterPiece(now, 0, from) == CharacterPiece(text, 0, from));
      FUZZ_CHECK(CharacterPiece(now, nowCount - (count - to), nowCount) ==
                 CharacterPiece(text, to, count));
    }
  }
  return 0;
}
