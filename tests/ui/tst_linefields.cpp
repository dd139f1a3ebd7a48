// What a screen reader reads of the line fields: every field of the program, the input box's
// included, answers every question about its text at once, at every offset and for every kind of
// boundary, with a piece of the text where one is (words and sentences as AT-SPI's starts of
// pieces define them), and with the last word at the end; its text is one run of attributes.
// What any client's request does: selections, the caret, ranges and edits with any offsets stay
// inside the text, a read-only field offers and takes no edit, offsets count characters (code
// points), and places are in the screen's pixels at any scale factor.
#include <QAccessible>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/characters.h"
#include "support/program.h"
#include "support/program_test.h"
#include "support/watchdog.h"

namespace {

QAccessibleTextInterface* TextOf(QLineEdit* field) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
  if (accessible == nullptr || accessible->textInterface() == nullptr) qFatal("no text interface");
  return accessible->textInterface();
}

enum class Ask { Before, At, After };

struct Answer {
  QString text;
  int start = -2, end = -2;
  bool operator==(const Answer&) const = default;
};

Answer AskText(const QAccessibleTextInterface& text, Ask ask, int offset,
               QAccessible::TextBoundaryType boundary) {
  Answer answer;
  switch (ask) {
    case Ask::Before:
      answer.text = text.textBeforeOffset(offset, boundary, &answer.start, &answer.end);
      break;
    case Ask::At:
      answer.text = text.textAtOffset(offset, boundary, &answer.start, &answer.end);
      break;
    case Ask::After:
      answer.text = text.textAfterOffset(offset, boundary, &answer.start, &answer.end);
      break;
  }
  return answer;
}

// The characters of `text` from `start` to before `end`, counted as AT-SPI counts them (code
// points).
QString Characters(const QString& text, int start, int end) {
  return CharacterPiece(text.toUcs4(), start, end);
}

int CharacterCount(const QString& text) {
  return static_cast<int>(text.toUcs4().size());
}

// The characters before the unit `units` of `text`.
int CharactersBefore(const QString& text, qsizetype units) {
  return CharacterCount(text.left(units));
}

const char* AskName(Ask ask) {
  return ask == Ask::Before ? "before" : ask == Ask::At ? "at" : "after";
}

QString Describe(const Answer& answer) {
  return QStringLiteral("\"%1\" %2..%3").arg(answer.text).arg(answer.start).arg(answer.end);
}

const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// What every answer keeps to: a piece of the text that it names by its offsets, at, before or
// after `offset`, or nothing (-1, -1).
QString Broken(const Answer& answer, const QString& text, Ask ask, int offset,
               QAccessible::TextBoundaryType boundary) {
  const int length = CharacterCount(text);
  if (offset == -1) offset = length;
  if (answer.start == -1 && answer.end == -1) return answer.text.isEmpty() ? QString() : "text";
  if (answer.start < 0 || answer.start >= answer.end || answer.end > length) return "offsets";
  if (answer.text != Characters(text, answer.start, answer.end)) return "text";
  const bool oneLine = boundary != QAccessible::CharBoundary &&
                       boundary != QAccessible::WordBoundary &&
                       boundary != QAccessible::SentenceBoundary;
  if (oneLine) return ask == Ask::At && answer.start == 0 && answer.end == length ? "" : "line";
  switch (ask) {
    case Ask::Before:
      return answer.end <= offset ? "" : "not before";
    case Ask::At:
      if (offset == length) return answer.end == length ? "" : "not the last";
      return answer.start <= offset && offset < answer.end ? "" : "not at";
    case Ask::After:
      return answer.start > offset ? "" : "not after";
  }
  return "ask";
}

}  // namespace

class TestLineFields : public ProgramTest {
  Q_OBJECT

 private slots:
  void everyFieldAnswersAtEveryOffset();
  void piecesOfTheText();
  void requestsStayInsideTheText();
  void readOnlyFieldsRefuseEdits();
  void placesOnTheScreen();
};

void TestLineFields::everyFieldAnswersAtEveryOffset() {
  Program& p = program();
  QInputDialog inputBox(&p.main());
  inputBox.setTextValue(QStringLiteral("20"));
  std::vector<QLineEdit*> fields;
  for (QLineEdit* field : p.main().findChildren<QLineEdit*>()) fields.push_back(field);
  fields.push_back(inputBox.findChild<QLineEdit*>());

  const QString texts[] = {QString(),
                           QStringLiteral("20"),
                           QStringLiteral("du häls"),
                           QStringLiteral("  mir  bleiwen "),
                           QStringLiteral("Fro 2 / 20. Verb: spillen!"),
                           QStringLiteral("hien, hatt, et: éieren; ëmmer Ënn?"),
                           QStringLiteral("…"),
                           QStringLiteral("😀 du d'Verb")};
  testing_support::Watchdog watchdog;
  for (QLineEdit* field : fields) {
    for (const QString& text : texts) {
      field->setText(text);
      const QAccessibleTextInterface& accessible = *TextOf(field);
      const int length = CharacterCount(text);
      QCOMPARE(accessible.characterCount(), length);
      for (int offset = -1; offset <= length + 1; ++offset) {
        for (const QAccessible::TextBoundaryType boundary : kBoundaries) {
          for (const Ask ask : {Ask::Before, Ask::At, Ask::After}) {
            const std::string what = field->objectName().toStdString() + " \"" +
                                     text.toStdString() + "\" " + AskName(ask) + " offset " +
                                     std::to_string(offset) + " boundary " +
                                     std::to_string(boundary);
            const Answer answer =
                watchdog.Run(what, [&] { return AskText(accessible, ask, offset, boundary); });
            const QString broken = offset > length ? (answer == Answer{"", -1, -1} ? "" : "past")
                                                   : Broken(answer, text, ask, offset, boundary);
            QVERIFY2(broken.isEmpty(),
                     (QString::fromStdString(what) + ": " + Describe(answer) + " (" + broken + ")")
                         .toUtf8());
          }
        }
        // The text has one run of attributes, the whole of it: a reader that reads the text run by
        // run reads all of it.
        int start = -2, end = -2;
        accessible.attributes(offset, &start, &end);
        const bool inside = offset >= -1 && offset <= length;
        QCOMPARE(start, inside ? 0 : -1);
        QCOMPARE(end, inside ? length : -1);
      }
    }
  }
}

void TestLineFields::piecesOfTheText() {
  QLineEdit* answer = program().field("edAnswer");
  struct Case {
    const char* text;
    Ask ask;
    int offset;
    QAccessible::TextBoundaryType boundary;
    Answer want;
  };
  constexpr auto kWord = QAccessible::WordBoundary;
  const Case cases[] = {
      // At the end, past the last letter: the last word, the whole sentence, no letter.
      {"du häls", Ask::At, 7, kWord, {"häls", 3, 7}},
      {"du häls", Ask::At, -1, kWord, {"häls", 3, 7}},
      {"du häls", Ask::At, 7, QAccessible::SentenceBoundary, {"du häls", 0, 7}},
      {"du häls", Ask::At, 7, QAccessible::CharBoundary, {"", -1, -1}},
      {"du häls", Ask::Before, 7, QAccessible::CharBoundary, {"s", 6, 7}},
      {"20", Ask::At, 2, kWord, {"20", 0, 2}},
      // Inside: a word runs from its start to the next word's, the spaces after it included.
      {"du häls", Ask::At, 3, kWord, {"häls", 3, 7}},
      {"du häls", Ask::At, 0, kWord, {"du ", 0, 3}},
      {"du häls", Ask::At, 2, kWord, {"du ", 0, 3}},
      {"du häls", Ask::At, 4, QAccessible::CharBoundary, {"ä", 4, 5}},
      {"du häls", Ask::Before, 3, kWord, {"du ", 0, 3}},
      {"du häls", Ask::Before, 2, kWord, {"", -1, -1}},
      {"du häls", Ask::After, 0, kWord, {"häls", 3, 7}},
      {"du häls", Ask::After, 2, kWord, {"häls", 3, 7}},
      {"du häls", Ask::After, 3, kWord, {"", -1, -1}},
      // Signs go with the word before them, the comma and the space as one: ", " is no word.
      {"hien, hatt, et", Ask::At, 4, kWord, {"hien, ", 0, 6}},
      {"hien, hatt, et", Ask::At, 5, kWord, {"hien, ", 0, 6}},
      {"hien, hatt, et", Ask::After, 4, kWord, {"hatt, ", 6, 12}},
      {"hien, hatt, et", Ask::Before, 12, kWord, {"hatt, ", 6, 12}},
      // An apostrophe that elides ends a word: "d'" and "Verb", never "'Verb".
      {"d'Verb", Ask::At, 0, kWord, {"d'", 0, 2}},
      {"d'Verb", Ask::At, 1, kWord, {"d'", 0, 2}},
      {"d'Verb", Ask::At, 2, kWord, {"Verb", 2, 6}},
      {"d'Verb", Ask::At, 6, kWord, {"Verb", 2, 6}},
      {"mir hunn d'Verb", Ask::Before, 11, kWord, {"d'", 9, 11}},
      // A sentence runs to the next one's start.
      {"Jo. Nee.", Ask::At, 1, QAccessible::SentenceBoundary, {"Jo. ", 0, 4}},
      {"Jo. Nee.", Ask::After, 1, QAccessible::SentenceBoundary, {"Nee.", 4, 8}},
      // Spaces that open the text, where Qt's own search loops.
      {"  mir", Ask::At, 0, kWord, {"  ", 0, 2}},
      {"  mir", Ask::At, 1, kWord, {"  ", 0, 2}},
      {"  mir", Ask::Before, 1, kWord, {"", -1, -1}},
      {"  mir", Ask::After, 1, kWord, {"mir", 2, 5}},
      // Characters as AT-SPI counts them: a letter beyond 16 bits is one.
      {"😀 du", Ask::At, 0, QAccessible::CharBoundary, {"😀", 0, 1}},
      {"😀 du", Ask::After, 0, QAccessible::CharBoundary, {" ", 1, 2}},
      {"😀 du", Ask::At, 3, kWord, {"du", 2, 4}},
      {"😀 du", Ask::At, 4, kWord, {"du", 2, 4}},
      // Offsets far outside the text.
      {"du häls", Ask::At, INT_MIN, kWord, {"", -1, -1}},
      {"du häls", Ask::After, INT_MAX, kWord, {"", -1, -1}},
      {"du häls", Ask::Before, INT_MAX, QAccessible::CharBoundary, {"", -1, -1}},
      // A line field is one line.
      {"du häls", Ask::At, 4, QAccessible::LineBoundary, {"du häls", 0, 7}},
      {"du häls", Ask::After, 4, QAccessible::LineBoundary, {"", -1, -1}},
      {"", Ask::At, 0, kWord, {"", -1, -1}},
  };
  testing_support::Watchdog watchdog;
  for (const Case& c : cases) {
    answer->setText(QString::fromUtf8(c.text));
    const Answer got =
        watchdog.Run(c.text, [&] { return AskText(*TextOf(answer), c.ask, c.offset, c.boundary); });
    QVERIFY2(got == c.want,
             (QString::fromUtf8(c.text) + " " + AskName(c.ask) + " " + QString::number(c.offset) +
              ": " + Describe(got) + ", want " + Describe(c.want))
                 .toUtf8());
  }
}

namespace {

// A range of characters; {0, 0} for no selection.
struct Span {
  int start = 0, end = 0;
  bool operator==(const Span&) const = default;
};

}  // namespace

void TestLineFields::requestsStayInsideTheText() {
  QLineEdit* field = program().field("edAnswer");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
  QVERIFY(accessible != nullptr && accessible->textInterface() != nullptr);
  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  QVERIFY2(editable != nullptr, "the answer field offers no editable text");
  QAccessibleTextInterface& text = *accessible->textInterface();

  const auto select = [&](int index, int start, int end) {
    return [=, &text] {
      text.setSelection(index, start, end);
      return QString();
    };
  };
  const auto add = [&](int start, int end) {
    return [=, &text] {
      text.addSelection(start, end);
      return QString();
    };
  };
  const auto caret = [&](int position) {
    return [=, &text] {
      text.setCursorPosition(position);
      return QString();
    };
  };
  const auto range = [&](int start, int end) {
    return [=, &text] { return text.text(start, end); };
  };
  const auto remove = [&](int start, int end) {
    return [=] {
      editable->deleteText(start, end);
      return QString();
    };
  };
  const auto insert = [&](int at, const char* typed) {
    return [=] {
      editable->insertText(at, QString::fromUtf8(typed));
      return QString();
    };
  };
  const auto replace = [&](int start, int end, const char* typed) {
    return [=] {
      editable->replaceText(start, end, QString::fromUtf8(typed));
      return QString();
    };
  };
  const auto value = [&](const char* typed) {
    return [=] {
      accessible->setText(QAccessible::Value, QString::fromUtf8(typed));
      return QString();
    };
  };
  const auto count = [&] { return [&text] { return QString::number(text.characterCount()); }; };
  const auto caretAt = [&] { return [&text] { return QString::number(text.cursorPosition()); }; };
  const auto selected = [&] {
    return [&text] {
      int start = -2, end = -2;
      text.selection(0, &start, &end);
      return QStringLiteral("%1..%2").arg(start).arg(end);
    };
  };
  const auto backspace = [&](std::function<QString()> before) {
    return [=] {
      before();
      QTest::keyClick(field, Qt::Key_Backspace);
      return QString();
    };
  };

  enum class Field { Editable, ReadOnly };
  struct Case {
    const char* what;
    const char* text;  // the field's text before the request, the caret at its end
    Field field;       // read-only: made so after the client got the editable interface
    std::function<QString()> request;
    const char* answer;  // the answer wanted; nullptr: none checked
    const char* after;   // the field's text after it
    int caret;           // the caret after it, in characters
    Span selection;      // the selection after it, in characters
  };
  const auto E = Field::Editable, R = Field::ReadOnly;
  const Case cases[] = {
      // The selection, its end included, and the caret at its end.
      {"setSelection(0, 0, 2)", "du häls", E, select(0, 0, 2), nullptr, "du häls", 2, {0, 2}},
      {"setSelection(0, 5, 3)", "du häls", E, select(0, 5, 3), nullptr, "du häls", 3, {3, 5}},
      {"setSelection(0, 0, 7)", "du häls", E, select(0, 0, 7), nullptr, "du häls", 7, {0, 7}},
      {"addSelection(3, 7)", "du häls", E, add(3, 7), nullptr, "du häls", 7, {3, 7}},
      {"selection(0)",
       "du häls",
       E,
       [&] {
         field->setSelection(3, 4);
         return selected()();
       },
       "3..7",
       "du häls",
       7,
       {3, 7}},
      {"selection(0) of none", "du häls", E, selected(), "0..0", "du häls", 7, {}},
      // Refused: a second selection, or a place outside the text.
      {"setSelection(0, 2, INT_MIN)",
       "du häls",
       E,
       select(0, 2, INT_MIN),
       nullptr,
       "du häls",
       7,
       {}},
      {"setSelection(0, 2, INT_MIN), then Backspace",
       "du häls",
       E,
       backspace(select(0, 2, INT_MIN)),
       nullptr,
       "du häl",
       6,
       {}},
      {"setSelection(0, -3, 2)", "du häls", E, select(0, -3, 2), nullptr, "du häls", 7, {}},
      {"setSelection(0, 2, 8)", "du häls", E, select(0, 2, 8), nullptr, "du häls", 7, {}},
      {"setSelection(1, 0, 2)", "du häls", E, select(1, 0, 2), nullptr, "du häls", 7, {}},
      // The caret.
      {"setCursorPosition(3)", "du häls", E, caret(3), nullptr, "du häls", 3, {}},
      {"setCursorPosition(-1)", "du häls", E, caret(-1), nullptr, "du häls", 7, {}},
      {"setCursorPosition(INT_MAX)", "du häls", E, caret(INT_MAX), nullptr, "du häls", 7, {}},
      // Ranges: the part inside the text.
      {"text(0, 2)", "du häls", E, range(0, 2), "du", "du häls", 7, {}},
      {"text(3, 7)", "du häls", E, range(3, 7), "häls", "du häls", 7, {}},
      {"text(INT_MIN, 3)", "du häls", E, range(INT_MIN, 3), "du ", "du häls", 7, {}},
      {"text(3, INT_MAX)", "du häls", E, range(3, INT_MAX), "häls", "du häls", 7, {}},
      {"text(0, -1)", "du häls", E, range(0, -1), "du häls", "du häls", 7, {}},
      {"text(5, 2)", "du häls", E, range(5, 2), "", "du häls", 7, {}},
      // Deleting: the range named and no more, the caret where it was.
      {"deleteText(0, 3)", "du häls", E, remove(0, 3), nullptr, "häls", 0, {}},
      {"deleteText(4, 5)", "du häls", E, remove(4, 5), nullptr, "du hls", 4, {}},
      {"deleteText(3, -1)", "du häls", E, remove(3, -1), nullptr, "du ", 3, {}},
      {"deleteText(-3, -1)", "du häls", E, remove(-3, -1), nullptr, "du häls", 7, {}},
      {"deleteText(-7, -1)", "du häls", E, remove(-7, -1), nullptr, "du häls", 7, {}},
      {"deleteText(5, 3)", "du häls", E, remove(5, 3), nullptr, "du häls", 7, {}},
      {"deleteText(INT_MIN, INT_MAX)",
       "du häls",
       E,
       remove(INT_MIN, INT_MAX),
       nullptr,
       "du häls",
       7,
       {}},
      // Inserting: at a place in the text, the caret after what was inserted.
      {"insertText(3, \"X\")", "du häls", E, insert(3, "X"), nullptr, "du Xhäls", 4, {}},
      {"insertText(0, \"a \")", "du häls", E, insert(0, "a "), nullptr, "a du häls", 2, {}},
      {"insertText(7, \"!\")", "du häls", E, insert(7, "!"), nullptr, "du häls!", 8, {}},
      {"insertText(12, \"X\")", "du häls", E, insert(12, "X"), nullptr, "du häls", 7, {}},
      {"insertText(INT_MAX, \"x\")", "du häls", E, insert(INT_MAX, "x"), nullptr, "du häls", 7, {}},
      {"insertText(-1, \"x\")", "du häls", E, insert(-1, "x"), nullptr, "du häls", 7, {}},
      {"replaceText(0, 2, \"mir\")",
       "du häls",
       E,
       replace(0, 2, "mir"),
       nullptr,
       "mir häls",
       3,
       {}},
      {"replaceText(-1, 2, \"x\")", "du häls", E, replace(-1, 2, "x"), nullptr, "du häls", 7, {}},
      {"replaceText(0, INT_MAX, \"x\")",
       "du häls",
       E,
       replace(0, INT_MAX, "x"),
       nullptr,
       "du häls",
       7,
       {}},
      // A read-only field refuses every edit, even through an interface got before.
      {"deleteText(0, 3) read-only", "du häls", R, remove(0, 3), nullptr, "du häls", 7, {}},
      {"insertText(0, \"x\") read-only", "du häls", R, insert(0, "x"), nullptr, "du häls", 7, {}},
      {"replaceText(0, 7, \"x\") read-only",
       "du häls",
       R,
       replace(0, 7, "x"),
       nullptr,
       "du häls",
       7,
       {}},
      {"setText(Value) read-only", "du häls", R, value("x"), nullptr, "du häls", 7, {}},
      {"setText(Value)", "du häls", E, value("mir"), nullptr, "mir", 3, {}},
      {"setSelection(0, 0, 2) read-only",
       "du häls",
       R,
       select(0, 0, 2),
       nullptr,
       "du häls",
       2,
       {0, 2}},
      // Characters as AT-SPI counts them: a letter beyond 16 bits is one.
      {"characterCount()", "😀 du", E, count(), "4", "😀 du", 4, {}},
      {"cursorPosition() at the end", "😀 du", E, caretAt(), "4", "😀 du", 4, {}},
      {"text(0, 1)", "😀 du", E, range(0, 1), "😀", "😀 du", 4, {}},
      {"setSelection(0, 0, 1)", "😀 du", E, select(0, 0, 1), nullptr, "😀 du", 1, {0, 1}},
      {"selection(0) after the letter",
       "😀 du",
       E,
       [&] {
         field->setSelection(2, 3);
         return selected()();
       },
       "1..4",
       "😀 du",
       4,
       {1, 4}},
      {"setCursorPosition(2)", "😀 du", E, caret(2), nullptr, "😀 du", 2, {}},
      {"insertText(1, \"!\")", "😀 du", E, insert(1, "!"), nullptr, "😀! du", 2, {}},
      {"deleteText(0, 1)", "😀 du", E, remove(0, 1), nullptr, " du", 0, {}},
  };
  testing_support::Watchdog watchdog;
  for (const Case& c : cases) {
    field->setReadOnly(false);
    field->setText(QString::fromUtf8(c.text));
    field->setReadOnly(c.field == R);
    const QString answer = watchdog.Run(c.what, c.request);
    const QString what = QString::fromUtf8(c.what) + " on \"" + QString::fromUtf8(c.text) + "\"";
    if (c.answer != nullptr) {
      QVERIFY2(answer == QString::fromUtf8(c.answer),
               (what + ": answered \"" + answer + "\", want \"" + c.answer + "\"").toUtf8());
    }
    // What the field holds, read from the field; the interface must tell the same.
    const QString after = field->text();
    QVERIFY2(after == QString::fromUtf8(c.after),
             (what + ": the field holds \"" + after + "\", want \"" + c.after + "\"").toUtf8());
    const int caretNow = CharactersBefore(after, field->cursorPosition());
    QVERIFY2(caretNow == c.caret, (what + ": the caret at " + QString::number(caretNow) +
                                   ", want " + QString::number(c.caret))
                                      .toUtf8());
    QCOMPARE(text.cursorPosition(), caretNow);
    Span selection;
    if (field->hasSelectedText()) {
      selection = {CharactersBefore(after, field->selectionStart()),
                   CharactersBefore(after, field->selectionStart() + field->selectedText().size())};
    }
    QVERIFY2(selection == c.selection, (what + QStringLiteral(": %1..%2 selected, want %3..%4")
                                                   .arg(selection.start)
                                                   .arg(selection.end)
                                                   .arg(c.selection.start)
                                                   .arg(c.selection.end))
                                           .toUtf8());
    Span told;
    text.selection(0, &told.start, &told.end);
    QVERIFY2(told == selection,
             (what +
              QStringLiteral(": the interface tells %1..%2 selected").arg(told.start).arg(told.end))
                 .toUtf8());
    QCOMPARE(text.selectionCount(), field->hasSelectedText() ? 1 : 0);
    QCOMPARE(text.characterCount(), CharacterCount(after));
  }
  field->setReadOnly(false);
}

void TestLineFields::readOnlyFieldsRefuseEdits() {
  // A read-only field tells that it is, and every edit leaves it as it was, the largest offset
  // included; an editable one takes each edit. Every field has both interfaces: without the
  // editable one Qt's bridge would edit a copy of the text itself.
  struct Case {
    const char* field;
    bool readOnly;
  };
  const Case cases[] = {{"edAnswer", false},
                        {"edEval", true},
                        {"edVerb", true},
                        {"edQuestions", true},
                        {"edSuccess", true}};
  using Edit = std::function<void(QAccessibleInterface&)>;
  struct Request {
    const char* name;
    Edit edit;
    const char* edited;  // what the editable field then holds
  };
  const Request requests[] = {
      {"setText", [](QAccessibleInterface& a) { a.setText(QAccessible::Value, "x"); }, "x"},
      {"deleteText", [](QAccessibleInterface& a) { a.editableTextInterface()->deleteText(0, 3); },
       "häls"},
      {"insertText", [](QAccessibleInterface& a) { a.editableTextInterface()->insertText(7, "!"); },
       "du häls!"},
      {"insertText at the largest offset",
       [](QAccessibleInterface& a) { a.editableTextInterface()->insertText(INT_MAX, "!"); },
       "du häls"},
      {"replaceText",
       [](QAccessibleInterface& a) { a.editableTextInterface()->replaceText(0, 2, "hien"); },
       "hien häls"},
  };
  for (const Case& c : cases) {
    QLineEdit* field = program().field(c.field);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible != nullptr);
    const QAccessible::State state = accessible->state();
    QVERIFY2(state.readOnly == c.readOnly, c.field);
    QVERIFY2(state.editable == !c.readOnly, c.field);
    QVERIFY2(accessible->textInterface() != nullptr, c.field);
    QVERIFY2(accessible->editableTextInterface() != nullptr, c.field);
    for (const Request& request : requests) {
      field->setText(QStringLiteral("du häls"));
      request.edit(*accessible);
      const QString want = c.readOnly ? QStringLiteral("du häls") : QString(request.edited);
      QVERIFY2(field->text() == want,
               qPrintable(QStringLiteral("%1, %2: %3").arg(c.field, request.name, field->text())));
    }
    field->clear();
  }
}

void TestLineFields::placesOnTheScreen() {
  // Places in the screen's pixels, as AT-SPI counts them: the ones Qt gives, times the scale
  // factor (this test runs at 1 and at 2). A character's left edge is where the caret stands
  // before it, wherever the caret is now; a point on a character is its offset.
  QLineEdit* field = program().field("edAnswer");
  field->setText(QStringLiteral("du häls"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
  const QAccessibleTextInterface& text = *accessible->textInterface();
  const qreal ratio = field->devicePixelRatioF();
  const auto screen = [&](QPoint logical) { return logical * ratio; };

  QCOMPARE(accessible->rect(),
           QRect(screen(field->mapToGlobal(QPoint(0, 0))), field->size() * ratio));
  QList<int> caretX;
  for (int offset = 0; offset <= 7; ++offset) {
    field->setCursorPosition(offset);
    // Qt's caret rectangle is wider than the caret, with the caret in its middle.
    const QRectF caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const QPoint at(qRound(caret.center().x()), qRound(caret.top()));
    caretX.append(screen(field->mapToGlobal(at)).x());
  }
  for (const int caretAt : {0, 7}) {
    field->setCursorPosition(caretAt);
    for (int offset = 0; offset < 7; ++offset) {
      const QRect place = text.characterRect(offset);
      const QString what = QStringLiteral("character %1, the caret at %2: %3,%4 %5x%6")
                               .arg(offset)
                               .arg(caretAt)
                               .arg(place.x())
                               .arg(place.y())
                               .arg(place.width())
                               .arg(place.height());
      QVERIFY2(qAbs(place.left() - caretX[offset]) <= 1, (what + " (left)").toUtf8());
      QVERIFY2(qAbs(place.left() + place.width() - caretX[offset + 1]) <= 1,
               (what + " (width)").toUtf8());
      QVERIFY2(accessible->rect().contains(place.center()), (what + " (in the field)").toUtf8());
      const QPoint onIt(place.left() + place.width() / 4, place.center().y());
      QVERIFY2(
          text.offsetAtPoint(onIt) == offset,
          (what + ": offsetAtPoint gives " + QString::number(text.offsetAtPoint(onIt))).toUtf8());
    }
  }
  for (const int offset : {-1, 7, INT_MAX, INT_MIN}) {
    QVERIFY2(text.characterRect(offset).isNull(), QByteArray::number(offset));
  }
  QCOMPARE(text.offsetAtPoint(accessible->rect().bottomRight() + QPoint(5, 5)), -1);
}

QTEST_MAIN(TestLineFields)
#include "tst_linefields.moc"
