// The program with the keyboard alone: the accent keys in every line field, the tab order of the
// secondary windows, reading the grid, the explanation and the help text with the arrow keys, and
// the About notice opened and closed; and the focus shown wherever it stands.
#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "conj1.h"
#include "dialogs.h"
#include "help.h"
#include "support/announcements.h"
#include "support/program.h"
#include "support/program_test.h"

namespace {

// Waits until `widget` has the keyboard focus; Qt moves it asynchronously on some platforms.
bool HasFocusSoon(QWidget* widget) {
  return QTest::qWaitFor([widget] { return widget->hasFocus(); }, 2000);
}

void PressTab(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
}

}  // namespace

class TestKeyboard : public ProgramTest {
  Q_OBJECT

 private slots:
  void accentKeysTypeAtTheCaret_data();
  void accentKeysTypeAtTheCaret();
  void accentKeysLeaveReadOnlyFieldsAlone();
  void accentKeysWorkInTheInputBox();
  void conjugationWindowIsReadWithTheKeyboard();
  void helpTextScrollsFromTheKeyboard();
  void aboutNoticeOpensOnItsCrossAndEscapeCloses();
  void secondaryWindowsCloseOnEscape_data();
  void secondaryWindowsCloseOnEscape();
  void arrowKeysOnZoumaachenMoveNothing();
  void focusIsShownFromTheStart();
  void menuReachedWithAltIsHighlighted();

 private:
  // The conjugation of "spillen" asked through the menu, as a learner asks it.
  void conjugateSpillen();
  // The conjugation window (of "spillen") or the help window opened through the menu.
  void open(QWidget* window);
  // The conjugation window of "spillen" opened and active, the keyboard on its "Zoumaachen".
  QPushButton* openConjugationWindow();
};

void TestKeyboard::conjugateSpillen() {
  program().dialogs.answer(QStringLiteral("spillen"));
  program().item("mExerciseConj")->trigger();
}

void TestKeyboard::open(QWidget* window) {
  if (window == fConj) {
    conjugateSpillen();
  } else {
    program().item("mHelpHelp")->trigger();
  }
}

QPushButton* TestKeyboard::openConjugationWindow() {
  conjugateSpillen();
  if (!QTest::qWaitForWindowExposed(fConj)) return nullptr;
  fConj->activateWindow();
  auto* close = fConj->findChild<QPushButton*>("btClose");
  return HasFocusSoon(close) ? close : nullptr;
}

void TestKeyboard::accentKeysTypeAtTheCaret_data() {
  QTest::addColumn<int>("digit");
  QTest::addColumn<QString>("letter");
  const char* letters[] = {"é", "è", "ë", "ä", "ö", "ü"};
  for (int digit = 1; digit <= 6; ++digit) {
    QTest::addRow("Alt+%d", digit) << digit << QString::fromUtf8(letters[digit - 1]);
  }
}

void TestKeyboard::accentKeysTypeAtTheCaret() {
  QFETCH(int, digit);
  QFETCH(QString, letter);
  // The same letter as the button at the same place in the row below the answer.
  const char* buttons[] = {"btAccAigu", "btAccGrave", "btTrema", "btAe", "btOe", "btUe"};
  QPushButton* button = program().button(buttons[digit - 1]);
  QCOMPARE(button->text(), letter);
  QVERIFY(button->toolTip().contains(QStringLiteral("Alt+%1").arg(digit)));
  QVERIFY(button->accessibleDescription().contains(QStringLiteral("Alt+%1").arg(digit)));

  QLineEdit* answer = program().field("edAnswer");
  answer->setText(QStringLiteral("du hls"));
  answer->setFocus();
  answer->setCursorPosition(4);
  AnnouncementRecorder heard(&program().main());
  QTest::keyClick(answer, static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::AltModifier);
  QCOMPARE(answer->text(), QStringLiteral("du h") + letter + QStringLiteral("ls"));
  QCOMPARE(answer->cursorPosition(), 5);
  // A screen reader hears the key's digit; the letter typed is announced, alone.
  QCOMPARE(heard.texts, std::vector<QString>{letter});
}

void TestKeyboard::accentKeysLeaveReadOnlyFieldsAlone() {
  QLineEdit* verdict = program().field("edEval");
  QTest::keyClick(verdict, Qt::Key_3, Qt::AltModifier);
  QCOMPARE(verdict->text(), QString());
  // A plain digit, Alt with a digit past the six, and a digit with Alt and another modifier (the
  // desktop's or another program's shortcuts) type no accented letter and announce none.
  QLineEdit* answer = program().field("edAnswer");
  AnnouncementRecorder heard(&program().main());
  QTest::keyClick(answer, Qt::Key_3);
  QTest::keyClick(answer, Qt::Key_7, Qt::AltModifier);
  QTest::keyClick(answer, Qt::Key_0, Qt::AltModifier);
  QTest::keyClick(answer, Qt::Key_1, Qt::AltModifier | Qt::ControlModifier);
  QTest::keyClick(answer, Qt::Key_2, Qt::AltModifier | Qt::MetaModifier);
  QTest::keyClick(answer, Qt::Key_4, Qt::AltModifier | Qt::ShiftModifier);
  QVERIFY(answer->text().startsWith(QStringLiteral("3")));
  static const QRegularExpression accented(QStringLiteral("[éèëäöü]"));
  QVERIFY2(!answer->text().contains(accented), qPrintable(answer->text()));
  QVERIFY(heard.texts.empty());
}

void TestKeyboard::accentKeysWorkInTheInputBox() {
  // The real input box, as "Konjugatioun" opens it: a verb with "ë" typed from the keyboard.
  QtDialogs dialogs;
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QLineEdit* line = box->findChild<QLineEdit*>();
    QVERIFY(line != nullptr);
    QTest::keyClicks(line, QStringLiteral("sp"));
    QTest::keyClick(line, Qt::Key_3, Qt::AltModifier);
    QTest::keyClicks(line, QStringLiteral("llen"));
    box->accept();
  });
  QCOMPARE(dialogs.askText(QStringLiteral("Lëtzebuergesch Verben"),
                           QStringLiteral("Indikativ Präsens vu wellechem Verb"), QString()),
           QStringLiteral("spëllen"));
}

void TestKeyboard::conjugationWindowIsReadWithTheKeyboard() {
  QPushButton* close = openConjugationWindow();
  QVERIFY(close != nullptr);
  auto* grid = fConj->findChild<QTableWidget*>("sgConj");
  auto* details = fConj->findChild<QPlainTextEdit*>("edVerbDetails");

  // Tab goes from component to component: the grid, the explanation, back to the button.
  PressTab();
  QVERIFY(HasFocusSoon(grid));
  QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Right);
  QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
  QCOMPARE(grid->currentItem()->text(), GridText(fConj, 2, 2));
  // Left and reached again, the grid takes up the form it was on.
  PressTab();
  QVERIFY(HasFocusSoon(details));
  PressTab(Qt::ShiftModifier);
  QVERIFY(HasFocusSoon(grid));
  QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
  PressTab();
  QVERIFY(HasFocusSoon(details));
  // The explanation is read through a caret that the arrow keys move, from its first line on.
  QCOMPARE(details->textCursor().position(), 0);
  QTest::keyClick(details, Qt::Key_End);
  QVERIFY(details->textCursor().position() > 0);
  QCOMPARE(details->toPlainText(),
           QStringLiteral("\"Spillen\" huet e reegelméissegen Indikativ Präsens."));
  PressTab();
  QVERIFY(HasFocusSoon(close));
  PressTab(Qt::ShiftModifier);
  QVERIFY(HasFocusSoon(details));

  // A new request starts again at the button and the first form.
  conjugateSpillen();
  QVERIFY(HasFocusSoon(close));
  PressTab();
  QVERIFY(HasFocusSoon(grid));
  QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));
}

void TestKeyboard::helpTextScrollsFromTheKeyboard() {
  program().item("mHelpHelp")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(fHelp));
  fHelp->activateWindow();
  auto* close = fHelp->findChild<QPushButton*>("btClose");
  auto* text = fHelp->findChild<QPlainTextEdit*>("Memo1");
  QVERIFY(HasFocusSoon(close));
  PressTab();
  QVERIFY(HasFocusSoon(text));
  const QString before = text->toPlainText();
  QVERIFY(!before.isEmpty());
  QScrollBar* bar = text->verticalScrollBar();
  QCOMPARE(bar->value(), 0);
  QTest::keyClick(text, Qt::Key_PageDown);
  const int afterOnePage = bar->value();
  QVERIFY(afterOnePage > 0);
  QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
  QVERIFY(text->textCursor().atEnd());
  QVERIFY(bar->value() > afterOnePage);
  QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
  QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(bar->value(), 0);
  // The text stays as it is: the keys move the caret only.
  QCOMPARE(text->toPlainText(), before);
  PressTab();
  QVERIFY(HasFocusSoon(close));
}

void TestKeyboard::aboutNoticeOpensOnItsCrossAndEscapeCloses() {
  auto* notice = program().main().findChild<QWidget*>("pnAbout");
  program().item("mHelpAbout")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(notice));
  auto* cross = notice->findChild<QAbstractButton*>("btClose");
  QVERIFY(HasFocusSoon(cross));
  QTest::keyClick(cross, Qt::Key_Escape);
  QVERIFY(!notice->isVisible());
  // Space on the cross closes it as a click does.
  // The keyboard is back in the main window.
  QTRY_COMPARE(QGuiApplication::focusWindow(), program().main().windowHandle());
  program().item("mHelpAbout")->trigger();
  QVERIFY(HasFocusSoon(cross));
  QTest::keyClick(cross, Qt::Key_Space);
  QVERIFY(!notice->isVisible());
}

void TestKeyboard::secondaryWindowsCloseOnEscape_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("focused");
  QTest::newRow("conjugation window, on Zoumaachen") << "fConj"
                                                     << "btClose";
  QTest::newRow("conjugation window, in the grid") << "fConj"
                                                   << "sgConj";
  QTest::newRow("conjugation window, in the explanation") << "fConj"
                                                          << "edVerbDetails";
  QTest::newRow("help window, on Zoumaachen") << "fHelp"
                                              << "btClose";
  QTest::newRow("help window, in the text") << "fHelp"
                                            << "Memo1";
}

void TestKeyboard::secondaryWindowsCloseOnEscape() {
  QFETCH(QString, window);
  QFETCH(QString, focused);
  QWidget* dialog = window == "fConj" ? static_cast<QWidget*>(fConj) : fHelp;
  open(dialog);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  dialog->activateWindow();
  QTRY_VERIFY(dialog->isActiveWindow());
  auto* component = dialog->findChild<QWidget*>(focused);
  QVERIFY(component != nullptr);
  component->setFocus(Qt::TabFocusReason);
  QVERIFY(HasFocusSoon(component));
  // Escape with another key held is not Escape.
  QTest::keyClick(component, Qt::Key_Escape, Qt::ShiftModifier);
  QVERIFY(dialog->isVisible());
  QTest::keyClick(component, Qt::Key_Escape);
  QVERIFY(!dialog->isVisible());
  // The keyboard is back in the main window.
  QTRY_COMPARE(QGuiApplication::focusWindow(), program().main().windowHandle());
  // Hidden as "Zoumaachen" hides it: the menu shows it again.
  open(dialog);
  QVERIFY(dialog->isVisible());
}

void TestKeyboard::arrowKeysOnZoumaachenMoveNothing() {
  QPushButton* close = openConjugationWindow();
  QVERIFY(close != nullptr);
  auto* grid = fConj->findChild<QTableWidget*>("sgConj");
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
    QTest::keyClick(close, key);
    QVERIFY2(close->hasFocus(), qPrintable(QKeySequence(key).toString()));
  }
  // The grid is still at its first form when Tab leads there.
  PressTab();
  QVERIFY(HasFocusSoon(grid));
  QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));
}

void TestKeyboard::focusIsShownFromTheStart() {
  // The style draws the focus of a button only in a window marked as reached by the keyboard.
  QVERIFY(program().main().testAttribute(Qt::WA_KeyboardFocusChange));
  conjugateSpillen();
  QVERIFY(fConj->testAttribute(Qt::WA_KeyboardFocusChange));
  program().item("mHelpHelp")->trigger();
  QVERIFY(fHelp->testAttribute(Qt::WA_KeyboardFocusChange));
  // Hidden and shown again, a window keeps the mark.
  fHelp->hide();
  fHelp->show();
  QVERIFY(fHelp->testAttribute(Qt::WA_KeyboardFocusChange));
}

void TestKeyboard::menuReachedWithAltIsHighlighted() {
  QMenuBar* bar = program().main().menuBar();
  QAction* first = bar->actions().constFirst();
  const QRect entry = bar->actionGeometry(first);
  const QColor highlight = bar->palette().color(QPalette::Highlight);
  auto highlighted = [&] {
    const QImage image = bar->grab(entry).toImage();
    return image.pixelColor(image.width() / 2, image.height() - 3) == highlight;
  };
  QVERIFY(!highlighted());
  // Alt pressed and released alone leads the keyboard to the menu bar.
  QTest::keyPress(&program().main(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(&program().main(), Qt::Key_Alt);
  QVERIFY(HasFocusSoon(bar));
  QCOMPARE(bar->activeAction(), first);
  QVERIFY(highlighted());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
