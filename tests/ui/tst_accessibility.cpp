// What a screen reader announces: a button or label by what it shows, a window by its title, a
// field by the label that names it; each window's role, the settings as check items, the grid's
// titles as its headers, and each question and verdict as it appears.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "conj1.h"
#include "exercise.h"
#include "help.h"
#include "support/announcements.h"
#include "support/program.h"
#include "support/program_test.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (accessible == nullptr) qFatal("no accessible interface");
  return accessible;
}

QString Name(QObject* object) {
  return Accessible(object)->text(QAccessible::Name);
}

}  // namespace

class TestAccessibility : public ProgramTest {
  Q_OBJECT

 private slots:
  void buttonAndLabelNamesFollowTheirText();
  void fieldsAreNamedByTheirLabels();
  void aboutNoticeAndWindowsByTheirTexts();
  void everyButtonAndLabelCarriesItsText();
  void windowsAreDialogsOrFrames();
  void settingsAreCheckItemsWithTheirState();
  void gridTitlesAreItsHeaders();
  void gridCellFocusedOnlyWithTheGrid_data();
  void gridCellFocusedOnlyWithTheGrid();
  void eachQuestionAndVerdictIsAnnounced();
  void hiddenInfinitiveIsNotAnnounced();
};

void TestAccessibility::buttonAndLabelNamesFollowTheirText() {
  Program& p = program();
  QCOMPARE(Name(p.button("btQuestion")), QStringLiteral("Fro"));
  QCOMPARE(Name(p.label("laQuestion")), QStringLiteral("Fro"));
  p.random.script({0, 1, 0});
  p.clickQuestion();
  QCOMPARE(Name(p.button("btQuestion")), QStringLiteral("Äntwert"));
  QCOMPARE(Name(p.label("laQuestion")), QStringLiteral("Fro 1 / 20"));
  p.answerWith(QStringLiteral("mir spillen"));
  QCOMPARE(Name(p.button("btQuestion")), QStringLiteral("Fro"));
  QCOMPARE(Name(p.label("laQuestion")), QStringLiteral("Fro 1 / 20"));
  QCOMPARE(Name(p.button("btAe")), QStringLiteral("ä"));
  QVERIFY(!p.button("btQuestion")->accessibleDescription().isEmpty());
}

void TestAccessibility::fieldsAreNamedByTheirLabels() {
  Program& p = program();
  const std::pair<const char*, const char*> names[] = {
      {"edVerb", "Verb"},         {"edVerbGe", "Däitsch"},  {"edVerbFr", "Franséisch"},
      {"edConj", "Konjugatioun"}, {"edAnswer", "Äntwert"},  {"edEval", "Bewäertung"},
      {"edQuestions", "Froen"},   {"edCorrect", "Richteg"}, {"edFalse", "Falsch"},
      {"edSuccess", "Punkten"},
  };
  for (const auto& [field, name] : names) {
    QCOMPARE(Name(p.field(field)), QString::fromUtf8(name));
    QVERIFY2(!p.field(field)->accessibleDescription().isEmpty(), field);
  }
  // The value is what the field shows.
  p.random.script({0, 1, 0});
  p.clickQuestion();
  QCOMPARE(QAccessible::queryAccessibleInterface(p.field("edConj"))->text(QAccessible::Value),
           QStringLiteral("1. Persoun pluriel"));
}

void TestAccessibility::aboutNoticeAndWindowsByTheirTexts() {
  Program& p = program();
  p.item("mHelpAbout")->trigger();
  auto* notice = p.main().findChild<QWidget*>("pnAbout");
  QVERIFY(notice->isVisible());
  auto* title = notice->findChild<QLabel*>("laTitle");
  auto* text = notice->findChild<QLabel*>("laText");
  QCOMPARE(Name(title), QStringLiteral("Iwwer Tarvelon."));
  QCOMPARE(Name(text), text->text());
  QVERIFY(Name(text).startsWith(QStringLiteral("Tarvelon ass e Programm")));
  QCOMPARE(Name(notice), QStringLiteral("Iwwer Tarvelon."));

  QCOMPARE(Name(&p.main()), QStringLiteral("Lëtzebuergesch Verben: Indikativ Präsens"));
  QCOMPARE(Name(fConj), QStringLiteral("Lëtzebuergesch Verben"));
  QCOMPARE(Name(fHelp), QStringLiteral("Tarvelon: Programm Hëllef"));
  for (QWidget* window : {static_cast<QWidget*>(fConj), static_cast<QWidget*>(fHelp)}) {
    QCOMPARE(Name(window), window->windowTitle());
  }
  // A window that shows what it is about in labels has no description, which a screen reader
  // would read in their place; the help window shows its text in a field.
  QVERIFY(fConj->accessibleDescription().isEmpty());
  QVERIFY(notice->accessibleDescription().isEmpty());
  QVERIFY(!fHelp->accessibleDescription().isEmpty());
}

void TestAccessibility::everyButtonAndLabelCarriesItsText() {
  Program& p = program();
  p.dialogs.answer(QStringLiteral("spillen"));
  p.item("mExerciseConj")->trigger();
  p.item("mHelpAbout")->trigger();
  for (QWidget* window : {static_cast<QWidget*>(&p.main()), static_cast<QWidget*>(fConj),
                          static_cast<QWidget*>(fHelp)}) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      QCOMPARE(Name(label), label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      // The notice's close cross is a symbol, not a word: it has a name of its own.
      if (button->text() == QStringLiteral("✕")) continue;
      QVERIFY2(Name(button).contains(button->text()), qPrintable(button->objectName()));
    }
  }
}

void TestAccessibility::windowsAreDialogsOrFrames() {
  Program& p = program();
  p.item("mHelpAbout")->trigger();
  QCOMPARE(Accessible(&p.main())->role(), QAccessible::Window);
  QCOMPARE(Accessible(fConj)->role(), QAccessible::Dialog);
  QCOMPARE(Accessible(fHelp)->role(), QAccessible::Dialog);
  auto* notice = p.main().findChild<QWidget*>("pnAbout");
  QCOMPARE(Accessible(notice)->role(), QAccessible::Dialog);
  // The notice's own children are its title, its text and its cross: its border is drawn, not an
  // object of its own.
  QAccessibleInterface* about = Accessible(notice);
  QStringList children;
  for (int i = 0; i < about->childCount(); ++i) {
    QAccessibleInterface* child = about->child(i);
    QVERIFY(!child->text(QAccessible::Name).isEmpty());
    children.append(child->object()->objectName());
  }
  QCOMPARE(children, (QStringList{"laTitle", "laText", "btClose"}));
}

void TestAccessibility::settingsAreCheckItemsWithTheirState() {
  Program& p = program();
  auto* settings = p.main().findChild<QMenu*>("mSettings");
  QAccessibleInterface* menu = Accessible(settings);
  QCOMPARE(menu->role(), QAccessible::PopupMenu);
  QCOMPARE(menu->childCount(), 5);
  const char* checkItems[] = {"mSettingsP100", "mSettingsInfHide", "mSettingsNoFrench",
                              "mSettingsNoPlural"};
  QAccessibleInterface* questions = menu->child(0);
  QCOMPARE(questions->role(), QAccessible::MenuItem);
  QCOMPARE(questions->text(QAccessible::Name), QStringLiteral("Zuel vun de Froen ..."));
  QVERIFY(!questions->state().checkable);
  for (int i = 1; i < 5; ++i) {
    QAccessibleInterface* item = menu->child(i);
    QAction* action = p.item(checkItems[i - 1]);
    QCOMPARE(item->object(), action);
    QCOMPARE(item->role(), QAccessible::CheckBox);
    QCOMPARE(item->text(QAccessible::Name), action->text());
    QVERIFY(item->state().checkable);
    QVERIFY(!item->state().checked);
    // The tree holds together both ways, as a screen reader walks it.
    QCOMPARE(item->parent()->object(), settings);
    QCOMPARE(menu->indexOfChild(item), i);
    // Pressed as a screen reader presses it, the item switches its setting once.
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(action->isChecked());
    QVERIFY(item->state().checked);
  }
  // No child past either end.
  QVERIFY(menu->child(5) == nullptr);
  QVERIFY(menu->child(-1) == nullptr);
  // Open, the item the keyboard has reached is the focused one, and only it.
  settings->popup(p.main().mapToGlobal(QPoint(0, 0)));
  QVERIFY(QTest::qWaitForWindowExposed(settings));
  for (int reached = 0; reached < 5; ++reached) {
    settings->setActiveAction(settings->actions().at(reached));
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(menu->child(i)->state().focused, i == reached);
      QVERIFY(!menu->child(i)->state().invisible);
    }
  }
  settings->hide();
  QVERIFY(menu->child(1)->state().invisible);
  // The menu hangs below its entry in the menu bar.
  QAccessibleInterface* entry = menu->parent();
  QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Astellungen"));
  QCOMPARE(entry->role(), QAccessible::MenuItem);
  QCOMPARE(entry->parent()->object(), p.main().menuBar());
}

void TestAccessibility::gridTitlesAreItsHeaders() {
  Program& p = program();
  p.dialogs.answer(QStringLiteral("spillen"));
  p.item("mExerciseConj")->trigger();
  auto* grid = fConj->findChild<QTableWidget*>("sgConj");
  QAccessibleTableInterface* table = Accessible(grid)->tableInterface();
  QVERIFY(table != nullptr);
  QCOMPARE(table->rowCount(), 3);
  QCOMPARE(table->columnCount(), 2);
  const QStringList numbers{"Singulier", "Pluriel"};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      QAccessibleInterface* cell = table->cellAt(row, column);
      QCOMPARE(cell->text(QAccessible::Name), GridText(fConj, column + 1, row + 1));
      QAccessibleTableCellInterface* place = cell->tableCellInterface();
      const QList<QAccessibleInterface*> rowHeaders = place->rowHeaderCells();
      const QList<QAccessibleInterface*> columnHeaders = place->columnHeaderCells();
      QCOMPARE(rowHeaders.size(), 1);
      QCOMPARE(columnHeaders.size(), 1);
      const QString person = QStringLiteral("%1. Persoun").arg(row + 1);
      QCOMPARE(rowHeaders.first()->text(QAccessible::Name), person);
      QCOMPARE(columnHeaders.first()->text(QAccessible::Name), numbers.at(column));
      // Qt makes the header cells anew at each call and leaves them to the caller.
      for (QAccessibleInterface* header : rowHeaders + columnHeaders) {
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
      }
      // A reader that reads a whole row still hears where each form stands.
      QCOMPARE(cell->text(QAccessible::Description), person + " " + numbers.at(column));
    }
  }
  QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("hie spillt"));
}

void TestAccessibility::gridCellFocusedOnlyWithTheGrid_data() {
  QTest::addColumn<QString>("away");
  QTest::newRow("Tab on") << "tab";
  QTest::newRow("window closed") << "close";
  QTest::newRow("help opened") << "help";
}

// One component is focused at a time: a cell of the grid is reported focused while the grid has
// the focus, and none once the focus has left it.
void TestAccessibility::gridCellFocusedOnlyWithTheGrid() {
  QFETCH(QString, away);
  Program& p = program();
  p.dialogs.answer(QStringLiteral("spillen"));
  p.item("mExerciseConj")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(fConj));
  fConj->activateWindow();
  QTRY_VERIFY(fConj->isActiveWindow());
  auto* grid = fConj->findChild<QTableWidget*>("sgConj");
  QAccessibleTableInterface* table = Accessible(grid)->tableInterface();
  auto focusedCells = [table] {
    QStringList focused;
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        if (table->cellAt(row, column)->state().focused) {
          focused.append(QStringLiteral("%1,%2").arg(row).arg(column));
        }
      }
    }
    return focused;
  };
  // Opened on "Zoumaachen": no cell is focused yet.
  QCOMPARE(focusedCells(), QStringList());
  grid->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(grid->hasFocus());
  QTest::keyClick(grid, Qt::Key_Down);
  QCOMPARE(focusedCells(), QStringList{"1,0"});
  QCOMPARE(Accessible(grid)->focusChild()->text(QAccessible::Name), GridText(fConj, 1, 2));

  if (away == "tab") {
    QTest::keyClick(grid, Qt::Key_Tab);
    QTRY_VERIFY(fConj->findChild<QWidget*>("edVerbDetails")->hasFocus());
  } else if (away == "close") {
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!fConj->isVisible());
  } else {
    p.item("mHelpHelp")->trigger();
    fHelp->activateWindow();
    QTRY_VERIFY(fHelp->isActiveWindow());
  }
  QVERIFY(!grid->hasFocus());
  QCOMPARE(focusedCells(), QStringList());
  QVERIFY(Accessible(grid)->focusChild() == nullptr);
}

void TestAccessibility::eachQuestionAndVerdictIsAnnounced() {
  Program& p = program();
  AnnouncementRecorder recorder(&p.main());
  const std::vector<QString>& notifications = recorder.texts;
  auto text = [&p](const char* field) { return p.text(field).toStdString(); };

  // "spillen", plural, person 1: answered right; then "reenen", impersonal: answered wrong.
  p.random.script({0, 1, 0, 1});
  p.clickQuestion();
  QCOMPARE(notifications.size(), 1u);
  QCOMPARE(notifications.back(),
           QStringLiteral("Fro 1 / 20. Verb: spillen. Däitsch: spielen. Franséisch: jouer. 1. "
                          "Persoun pluriel."));
  // The focus stays in the answer field, where the question leaves it.
  QCOMPARE(QApplication::focusWidget(), p.field("edAnswer"));
  p.answerWith(QStringLiteral("mir spillen"));
  QCOMPARE(notifications.back(), QStringLiteral("Richteg! Punkten: 60."));
  QCOMPARE(notifications.back(),
           QString::fromStdString(SpokenEvaluation(text("edEval"), p.text("edSuccess").toInt())));

  p.clickQuestion();
  QCOMPARE(notifications.back(),
           QStringLiteral("Fro 2 / 20. Verb: reenen. Däitsch: regnen. Franséisch: pleuvoir. 3. "
                          "Persoun singulier (n)."));
  // What is heard is what is shown.
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 2 / 20"));
  QCOMPARE(p.text("edVerb"), QStringLiteral("reenen"));
  QCOMPARE(p.text("edConj"), QStringLiteral("3. Persoun singulier (n)"));
  p.answerWith(QStringLiteral("et reent"));
  QCOMPARE(notifications.back(), QStringLiteral("Falsch! Richteg = ët reent. Punkten: 30."));
  QCOMPARE(notifications.size(), 4u);
}

void TestAccessibility::hiddenInfinitiveIsNotAnnounced() {
  Program& p = program();
  AnnouncementRecorder recorder(&p.main());
  p.item("mSettingsInfHide")->trigger();
  p.random.script({0, 0, 2, 1});
  p.clickQuestion();
  QCOMPARE(p.text("edVerb"), QString());
  QCOMPARE(recorder.texts, (std::vector<QString>{QStringLiteral(
                               "Fro 1 / 20. Däitsch: spielen. Franséisch: jouer. 3. Persoun "
                               "singulier (f).")}));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
