// The help window, its text, and the About notice.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "about.h"
#include "help.h"
#include "support/program.h"
#include "support/program_test.h"
#include "support/test_classes.h"
#include "support/verbline.h"

namespace {

// Headings are underlined letter for letter, not byte for byte.
qsizetype Letters(const QString& text) {
  // Counted in code points, so "ü" is one letter here though it takes two bytes in UTF-8, and a
  // character outside the 16-bit range counts once where `QString::size()` would give two.
  return text.toUcs4().size();
}

// An empty line must be refused first: its count of `c` and its size are both 0, so every empty
// line would otherwise pass for an underline.
bool Only(const QString& line, QChar c) {
  return !line.isEmpty() && line.count(c) == line.size();
}

// A block is a paragraph of the document, not a row on the screen: a long line that the field
// wraps stays one entry, so the result can be compared one to one with `HelpLines`.
QStringList BlocksOf(const QPlainTextEdit* memo) {
  QStringList lines;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    lines.append(block.text());
  }
  return lines;
}

// A failed QVERIFY leaves only this helper: the test that called it is marked as failed but runs
// on.
void CheckNoBorderIcons(const QWidget* window) {
  const Qt::WindowFlags flags = window->windowFlags();
  QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
  for (Qt::WindowType icon : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                              Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
    QVERIFY(!flags.testFlag(icon));
  }
}

}  // namespace

// The help text and the About text, and the help window and the About notice built alone, given
// their count and text directly rather than by a main window.
class TestHelp : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls the private slots in the order of their declaration. Each makes its own text or
  // window, so none relies on what an earlier one left.
  void helpTextHas84Lines();
  void framesMatchTheirTitles();
  void menuHeadingsAreUnderlined();
  void commandHeadingsAreUnderlined();
  void blocksAreSeparatedByOneEmptyLine();
  void helpTextKeepsTheGivenSentences();
  void helpWindowLayout();
  void helpWindowShowsEveryLine();
  void helpCloseHidesAndShowsAgain();

  void aboutText();
  void aboutNoticeLayout();
  void aboutTextMakesOneEmptyLine();
  void aboutCrossHides();
};

// The help text in the program, which counts the verbs it read.
class TestHelpInTheProgram : public ProgramTest {
  Q_OBJECT

 private slots:
  void helpTextCountsTheVerbsOfTheList();
};

// The total is also the base of the positions worked out in `helpTextKeepsTheGivenSentences`: a
// line added to the text or taken out changes both tests.
void TestHelp::helpTextHas84Lines() {
  QCOMPARE(HelpLines(610).size(), 84);
}

// The opening paragraph and the conjugation display's paragraph give the number of verbs that the
// program read, whatever the list.
void TestHelpInTheProgram::helpTextCountsTheVerbsOfTheList() {
  const QString opening = QStringLiteral("d'Verbe ginn aus enger Lëscht mat %1 erausgesicht.");
  const QString display = QStringLiteral("Fir %1 aus senger Lëscht ass d'Resultat richteg");
  struct Case {
    // Two wordings for each count, because the number stands in two different phrases: `withVerbs`
    // goes into `opening`, `theVerbs` into `display`.
    std::size_t count;
    const char* withVerbs;
    const char* theVerbs;
  };
  // One verb is written out in words, and differently in each phrase ("engem Verb", "dat eent
  // Verb"). The other counts, 0 among them, are given in figures with the plural.
  for (const Case& c :
       {Case{610, "610 Verben", "déi 610 Verben"}, Case{37, "37 Verben", "déi 37 Verben"},
        Case{1, "engem Verb", "dat eent Verb"}, Case{0, "0 Verben", "déi 0 Verben"}}) {
    const QString text = HelpLines(c.count).join('\n');
    QVERIFY2(text.contains(opening.arg(QString::fromUtf8(c.withVerbs))), c.withVerbs);
    QVERIFY2(text.contains(display.arg(QString::fromUtf8(c.theVerbs))), c.theVerbs);
    // A marker left in the text would mean that an argument was not filled in.
    QVERIFY(!text.contains(QStringLiteral("%1")) && !text.contains(QStringLiteral("%2")));
    // None of the four counts contains these digits, so finding them would mean a number fixed in
    // the text instead of the one passed in.
    QVERIFY(!text.contains(QStringLiteral("400")));
  }

  // The program's help window: the number is that of the verbs read from "verbes.txt".
  restart(std::map<QString, std::string>{
      {"verbes.txt",
       SmallVerbList() +
           testing_support::VerbLine("kachen", "", "", "", "R", "kochen", "cuisiner") + "\n" +
           "# a comment, no verb\n"}});
  // The window is looked at only after the menu item has opened it, with the list given to
  // `restart` already read.
  program().item("mHelpHelp")->trigger();
  const QStringList shown = BlocksOf(fHelp->findChild<QPlainTextEdit*>("Memo1"));
  // The verb added above brings the three of `SmallVerbList` to 4. The comment line must not be
  // counted, or the text would say 5.
  QCOMPARE(shown, HelpLines(4));
  QVERIFY(shown.first().contains(QStringLiteral("Lëscht mat 4 Verben")));
}

// Starts from each title and looks at the line above and the line below it, which must both be
// rules of the title's own length.
void TestHelp::framesMatchTheirTitles() {
  const QStringList lines = HelpLines(610);
  QStringList titles;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    // The blank after the first sign tells a title from its rules: "====" does not begin with "=
    // ".
    if (!line.startsWith("= ") || !line.endsWith(" =")) continue;
    // Checked before the neighbours are read, since `at()` must not be given an index outside the
    // list.
    QVERIFY2(i > 0 && i + 1 < lines.size(), qPrintable(line));
    for (const QString& rule : {lines.at(i - 1), lines.at(i + 1)}) {
      QVERIFY2(Only(rule, '='), qPrintable(line));
      QCOMPARE(Letters(rule), Letters(line));
    }
    titles.append(line);
  }
  // Without this comparison the test would pass on a text with no frames at all, as the checks in
  // the loop would never run. It fixes the order of the titles too.
  QCOMPARE(titles, (QStringList{"= De Programm-Menü =", "= Exercice maachen =",
                                "= D'Konjugatioun affichéieren ="}));
  // Counted by hand, so that the lengths do not rest on `Letters` alone: "= De Programm-Menü =" is
  // 2 + 3 + 13 + 2 = 20 letters, but 21 bytes in UTF-8.
  QCOMPARE(Letters(titles.at(0)), 20);
  QCOMPARE(Letters(titles.at(1)), 20);
  QCOMPARE(Letters(titles.at(2)), 31);
}

void TestHelp::menuHeadingsAreUnderlined() {
  const QStringList lines = HelpLines(610);
  QStringList headings;
  // Stops one line early, because each heading is judged by the line after it.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QString& line = lines.at(i);
    if (!line.startsWith("Menüspunkt ")) continue;
    QVERIFY2(Only(lines.at(i + 1), '='), qPrintable(line));
    QCOMPARE(Letters(lines.at(i + 1)), Letters(line));
    headings.append(line);
  }
  QCOMPARE(headings, (QStringList{"Menüspunkt \"Exercice\".", "Menüspunkt \"Astellungen\".",
                                  "Menüspunkt \"Hëllef\"."}));
}

// Works backwards from the underline to its heading: command headings share no opening word by
// which they could be found, as the menu headings can.
void TestHelp::commandHeadingsAreUnderlined() {
  const QStringList lines = HelpLines(610);
  QStringList headings;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (!Only(lines.at(i), '-')) continue;
    const QString& heading = lines.at(i - 1);
    QCOMPARE(Letters(lines.at(i)), Letters(heading));
    // One paragraph follows, then an empty line.
    QVERIFY2(i + 2 < lines.size(), qPrintable(heading));
    // With the underline at `i`, the paragraph is the single entry `i + 1`, however long, and `i +
    // 2` must already be the gap.
    QVERIFY2(!lines.at(i + 1).isEmpty(), qPrintable(heading));
    QVERIFY2(lines.at(i + 2).isEmpty(), qPrintable(heading));
    headings.append(heading);
  }
  QCOMPARE(headings,
           (QStringList{"Neien Exercice:", "Konjugatioun:", "Zoumaachen:", "Zuel vun de Froen:",
                        "Punkten op 100:", "Infinitiv verstoppen:", "-éieren Froen ewechloossen:",
                        "Pluriel Froen ewechloossen:", "Hëllef:", "Iwwer:"}));
}

void TestHelp::blocksAreSeparatedByOneEmptyLine() {
  const QStringList lines = HelpLines(610);
  QVERIFY(!lines.first().isEmpty());
  QVERIFY(!lines.last().isEmpty());
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // The message is the index, as the two lines at fault are empty and would show nothing.
    QVERIFY2(!(lines.at(i).isEmpty() && lines.at(i - 1).isEmpty()), qPrintable(QString::number(i)));
    // A line break inside an entry would make two lines of the window out of one.
    QVERIFY(!lines.at(i).contains('\n') && !lines.at(i).contains('\r'));
  }
  // Every heading, frame and paragraph outside a command stands after an empty line.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    const bool underline = Only(line, '=') || Only(line, '-');
    const bool framed = line.startsWith("= ");
    // Exempts what belongs directly under a rule: the paragraph of a command and the title within
    // a frame. So "Hëllef:" needs an empty line before it, while the paragraph below its dashes
    // does not.
    const bool afterUnderline = Only(lines.at(i - 1), '=') || Only(lines.at(i - 1), '-');
    if (line.isEmpty() || underline || framed || afterUnderline) continue;
    QVERIFY2(lines.at(i - 1).isEmpty(), qPrintable(line));
  }
}

void TestHelp::helpTextKeepsTheGivenSentences() {
  const QStringList lines = HelpLines(610);
  for (const char* sentence :
       {"De Programm verloossen.",
        "Keng Froe mat Verben, déi op -éieren ophalen, stellen (déi sinn alleguer "
        "reegelméisseg...).",
        "Keng Froe mat Konjugatioun am Pluriel stellen (de Pluriel ass bal ëmmer 100% "
        "reegelméisseg).",
        "Mat Ausnam vun der Zuel vun de Froe kënnen d'Astellungen och wärend dem Exercice "
        "geännert ginn.",
        "Dëse Programm-Hëllefstext uweisen.",
        "Hei e puer Detailer, wat de Programm mécht a wéi vill ee sech op dat verloosse kann, wat "
        "hien ausrechent:"}) {
    // `contains` on a list compares whole entries, so each sentence must make up a line by itself,
    // to the letter. The examples further down are searched in the joined text and may stand
    // anywhere in a line.
    QVERIFY2(lines.contains(QString::fromUtf8(sentence)), sentence);
  }

  // The opening paragraph, then the five numbered paragraphs that close the text.
  QVERIFY(lines.first().startsWith("\"Tarvelon\""));
  QVERIFY(lines.first().contains("610 Verben"));
  for (int n = 1; n <= 5; ++n) {
    // The paragraphs are every second line, with an empty one between them, counted back from the
    // end: n = 5 gives 83, the last index, and n = 1 gives 83 - 8 = 75.
    QVERIFY(lines.at(84 - 1 - 2 * (5 - n)).startsWith(QString("%1. ").arg(n)));
  }

  // The examples a learner can try for himself.
  const QString text = lines.join('\n');
  for (const char* example : {"\"du\"",
                              "\"de\"",
                              "\"mir\"",
                              "\"mer\"",
                              "\"pronom tonique\"",
                              "\"ët reent\"",
                              "\"dédoublement de la voyelle tonique\"",
                              "\"dessonorisation de la consonne finale\"",
                              "\"virhunn\"",
                              "\"sech ausdinn\"",
                              "\"du behäls\"",
                              "\"joen\"",
                              "\"du jos, hie jot\"",
                              "\"du jees, hie jeet\"",
                              "\"agestoen\"",
                              "\"ech gestoen an\"",
                              "\"ech gestinn an\"",
                              "\"sech fléiwen\"",
                              "\"ech fléiwe mech\"",
                              "\"ech fléiwe mir\""}) {
    QVERIFY2(text.contains(QString::fromUtf8(example)), example);
  }
}

void TestHelp::helpWindowLayout() {
  TfHelp help;
  QVERIFY(!help.isVisible());
  QCOMPARE(help.windowTitle(), QString("Tarvelon: Programm Hëllef"));
  // Asked for again after `show()`, which must not move the window.
  QCOMPARE(help.pos(), QPoint(249, 143));
  // Its text, with its font, is there once it is shown.
  help.show();
  QCOMPARE(help.pos(), QPoint(249, 143));
  QCOMPARE(help.size(), QSize(948, 545));
  // Equal limits keep the window from being resized.
  QCOMPARE(help.minimumSize(), help.maximumSize());
  CheckNoBorderIcons(&help);

  auto* memo = help.findChild<QPlainTextEdit*>("Memo1");
  QVERIFY(memo);
  // Framed by the window, one pixel around it, as its own frame would be.
  QCOMPARE(memo->frameShape(), QFrame::NoFrame);
  // The field itself is at (12, 11) and measures 924 x 471. One pixel added on each side gives the
  // frame's rectangle compared here.
  QCOMPARE(memo->geometry().adjusted(-1, -1, 1, 1), QRect(11, 10, 926, 473));
  QVERIFY(memo->isReadOnly());
  // Lines wrap at the field's width, which is why the horizontal bar can be switched off without
  // hiding text.
  QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // `pixelSize()` returns -1 for a font set in points, so this also checks that the size was given
  // in pixels.
  QCOMPARE(memo->font().pixelSize(), 15);
  // Monospaced, so that the underlines line up with their headings.
  const QFontMetrics metrics(memo->font());
  // Narrow, wide and accented letters are all measured against "=", the sign of the underlines.
  for (const char* letter : {"i", "M", "=", "-", "ë", "ü", "\""}) {
    QCOMPARE(metrics.horizontalAdvance(QString::fromUtf8(letter)), metrics.horizontalAdvance("="));
  }

  auto* close = help.findChild<QPushButton*>("btClose");
  QVERIFY(close);
  // The button ends flush with the frame of the text: 843 + 94 = 937 = 11 + 926.
  QCOMPARE(close->geometry(), QRect(843, 504, 94, 31));
  QCOMPARE(close->text(), QString("Zoumaachen"));
  QVERIFY(!close->isDefault() && !close->autoDefault());
  // Tests the one bit, so a wider policy such as `Qt::StrongFocus` passes as well.
  QVERIFY(close->focusPolicy() & Qt::TabFocus);

  for (const QWidget* control : QList<const QWidget*>{memo, close}) {
    // Read through the accessibility interface, as a screen reader does, because a name may also
    // come from a button's text. The cast is there only because the query takes a pointer to
    // non-const.
    QVERIFY(!QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
                 ->text(QAccessible::Name)
                 .isEmpty());
    QVERIFY(!control->accessibleDescription().isEmpty());
  }
}

void TestHelp::helpWindowShowsEveryLine() {
  TfHelp help;
  help.SetVerbCount(610);
  help.show();
  QVERIFY(QTest::qWaitForWindowExposed(&help));
  auto* memo = help.findChild<QPlainTextEdit*>("Memo1");
  QCOMPARE(BlocksOf(memo), HelpLines(610));
  // The text is taller than the field: the vertical bar appears, a horizontal one never does.
  QVERIFY(memo->verticalScrollBar()->isVisible());
  QVERIFY(!memo->horizontalScrollBar()->isVisible());
}

void TestHelp::helpCloseHidesAndShowsAgain() {
  TfHelp help;
  // Becomes null if the window is destroyed, which tells a window that was only hidden from one
  // that was deleted.
  QPointer<TfHelp> guard(&help);
  help.SetVerbCount(610);
  help.show();
  QVERIFY(help.isVisible());
  QTest::mouseClick(help.findChild<QPushButton*>("btClose"), Qt::LeftButton);
  QVERIFY(!help.isVisible());
  QCoreApplication::processEvents();
  QVERIFY(guard);
  help.show();
  QCOMPARE(BlocksOf(help.findChild<QPlainTextEdit*>("Memo1")), HelpLines(610));
  // A new count writes the text again, shown or not.
  help.SetVerbCount(37);
  QCOMPARE(BlocksOf(help.findChild<QPlainTextEdit*>("Memo1")), HelpLines(37));
}

void TestHelp::aboutText() {
  const QString text = AboutText(QStringLiteral("1.1"), QDate(2026, 12, 15));
  const QString purpose =
      "Tarvelon ass e Programm, deen Exercicen iwwert d'Konjugatioun vun de lëtzebuergesche "
      "Verben am Indikativ Präsens generéiert.\r\r";
  QVERIFY(text.startsWith(purpose));
  // What follows the purpose and its two line breaks must be the version alone, on a single line.
  const QString version = text.mid(purpose.size());
  QVERIFY(!version.isEmpty());
  QVERIFY(!version.contains('\r') && !version.contains('\n'));
  QCOMPARE(version, QStringLiteral("Versioun 1.1 vum Dezember 2026"));
  // The month as it is called in Luxembourgish, and the release the project gives.
  QVERIFY(
      AboutText("1.2", QDate(2027, 3, 1)).endsWith(QStringLiteral("Versioun 1.2 vum Mäerz 2027")));
  // Only month and year are shown: the 30th leaves no trace in the text.
  QVERIFY(AboutText("1.2", QDate(2027, 4, 30)).endsWith(QStringLiteral("vum Abrëll 2027")));
  QVERIFY(ReleaseDate().isValid());
  // A release date that cannot be read leaves the version alone, with nothing after it.
  QVERIFY(AboutText("1.1", QDate()).endsWith(QStringLiteral("\r\rVersioun 1.1")));
}

void TestHelp::aboutNoticeLayout() {
  QWidget owner;
  // `owner` is declared first so that it is destroyed last. The other way round, it would delete
  // its child `notice`, which lives on the stack.
  TpnAbout notice(&owner);
  QVERIFY(!notice.isVisible());
  QVERIFY(notice.isWindow());
  QVERIFY(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(notice.size(), QSize(325, 110));
  QCOMPARE(notice.minimumSize(), notice.maximumSize());
  QVERIFY(notice.autoFillBackground());
  QCOMPARE(notice.palette().color(QPalette::Window), QColor(255, 255, 220));
  QVERIFY(notice.windowIcon().isNull());

  auto* title = notice.findChild<QLabel*>("laTitle");
  auto* text = notice.findChild<QLabel*>("laText");
  auto* cross = notice.findChild<QAbstractButton*>("btClose");
  QVERIFY(title && text && cross);
  QCOMPARE(title->text(), QString("Iwwer Tarvelon."));
  QVERIFY(title->font().bold());
  QVERIFY(text->wordWrap());
  QVERIFY(text->geometry().top() >= title->geometry().bottom());
  QVERIFY(notice.rect().contains(text->geometry()));
  // The cross sits in the top right corner.
  QVERIFY(cross->geometry().right() >= 325 - 8);
  QVERIFY(cross->geometry().top() <= 8);
  QVERIFY(!cross->accessibleName().isEmpty());
}

void TestHelp::aboutTextMakesOneEmptyLine() {
  TpnAbout notice;
  notice.SetText(AboutText(QStringLiteral("1.1"), ReleaseDate()));
  const QStringList shown = notice.findChild<QLabel*>("laText")->text().split('\n');
  // The two "\r" of `AboutText` must come out as two "\n", which split into three parts: the
  // purpose, an empty line and the version.
  QCOMPARE(shown.size(), 3);
  QVERIFY(shown.at(0).endsWith("generéiert."));
  QCOMPARE(shown.at(1), QString());
  QVERIFY(shown.at(2).contains("1.1"));

  // The same text at every showing.
  notice.SetText(AboutText(QStringLiteral("1.1"), ReleaseDate()));
  // A second call must replace the text, not add to it.
  QCOMPARE(notice.findChild<QLabel*>("laText")->text().split('\n'), shown);
}

void TestHelp::aboutCrossHides() {
  QWidget owner;
  TpnAbout notice(&owner);
  notice.SetText(AboutText(QStringLiteral("1.1"), ReleaseDate()));
  notice.show();
  QVERIFY(notice.isVisible());
  // It places itself on the screen, in full.
  QVERIFY(notice.screen()->geometry().contains(notice.frameGeometry()));
  QTest::mouseClick(notice.findChild<QAbstractButton*>("btClose"), Qt::LeftButton);
  QVERIFY(!notice.isVisible());
  // The cross must leave the notice usable, so that the same object can be shown again.
  notice.show();
  QVERIFY(notice.isVisible());
}

TARVELON_TEST_MAIN(TestHelp, TestHelpInTheProgram)
#include "tst_help.moc"
