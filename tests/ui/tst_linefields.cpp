// What a screen reader reads of the line fields: every field of the program, the input box's
// included, answers every question about its text at once, at every offset and for every kind of
// boundary, with a piece of the text where one is, and with the last word at the end; its text is
// one run of attributes.
#include <QAccessible>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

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
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;
  if (answer.start == -1 && answer.end == -1) return answer.text.isEmpty() ? QString() : "text";
  if (answer.start < 0 || answer.start >= answer.end || answer.end > length) return "offsets";
  if (answer.text != text.mid(answer.start, answer.end - answer.start)) return "text";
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
  void theEndOfATextIsItsLastWord();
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
                           QStringLiteral("…")};
  testing_support::Watchdog watchdog;
  for (QLineEdit* field : fields) {
    for (const QString& text : texts) {
      field->setText(text);
      const QAccessibleTextInterface& accessible = *TextOf(field);
      const int length = static_cast<int>(text.size());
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

void TestLineFields::theEndOfATextIsItsLastWord() {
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
      // Inside: the word, the spaces between words, the letter.
      {"du häls", Ask::At, 3, kWord, {"häls", 3, 7}},
      {"du häls", Ask::At, 0, kWord, {"du", 0, 2}},
      {"du häls", Ask::At, 2, kWord, {" ", 2, 3}},
      {"du häls", Ask::At, 4, QAccessible::CharBoundary, {"ä", 4, 5}},
      {"du häls", Ask::Before, 3, kWord, {" ", 2, 3}},
      {"du häls", Ask::Before, 2, kWord, {"du", 0, 2}},
      {"du häls", Ask::After, 0, kWord, {" ", 2, 3}},
      {"du häls", Ask::After, 2, kWord, {"häls", 3, 7}},
      {"du häls", Ask::After, 3, kWord, {"", -1, -1}},
      // Spaces that open the text, where Qt's own search loops.
      {"  mir", Ask::At, 0, kWord, {"  ", 0, 2}},
      {"  mir", Ask::At, 1, kWord, {"  ", 0, 2}},
      {"  mir", Ask::Before, 1, kWord, {"", -1, -1}},
      {"  mir", Ask::After, 1, kWord, {"mir", 2, 5}},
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

QTEST_MAIN(TestLineFields)
#include "tst_linefields.moc"
