// The main window's layout, start-up, accent buttons, keyboard, and the commands that reach the
// other windows.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "application.h"
#include "conj1.h"
#include "help.h"
#include "support/program.h"
#include "support/program_test.h"
#include "support/test_classes.h"

using testing_support::ScriptedRandom;
using testing_support::TempWorkingDirectory;

// Drives the running program through its own widgets and menu commands and compares what the user
// would see with fixed texts, places and colours. Tests take the current program() and find
// controls by object name; scripted random numbers and dialog answers are queued before the click
// or trigger that uses them. Qt Test runs the private slots as tests and pairs a slot ending in
// _data with the one of the same name, row by row. Tests that need other data files call restart
// first and only then fetch program(). A second class builds TStartup directly to look at its
// beginning and end.
class TestMainWindow : public ProgramTest {
  Q_OBJECT

 private slots:
  void windowCaptionPlaceAndClientSize();
  void componentPlaces_data();
  void componentPlaces();
  void fontsColoursAndReadOnly();
  void menuTree();
  void startsReadyAndEmpty();
  void onlyQuestionButtonAndAnswerAreTabStops();
  void enterAndEscapeInTheAnswerPressNothing();
  void accentButtons_data();
  void accentButtons();
  void accessibleNames();
  void conjugation_data();
  void conjugation();
  void conjugationCancelledKeepsTheWindowButEmptiesTheMemo();
  void helpAndAboutToggle();
  void startUpWithoutVerbList();
  void startUpWithUnreadableIrregulars();
};

// Start-up made by the tests themselves, with dialogs and a working directory of their own.
class TestStartUp : public QObject {
  Q_OBJECT

 private slots:
  void endChosenInTheErrorReport();
  void startUpNamesTheProgramAndHoldsTheWindowsWhileItLasts();
};

void TestMainWindow::windowCaptionPlaceAndClientSize() {
  TfVerbes& w = program().main();
  QCOMPARE(w.windowTitle(), QStringLiteral("Lëtzebuergesch Verben: Indikativ Präsens"));
  QCOMPARE(w.pos(), QPoint(189, 209));
  QCOMPARE(w.centralWidget()->size(), QSize(525, 363));
  // The client size is read from the central widget because the window's own size also includes
  // the menu bar. This line ties the two together: the client area begins exactly where the bar
  // ends.
  QCOMPARE(w.centralWidget()->mapTo(&w, QPoint(0, 0)).y(), w.menuBar()->height());
  const Qt::WindowFlags flags = w.windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  // Sizeable, and the components keep their place.
  w.resize(700, 500);
  // A window system may apply a resize late, so the size is polled. Compared too early, a button
  // still in its old place would prove nothing.
  QTRY_COMPARE(w.size(), QSize(700, 500));
  QCOMPARE(program().button("btQuestion")->geometry(), QRect(418, 320, 94, 31));
}

void TestMainWindow::componentPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  // Each place is x, y, width and height relative to the parent. The numbers share edges that
  // should move together: edVerb ends at 128 + 208 = 336 like edAnswer at 16 + 320, and btQuestion
  // ends at 418 + 94 = 512 like edQuestions at 452 + 60.
  const std::pair<const char*, QRect> places[] = {
      {"edVerb", {128, 51, 208, 31}},     {"edVerbGe", {128, 89, 208, 31}},
      {"edVerbFr", {128, 127, 208, 31}},  {"edConj", {128, 184, 208, 31}},
      {"edAnswer", {16, 240, 320, 31}},   {"edEval", {16, 280, 320, 31}},
      {"edQuestions", {452, 51, 60, 31}}, {"edCorrect", {452, 89, 60, 31}},
      {"edFalse", {452, 127, 60, 31}},    {"edSuccess", {452, 184, 60, 31}},
      {"btQuestion", {418, 320, 94, 31}}, {"btAccAigu", {16, 320, 31, 31}},
      {"btAccGrave", {72, 320, 31, 31}},  {"btTrema", {128, 320, 31, 31}},
      {"btAe", {192, 320, 31, 31}},       {"btOe", {248, 320, 31, 31}},
      {"btUe", {304, 320, 31, 31}},
  };
  for (const auto& [name, place] : places) QTest::newRow(name) << QString(name) << place;
}

void TestMainWindow::componentPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  auto* widget = program().main().findChild<QWidget*>(name);
  // A control that is missing or renamed fails its own row here, before the null pointer is used.
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->geometry(), place);
}

void TestMainWindow::fontsColoursAndReadOnly() {
  Program& p = program();
  struct Label {
    const char* name;
    const char* caption;
    QPoint place;
  };
  const Label labels[] = {
      {"laQuestion", "Fro", {16, 8}},        {"Label1", "Verb", {16, 55}},
      {"Label2", "Konjugatioun", {16, 176}}, {"Label3", "Ind. Präsens", {16, 196}},
      {"Label4", "Froen", {384, 55}},        {"Label5", "Richteg", {384, 93}},
      {"Label6", "Falsch", {384, 131}},      {"Label7", "Punkten", {384, 188}}};
  for (const Label& l : labels) {
    QLabel* label = p.label(l.name);
    QCOMPARE(label->text(), QString::fromUtf8(l.caption));
    QCOMPARE(label->pos(), l.place);
    QCOMPARE(label->size(), label->sizeHint());  // sized to its caption
    // A label is set smaller only where its caption would reach its field.
    const int pixels = QString(l.name) == "laQuestion" ? 18 : 17;
    // The size may drop by up to two pixels, so laQuestion passes at 16 to 18 and the other labels
    // at 15 to 17. Anything larger or smaller fails.
    QVERIFY(label->font().pixelSize() <= pixels && label->font().pixelSize() >= pixels - 2);
  }
  QVERIFY(p.label("laQuestion")->font().bold());
  QVERIFY(p.label("laQuestion")->font().underline());

  const QColor silver(192, 192, 192), cream(255, 251, 240);
  // Read from the live palette, since the desktop theme decides it. The German and French fields
  // must match it so that they blend into the window.
  const QColor window = p.main().palette().color(QPalette::Window);
  struct Field {
    const char* name;
    QColor background;
    bool bold;
    bool right;
  };
  const Field fields[] = {{"edVerb", silver, true, false},    {"edVerbGe", window, false, false},
                          {"edVerbFr", window, false, false}, {"edConj", silver, true, false},
                          {"edEval", cream, false, false},    {"edQuestions", cream, false, true},
                          {"edCorrect", cream, false, true},  {"edFalse", cream, false, true},
                          {"edSuccess", cream, false, true}};
  for (const Field& f : fields) {
    QLineEdit* field = p.field(f.name);
    // These nine fields only display results; QVERIFY2 prints the field name, since the loop would
    // otherwise not tell which one failed.
    QVERIFY2(field->isReadOnly(), f.name);
    QCOMPARE(field->palette().color(QPalette::Base), f.background);
    QCOMPARE(field->font().pixelSize(), 17);
    QCOMPARE(field->font().bold(), f.bold);
    QCOMPARE(bool(field->alignment() & Qt::AlignRight), f.right);
  }
  QVERIFY(!p.field("edAnswer")->isReadOnly());
  QCOMPARE(p.field("edAnswer")->font().pixelSize(), 17);
  // The expected colour is the application's default for this widget, not a fixed one, so the
  // check holds under any theme and fails only if the answer field gets a background of its own.
  QCOMPARE(p.field("edAnswer")->palette().color(QPalette::Base),
           QApplication::palette(p.field("edAnswer")).color(QPalette::Base));
}

void TestMainWindow::menuTree() {
  QMenuBar* bar = program().main().menuBar();
  QCOMPARE(bar->objectName(), QStringLiteral("mMenu"));
  struct Menu {
    const char* name;
    const char* caption;
    QStringList items;
  };
  const Menu menus[] = {
      {"mExercise", "Exercice", {"Neien Exercice", "Konjugatioun", "Verloossen"}},
      {"mSettings",
       "Astellungen",
       {"Zuel vun de Froen ...", "Punkten op 100", "Infinitiv verstoppen",
        "-éieren Froen ewechloossen", "Pluriel Froen ewechloossen"}},
      {"mHelp", "Hëllef", {"Hëllef", "Iwwer"}},
  };
  const QList<QAction*> top = bar->actions();
  // A failed comparison leaves the test function, so the loop below can index three entries
  // without running past the end of the list.
  QCOMPARE(top.size(), 3);
  for (int i = 0; i < 3; ++i) {
    QMenu* menu = top[i]->menu();
    QCOMPARE(menu->objectName(), QString::fromUtf8(menus[i].name));
    QCOMPARE(top[i]->text(), QString::fromUtf8(menus[i].caption));
    QStringList captions;
    for (QAction* item : menu->actions()) {
      captions << item->text();
      // Menu items carry neither shortcuts nor mnemonic marks; an ampersand in a caption would
      // also make it differ from the plain texts in the table.
      QVERIFY(item->shortcut().isEmpty());
      QVERIFY(!item->text().contains(u'&'));
    }
    QCOMPARE(captions, menus[i].items);
  }
}

void TestMainWindow::startsReadyAndEmpty() {
  Program& p = program();
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro"));
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));
  for (const char* name : {"edVerb", "edVerbGe", "edVerbFr", "edConj", "edAnswer", "edEval",
                           "edQuestions", "edCorrect", "edFalse", "edSuccess"}) {
    QVERIFY2(p.text(name).isEmpty(), name);
  }
  for (const char* name :
       {"mSettingsP100", "mSettingsInfHide", "mSettingsNoFrench", "mSettingsNoPlural"}) {
    QVERIFY2(!p.item(name)->isChecked(), name);
  }
  QVERIFY(p.dialogs.errors.isEmpty());
  QVERIFY(!fConj->isVisible());
  QVERIFY(!fHelp->isVisible());
  QVERIFY(!p.main().findChild<QWidget*>("pnAbout")->isVisible());
  // The list is loaded: its last verb can be asked.
  p.random.script({2, 0, 0});
  // The first scripted number picks the verb, counted from 0, so 2 gives the third entry of the
  // list.
  p.clickQuestion();
  QCOMPARE(p.text("edVerb"), QStringLiteral("studéieren"));
}

void TestMainWindow::onlyQuestionButtonAndAnswerAreTabStops() {
  Program& p = program();
  QStringList tabStops;
  for (QWidget* w : p.main().findChildren<QWidget*>()) {
    // isVisibleTo asks whether the control would show together with the window, so it does not
    // depend on the window being on screen yet. The parent check leaves out controls nested
    // deeper, such as those inside a panel.
    if (w->isVisibleTo(&p.main()) && (w->focusPolicy() & Qt::TabFocus) &&
        w->parentWidget() == p.main().centralWidget()) {
      tabStops << w->objectName();
    }
  }
  // findChildren returns the controls in the order of the object tree, not in tab order, so the
  // names are sorted before comparing. The real order is tested below with the Tab key.
  tabStops.sort();
  QCOMPARE(tabStops, (QStringList{"btQuestion", "edAnswer"}));

  p.main().activateWindow();
  // A widget reports hasFocus only while its window is active, so the focus checks below would
  // fail without this wait.
  QVERIFY(QTest::qWaitForWindowActive(&p.main()));
  QTRY_VERIFY(p.button("btQuestion")->hasFocus());  // first in the tab order
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(p.field("edAnswer")->hasFocus());
  // With two tab stops, the second Tab wraps round to the question button.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(p.button("btQuestion")->hasFocus());
  // The question button also answers the space bar while it has the focus.
  p.random.script({0, 0, 0});
  QTest::keyClick(p.button("btQuestion"), Qt::Key_Space);
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Äntwert"));
}

// Leaves a question open with its right answer typed in, then presses each key that might confirm
// or dismiss it. Only the question button may hand in the answer.
void TestMainWindow::enterAndEscapeInTheAnswerPressNothing() {
  Program& p = program();
  for (QPushButton* button : p.main().findChildren<QPushButton*>()) {
    // Inside a dialog, Enter presses the default or auto-default button. The properties are
    // checked apart from the key presses because they would matter as soon as the controls were
    // placed in a dialog.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }
  p.main().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&p.main()));
  p.random.script({0, 1, 0});
  p.clickQuestion();
  QTRY_VERIFY(p.field("edAnswer")->hasFocus());
  QTest::keyClicks(p.field("edAnswer"), QStringLiteral("mir spillen"));
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(p.field("edAnswer"), key);
    // The caption shows that the question is still waiting, and the empty edEval that nothing was
    // judged. Both are checked after each key, so a failure belongs to that key.
    QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Äntwert"));
    QVERIFY(p.text("edEval").isEmpty());
  }
  QCOMPARE(p.text("edAnswer"), QStringLiteral("mir spillen"));
  QVERIFY(p.main().isVisible());
}

// The rows fix one rule: the letter goes to the end of the text, wherever the caret is and
// whatever is selected. With "du h" and the caret after "du" the result is "du hä", and with "ir"
// selected in "mir" nothing is replaced and the result is "mirë".
void TestMainWindow::accentButtons_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("selectionStart");  // -1: nothing selected
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<QString>("after");

  QTest::newRow("é on empty") << "btAccAigu"
                              << "" << 0 << -1 << 0 << "é";
  QTest::newRow("è at the end") << "btAccGrave"
                                << "du kr" << 5 << -1 << 0 << "du krè";
  QTest::newRow("ë with the caret at the start") << "btTrema"
                                                 << "hie g" << 0 << -1 << 0 << "hie gë";
  QTest::newRow("ä with the caret inside") << "btAe"
                                           << "du h" << 2 << -1 << 0 << "du hä";
  QTest::newRow("ë with a selection") << "btTrema"
                                      << "mir" << 0 << 1 << 2 << "mirë";
  QTest::newRow("ö") << "btOe"
                     << "d" << 1 << -1 << 0 << "dö";
  QTest::newRow("ü on empty") << "btUe"
                              << "" << 0 << -1 << 0 << "ü";
}

void TestMainWindow::accentButtons() {
  QFETCH(QString, button);
  QFETCH(QString, before);
  QFETCH(int, caret);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(QString, after);
  Program& p = program();
  p.main().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&p.main()));
  QLineEdit* answer = p.field("edAnswer");
  answer->setFocus();
  QTRY_VERIFY(answer->hasFocus());
  answer->setText(before);
  answer->setCursorPosition(caret);
  // The selection is made last because setText and setCursorPosition both clear it.
  if (selectionStart >= 0) answer->setSelection(selectionStart, selectionLength);
  QTest::mouseClick(p.button(button.toUtf8().constData()), Qt::LeftButton);
  QCOMPARE(answer->text(), after);
  // Counting bytes proves that the letter is a single precomposed character: "du kr" grows from 5
  // to 7 bytes. A plain e followed by a combining accent would add 3 and could look the same on
  // screen.
  QCOMPARE(answer->text().toUtf8().size(), before.toUtf8().size() + 2);  // one two-byte letter
  // The click must not leave the focus on the accent button, so that typing can go on at once.
  QVERIFY(answer->hasFocus());
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));  // works in any state
}

void TestMainWindow::accessibleNames() {
  Program& p = program();
  QCOMPARE(p.field("edVerbGe")->accessibleName(), QStringLiteral("Däitsch"));
  QCOMPARE(p.field("edVerbFr")->accessibleName(), QStringLiteral("Franséisch"));
  const char* controls[] = {"edVerb",     "edVerbGe",    "edVerbFr",   "edConj",  "edAnswer",
                            "edEval",     "edQuestions", "edCorrect",  "edFalse", "edSuccess",
                            "btQuestion", "btAccAigu",   "btAccGrave", "btTrema", "btAe",
                            "btOe",       "btUe"};
  for (const char* name : controls) {
    auto* widget = p.main().findChild<QWidget*>(name);
    // Asks what a screen reader would be told, not just the accessibleName property: Qt can also
    // take the name from a button's caption or from a label tied to the field.
    QVERIFY2(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(),
             name);
    QVERIFY2(!widget->accessibleDescription().isEmpty(), name);
  }
}

// The limit is counted in UTF-8 bytes, not letters, and starts at four. "éen" has three letters
// but 2 + 1 + 1 = 4 bytes and opens the window; "goe" has three bytes and does not. A verb missing
// from the list is still conjugated, by rule.
void TestMainWindow::conjugation_data() {
  QTest::addColumn<QString>("typed");  // "<cancel>" cancels the box
  QTest::addColumn<bool>("shown");
  QTest::addColumn<QString>("sg1");
  QTest::addColumn<QString>("sg3");

  QTest::newRow("listed") << "spillen" << true << "ech spillen"
                          << "hie spillt";
  QTest::newRow("impersonal") << "reenen" << true << "------"
                              << "ët reent";
  QTest::newRow("unknown") << "kachen" << true << "ech kachen"
                           << "hie kacht";
  QTest::newRow("4 bytes: éen") << "éen" << true << ""
                                << "";
  QTest::newRow("3 bytes: goe") << "goe" << false << ""
                                << "";
  QTest::newRow("empty") << "" << false << ""
                         << "";
  QTest::newRow("cancelled") << "<cancel>" << false << ""
                             << "";
}

void TestMainWindow::conjugation() {
  QFETCH(QString, typed);
  QFETCH(bool, shown);
  QFETCH(QString, sg1);
  QFETCH(QString, sg3);
  Program& p = program();
  if (typed == QStringLiteral("<cancel>")) {
    p.dialogs.answer(std::nullopt);
  } else {
    // The answer is queued before the trigger because the command reads it while it runs.
    p.dialogs.answer(typed);
  }
  p.item("mExerciseConj")->trigger();
  // Input that is too short is not asked for again: each row must see exactly one box.
  QCOMPARE(p.dialogs.asked.size(), std::size_t{1});
  QCOMPARE(p.dialogs.asked[0].caption, QStringLiteral("Lëtzebuergesch Verben"));
  QCOMPARE(p.dialogs.asked[0].prompt, QStringLiteral("Indikativ Präsens vu wellechem Verb"));
  QVERIFY(p.dialogs.asked[0].defaultText.isEmpty());
  QCOMPARE(fConj->isVisible(), shown);
  // The "éen" row leaves its forms empty, so for it only the opening of the window is checked.
  if (shown && !sg1.isEmpty()) {
    // The first index is 1 for singular and 2 for plural, the second is the person: (1, 3) holds
    // "hie spillt" and (2, 1) holds "mir spillen".
    QCOMPARE(GridText(fConj, 1, 1), sg1);
    QCOMPARE(GridText(fConj, 1, 3), sg3);
  }
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));  // the exercise is untouched
}

// Cancelling a second request changes only part of the window: the details are cleared, while the
// window stays open and the grid keeps the forms of the previous verb.
void TestMainWindow::conjugationCancelledKeepsTheWindowButEmptiesTheMemo() {
  Program& p = program();
  p.dialogs.answer(QStringLiteral("spillen"));
  p.item("mExerciseConj")->trigger();
  auto* memo = Find<QPlainTextEdit>(fConj, "edVerbDetails");
  QVERIFY(!memo->toPlainText().isEmpty());
  p.dialogs.answer(std::nullopt);
  p.item("mExerciseConj")->trigger();
  QVERIFY(fConj->isVisible());
  QVERIFY(memo->toPlainText().isEmpty());
  QCOMPARE(GridText(fConj, 2, 1), QStringLiteral("mir spillen"));
}

void TestMainWindow::helpAndAboutToggle() {
  Program& p = program();
  QWidget* about = p.main().findChild<QWidget*>("pnAbout");
  // The second round proves that a window closed by its command can be opened again by the same
  // command.
  for (int round = 0; round < 2; ++round) {
    p.item("mHelpHelp")->trigger();
    QVERIFY(fHelp->isVisible());
    p.item("mHelpAbout")->trigger();
    QVERIFY(about->isVisible());
    // Both stay open while the exercise goes on.
    p.random.script({0, 1, 0});
    p.clickQuestion();
    p.answerWith(QStringLiteral("mir spillen"));
    QVERIFY(fHelp->isVisible());
    QVERIFY(about->isVisible());
    p.item("mHelpHelp")->trigger();
    QVERIFY(!fHelp->isVisible());
    p.item("mHelpAbout")->trigger();
    QVERIFY(!about->isVisible());
  }
}

// The working directory is empty here, so irreguliers.txt is missing too, yet just one error is
// expected: a missing list of irregular verbs is not reported, a missing verb list is.
void TestMainWindow::startUpWithoutVerbList() {
  restart(std::map<QString, std::string>{});
  Program& p = program();
  QCOMPARE(p.dialogs.errors, QStringList{QStringLiteral("verbes.txt: File not found")});
  // The other start-up steps ran.
  QCOMPARE(p.random.seeds, std::vector<std::uint64_t>{kClockTicks});
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro"));
  // No question and no conjugation without verbs, and no endless redraw.
  p.clickQuestion();
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro"));
  // Not one random number was requested, so the command stopped before trying to pick a verb.
  QVERIFY(p.random.bounds.empty());
  p.item("mExerciseConj")->trigger();
  // The conjugation command gives up before asking for a verb, so no answer needs to be queued for
  // it.
  QVERIFY(p.dialogs.asked.empty());
  QVERIFY(!fConj->isVisible());
  // One message comes from the question button and one from the conjugation command; the start-up
  // error is recorded separately in errors.
  QCOMPARE(p.dialogs.shown.size(), std::size_t{2});
  for (const auto& shown : p.dialogs.shown) {
    QVERIFY(shown.text.contains(QStringLiteral("verbes.txt")));
  }
  // The question count still starts at 20.
  p.dialogs.answer(std::nullopt);
  // Cancelling the box lets the test read the suggested count without changing it.
  p.item("mSettingsQuestions")->trigger();
  QCOMPARE(p.dialogs.asked.back().defaultText, QStringLiteral("20"));
}

void TestMainWindow::startUpWithUnreadableIrregulars() {
  // A directory of that name exists but cannot be read as a file.
  restart(
      std::map<QString, std::string>{{"verbes.txt", SmallVerbList()}, {"irreguliers.txt/", ""}});
  Program& p = program();
  QCOMPARE(p.dialogs.errors.size(), 1);
  QVERIFY(p.dialogs.errors[0].startsWith(QStringLiteral("irreguliers.txt")));
  // The file name must appear once only; it would appear twice if the name were put in front of an
  // error text that already contains it.
  QCOMPARE(p.dialogs.errors[0].count(QStringLiteral("irreguliers.txt")), 1);
  QCOMPARE(p.random.seeds, std::vector<std::uint64_t>{kClockTicks});
  p.random.script({0, 1, 0});
  p.clickQuestion();
  p.answerWith(QStringLiteral("mir spillen"));
  // The exercise works as usual without the irregular verbs: the verb list was loaded and a right
  // answer is accepted.
  QCOMPARE(p.text("edEval"), QStringLiteral("Richteg!"));
}

void TestStartUp::endChosenInTheErrorReport() {
  TempWorkingDirectory empty({});
  FakeDialogs dialogs;
  dialogs.errorChoice = Dialogs::ErrorChoice::EndProgram;
  ScriptedRandom random;
  // The error report comes up inside this constructor, so the empty directory and the chosen
  // answer have to be in place before it. Being declared last, startup is also destroyed first,
  // while dialogs and random still exist.
  TStartup startup(dialogs, random, [] { return kClockTicks; });
  QCOMPARE(dialogs.errors.size(), 1);
  QVERIFY(startup.Main().EndRequested());
}

void TestStartUp::startUpNamesTheProgramAndHoldsTheWindowsWhileItLasts() {
  TempWorkingDirectory dir({{"verbes.txt", SmallVerbList()}});
  FakeDialogs dialogs;
  ScriptedRandom random;
  // Unset, the name would be the test program's file name.
  QCoreApplication::setApplicationName(QString());
  {
    // The inner block ends the start-up object before the test does, so that the globals can be
    // checked after its destructor has run.
    TStartup startup(dialogs, random, [] { return kClockTicks; });
    // The name desktops match the window to its menu entry by (StartupWMClass).
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("tarvelon"));
    QVERIFY(fVerbes == &startup.Main());
    QVERIFY(fConj != nullptr && fHelp != nullptr);
  }
  // No global reference outlives its window (compared, not printed: it would be read).
  QVERIFY(fVerbes == nullptr);
  QVERIFY(fConj == nullptr);
  QVERIFY(fHelp == nullptr);
}

// Both test classes are named here. The moc include that follows has to stay at the end: classes
// with Q_OBJECT declared in a .cpp file need their generated code compiled after their
// definitions.
TARVELON_TEST_MAIN(TestMainWindow, TestStartUp)
#include "tst_mainwindow.moc"
