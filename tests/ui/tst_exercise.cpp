// The exercise and its settings, played through the main window's own components.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "support/announcements.h"
#include "support/program.h"
#include "support/program_test.h"
#include "support/verbline.h"

using testing_support::VerbLine;

namespace {

const QColor kCream(255, 251, 240);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

QColor Background(QLineEdit* field) {
  return field->palette().color(QPalette::Base);
}
QColor TextColour(QLineEdit* field) {
  return field->palette().color(QPalette::Text);
}

}  // namespace

class TestExercise : public ProgramTest {
  Q_OBJECT

 private slots:
  void firstQuestionAfterStartUp();
  void wholeExerciseToItsEnd();
  void newExerciseDropsTheOpenQuestion();
  void checkItemsSwitchOncePerChoice();
  void hideInfinitiveEmptiesAtOnceAndStaysEmpty();
  void noPluralAndImpersonalVerbs();
  void filtersSwitchedMidQuestionLeaveItAlone();
  void noFrenchRedrawsIerenVerbs();
  void noFrenchWithOnlyIerenVerbsRefusesToDraw();
  void irregularVerbWithoutFormsIsNeverAsked();
  void questionCount_data();
  void questionCount();
  void questionCountChangedMidExercise();
};

void TestExercise::firstQuestionAfterStartUp() {
  Program& p = program();
  QCOMPARE(p.random.seeds, std::vector<std::uint64_t>{kClockTicks});
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro"));
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));

  p.random.script({0, 1, 0});  // spillen, pluriel, person 1
  p.clickQuestion();
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 1 / 20"));
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Äntwert"));
  QCOMPARE(p.text("edVerb"), QStringLiteral("spillen"));
  QCOMPARE(p.text("edVerbGe"), QStringLiteral("spielen"));
  QCOMPARE(p.text("edVerbFr"), QStringLiteral("jouer"));
  QCOMPARE(p.text("edConj"), QStringLiteral("1. Persoun pluriel"));
  QVERIFY(p.text("edAnswer").isEmpty());
  QTRY_VERIFY(p.field("edAnswer")->hasFocus());
  for (const char* counter : {"edQuestions", "edCorrect", "edFalse", "edSuccess"}) {
    QVERIFY2(p.text(counter).isEmpty(), counter);
  }
  QCOMPARE(p.random.bounds, (std::vector<std::size_t>{3, 2, 3}));
}

void TestExercise::wholeExerciseToItsEnd() {
  Program& p = program();
  p.dialogs.answer(QStringLiteral("5"));
  p.item("mSettingsQuestions")->trigger();
  p.item("mExerciseNew")->trigger();

  struct Step {
    std::initializer_list<std::size_t> draws;
    const char* verb;
    const char* person;
    QString typed;
    const char* verdict;
    bool right;
    const char* counts[3];
    const char* points;
    QColor colour;
  };
  // On 60 up to the fourth answer; "Punkten op 100" is switched on while the fifth is open.
  const Step steps[] = {
      {{0, 1, 0},
       "spillen",
       "1. Persoun pluriel",
       "Mir spillen",
       "Falsch! Richteg = mir spillen",
       false,
       {"1", "0", "1"},
       "0",
       kRed},
      {{1},
       "reenen",
       "3. Persoun singulier (n)",
       "ët reent",
       "Richteg!",
       true,
       {"2", "1", "1"},
       "30",
       kYellow},
      {{0, 0, 2, 0},
       "spillen",
       "3. Persoun singulier (m)",
       "hie spillt",
       "Richteg!",
       true,
       {"3", "2", "1"},
       "40",
       kLime},
      {{2, 0, 1},
       "studéieren",
       "2. Persoun singulier",
       "du studéiers",
       "Richteg!",
       true,
       {"4", "3", "1"},
       "45",
       kLime},
      {{0, 1, 1},
       "spillen",
       "2. Persoun pluriel",
       "dir spillt",
       "Richteg!",
       true,
       {"5", "4", "1"},
       "80",
       kLime},
  };
  int number = 0;
  for (const Step& step : steps) {
    ++number;
    p.random.script(step.draws);
    p.clickQuestion();
    QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro %1 / 5").arg(number));
    QCOMPARE(p.text("edVerb"), QString::fromUtf8(step.verb));
    QCOMPARE(p.text("edConj"), QString::fromUtf8(step.person));
    QVERIFY(p.text("edEval").isEmpty());
    if (number == 5) {
      p.item("mSettingsP100")->trigger();
      QCOMPARE(p.text("edSuccess"), QStringLiteral("45"));  // not recomputed at the switch
    }
    p.answerWith(step.typed);
    QCOMPARE(p.text("edEval"), QString::fromUtf8(step.verdict));
    QCOMPARE(TextColour(p.field("edEval")),
             step.right ? QColor(Qt::black) : kRed);  // the field's own text colour on cream
    QCOMPARE(p.text("edQuestions"), QString::fromUtf8(step.counts[0]));
    QCOMPARE(p.text("edCorrect"), QString::fromUtf8(step.counts[1]));
    QCOMPARE(p.text("edFalse"), QString::fromUtf8(step.counts[2]));
    QCOMPARE(p.text("edSuccess"), QString::fromUtf8(step.points));
    QCOMPARE(Background(p.field("edSuccess")), step.colour);
    QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));
    QCOMPARE(p.text("edAnswer"), step.typed);  // the typed text stays
    QCOMPARE(p.dialogs.informationTexts().size(), number == 5 ? 1 : 0);
  }
  QCOMPARE(p.random.left(), std::size_t{0});
  QCOMPARE(p.dialogs.shown.at(0).title, QStringLiteral("Lëtzebuergesch Verben"));
  QCOMPARE(p.dialogs.shown.at(0).text, QStringLiteral("Enn vum Exercice..."));

  // Ended: further clicks draw nothing and change nothing, and each is told why, with the menu
  // item that starts a new exercise.
  AnnouncementRecorder heard(&p.main());
  const std::size_t draws = p.random.bounds.size();
  for (int i = 0; i < 3; ++i) p.clickQuestion();
  QCOMPARE(heard.texts.size(), std::size_t{3});
  // The item and its menu named as the window shows them, each in its place.
  const QString over =
      QStringLiteral(
          "Den Exercice ass eriwwer. En neien Exercice fänkt Dir mat \"%1\" am Menü "
          "\"%2\" un.")
          .arg(p.item("mExerciseNew")->text(), p.main().findChild<QMenu*>("mExercise")->title());
  QCOMPARE(over, QStringLiteral("Den Exercice ass eriwwer. En neien Exercice fänkt Dir mat \"Neien "
                                "Exercice\" am Menü \"Exercice\" un."));
  for (const QString& text : heard.texts) QCOMPARE(text, over);
  QCOMPARE(p.random.bounds.size(), draws);
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 5 / 5"));
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));
  QCOMPARE(p.text("edSuccess"), QStringLiteral("80"));
  QCOMPARE(p.dialogs.shown.size(), std::size_t{1});

  p.item("mExerciseNew")->trigger();
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro"));
  for (const char* name : {"edVerb", "edVerbGe", "edVerbFr", "edConj", "edAnswer", "edEval",
                           "edQuestions", "edCorrect", "edFalse", "edSuccess"}) {
    QVERIFY2(p.text(name).isEmpty(), name);
  }
  QCOMPARE(Background(p.field("edSuccess")), kCream);
  QVERIFY(p.item("mSettingsP100")->isChecked());  // settings survive a new exercise
  p.random.script({0, 0, 0});
  p.clickQuestion();
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 1 / 5"));
}

void TestExercise::newExerciseDropsTheOpenQuestion() {
  Program& p = program();
  p.random.script({0, 1, 0});
  p.clickQuestion();
  p.answerWith(QStringLiteral("mir spillen"));
  p.random.script({0, 1, 0});
  p.clickQuestion();
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Äntwert"));
  p.item("mExerciseNew")->trigger();
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));
  p.random.script({0, 1, 0});
  p.clickQuestion();
  p.answerWith(QStringLiteral("mir spillen"));
  // Counted neither right nor wrong: one question, one right.
  QCOMPARE(p.text("edQuestions"), QStringLiteral("1"));
  QCOMPARE(p.text("edCorrect"), QStringLiteral("1"));
  QCOMPARE(p.text("edFalse"), QStringLiteral("0"));
}

void TestExercise::checkItemsSwitchOncePerChoice() {
  Program& p = program();
  for (const char* name :
       {"mSettingsP100", "mSettingsInfHide", "mSettingsNoFrench", "mSettingsNoPlural"}) {
    QAction* item = p.item(name);
    QVERIFY2(item->isCheckable(), name);
    QVERIFY2(!item->isChecked(), name);
    QSignalSpy toggled(item, &QAction::toggled);
    item->trigger();
    QVERIFY2(item->isChecked(), name);
    item->trigger();
    QVERIFY2(!item->isChecked(), name);
    item->trigger();
    QVERIFY2(item->isChecked(), name);
    QVERIFY(!toggled.isEmpty());
    QCOMPARE(toggled.last().at(0).toBool(), true);
  }
  // The handlers themselves switch the mark too, when called without the menu.
  const bool before = p.item("mSettingsNoPlural")->isChecked();
  p.main().mSettingsNoPluralClick();
  QCOMPARE(p.item("mSettingsNoPlural")->isChecked(), !before);
}

void TestExercise::hideInfinitiveEmptiesAtOnceAndStaysEmpty() {
  Program& p = program();
  p.random.script({0, 1, 0});
  p.clickQuestion();
  QCOMPARE(p.text("edVerb"), QStringLiteral("spillen"));
  p.item("mSettingsInfHide")->trigger();
  QVERIFY(p.text("edVerb").isEmpty());
  QCOMPARE(p.text("edVerbGe"), QStringLiteral("spielen"));
  QCOMPARE(p.text("edVerbFr"), QStringLiteral("jouer"));
  p.item("mSettingsInfHide")->trigger();  // off again: the infinitive does not come back
  QVERIFY(p.text("edVerb").isEmpty());
  p.answerWith(QStringLiteral("mir spillen"));

  p.item("mSettingsInfHide")->trigger();
  p.random.script({2, 1, 2});
  p.clickQuestion();
  QVERIFY(p.text("edVerb").isEmpty());
  QCOMPARE(p.text("edVerbGe"), QStringLiteral("studieren"));
  p.answerWith(QStringLiteral("si studéieren"));
  QCOMPARE(p.text("edEval"), QStringLiteral("Richteg!"));

  p.item("mSettingsInfHide")->trigger();
  p.random.script({2, 1, 2});
  p.clickQuestion();
  QCOMPARE(p.text("edVerb"), QStringLiteral("studéieren"));
}

void TestExercise::noPluralAndImpersonalVerbs() {
  Program& p = program();
  p.item("mSettingsNoPlural")->trigger();
  struct Case {
    std::initializer_list<std::size_t> draws;
    std::vector<std::size_t> bounds;
    const char* person;
    const char* answer;
  };
  const Case cases[] = {
      {{0, 0}, {3, 3}, "1. Persoun singulier", "ech spillen"},
      {{0, 2, 1}, {3, 3, 3}, "3. Persoun singulier (f)", "si spillt"},
      {{1}, {3}, "3. Persoun singulier (n)", "ët reent"},
  };
  for (const Case& c : cases) {
    p.random.bounds.clear();
    p.random.script(c.draws);
    p.clickQuestion();
    QCOMPARE(p.random.bounds, c.bounds);
    QCOMPARE(p.text("edConj"), QString::fromUtf8(c.person));
    p.answerWith(QString::fromUtf8(c.answer));
    QCOMPARE(p.text("edEval"), QStringLiteral("Richteg!"));
  }
  // Off again: an impersonal verb still gets nothing drawn.
  p.item("mSettingsNoPlural")->trigger();
  p.random.bounds.clear();
  p.random.script({1});
  p.clickQuestion();
  QCOMPARE(p.random.bounds, std::vector<std::size_t>{3});
  QCOMPARE(p.text("edConj"), QStringLiteral("3. Persoun singulier (n)"));
  QCOMPARE(p.random.left(), std::size_t{0});
}

void TestExercise::filtersSwitchedMidQuestionLeaveItAlone() {
  Program& p = program();
  p.random.script({2, 1, 1});
  p.clickQuestion();
  p.item("mSettingsNoFrench")->trigger();
  p.item("mSettingsNoPlural")->trigger();
  QCOMPARE(p.text("edVerb"), QStringLiteral("studéieren"));
  QCOMPARE(p.text("edConj"), QStringLiteral("2. Persoun pluriel"));
  p.answerWith(QStringLiteral("dir studéiert"));
  QCOMPARE(p.text("edEval"), QStringLiteral("Richteg!"));
}

void TestExercise::noFrenchRedrawsIerenVerbs() {
  Program& p = program();
  p.item("mSettingsNoFrench")->trigger();
  p.random.script({2, 2, 0, 0, 0});
  p.clickQuestion();
  QCOMPARE(p.text("edVerb"), QStringLiteral("spillen"));
  QCOMPARE(p.random.bounds, (std::vector<std::size_t>{3, 3, 3, 2, 3}));
}

void TestExercise::noFrenchWithOnlyIerenVerbsRefusesToDraw() {
  restart(std::map<QString, std::string>{
      {"verbes.txt", VerbLine("studéieren", "", "", "", "R", "studieren", "étudier") + "\n" +
                         VerbLine("léieren", "", "", "", "R", "lernen", "apprendre") + "\n"}});
  Program& p = program();
  p.item("mSettingsNoFrench")->trigger();
  p.clickQuestion();
  p.clickQuestion();
  QCOMPARE(p.dialogs.shown.size(), std::size_t{2});
  QVERIFY(p.dialogs.shown[0].text.contains(QStringLiteral("éieren")));
  QVERIFY(p.random.bounds.empty());
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro"));
  QCOMPARE(p.button("btQuestion")->text(), QStringLiteral("Fro"));

  p.item("mSettingsNoFrench")->trigger();
  p.random.script({1, 0, 0});
  p.clickQuestion();
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 1 / 20"));
  QCOMPARE(p.text("edVerb"), QStringLiteral("léieren"));
}

void TestExercise::irregularVerbWithoutFormsIsNeverAsked() {
  // No "irreguliers.txt": "hunn" has no forms, so its answer would be the pronoun alone.
  const std::string regular = VerbLine("spillen", "", "", "", "R", "spielen", "jouer");
  const std::string irregular = VerbLine("hunn", "", "", "", "I", "haben", "avoir");
  restart(std::map<QString, std::string>{{"verbes.txt", regular + "\n" + irregular + "\n"}});
  Program& p = program();
  for (int i = 0; i < 100; ++i) {
    const std::size_t number = static_cast<std::size_t>(i % 2);
    const std::size_t person = static_cast<std::size_t>(i % 3);
    // "hunn" drawn first, for every number and person (and a gender in the third singular),
    // then "spillen" in the plural.
    p.random.script({1, number, person});
    if (number == 0 && person == 2) p.random.script({static_cast<std::size_t>(i % 3)});
    p.random.script({0, 1, person});
    p.clickQuestion();
    QCOMPARE(p.text("edVerb"), QStringLiteral("spillen"));
    QVERIFY(p.text("edVerbGe") != QStringLiteral("haben"));
    p.item("mExerciseNew")->trigger();
  }
  QCOMPARE(p.random.left(), std::size_t{0});
  QVERIFY(p.dialogs.shown.empty());

  restart(std::map<QString, std::string>{{"verbes.txt", irregular}});
  Program& only = program();
  only.clickQuestion();
  QCOMPARE(only.dialogs.shown.size(), std::size_t{1});
  QVERIFY(only.dialogs.shown[0].text.contains(QStringLiteral("irreguliers.txt")));
  QVERIFY(only.random.bounds.empty());
  QCOMPARE(only.label("laQuestion")->text(), QStringLiteral("Fro"));
  QCOMPARE(only.button("btQuestion")->text(), QStringLiteral("Fro"));
}

void TestExercise::questionCount_data() {
  QTest::addColumn<QStringList>("inputs");    // "<cancel>" cancels the box
  QTest::addColumn<QStringList>("defaults");  // the edit line as each box opens
  QTest::addColumn<QString>("total");         // of the next exercise
  QTest::addColumn<QStringList>("errors");

  const QStringList none;
  QTest::newRow("3 raised to 5") << QStringList{"3"} << QStringList{"20"} << "5" << none;
  QTest::newRow("0 raised to 5") << QStringList{"0"} << QStringList{"20"} << "5" << none;
  QTest::newRow("-7 raised to 5") << QStringList{"-7"} << QStringList{"20"} << "5" << none;
  QTest::newRow("5") << QStringList{"5"} << QStringList{"20"} << "5" << none;
  QTest::newRow("250") << QStringList{"250"} << QStringList{"20"} << "250" << none;
  QTest::newRow("empty ignored") << QStringList{""} << QStringList{"20"} << "20" << none;
  QTest::newRow("cancelled") << QStringList{"<cancel>"} << QStringList{"20"} << "20" << none;
  QTest::newRow("abc reported") << QStringList{"abc"} << QStringList{"20"} << "20"
                                << QStringList{"\"abc\" is an invalid integer"};
  QTest::newRow("too large reported") << QStringList{"3", "2147483648"} << QStringList{"20", "5"}
                                      << "5" << QStringList{"\"2147483648\" is an invalid integer"};
  QTest::newRow("largest") << QStringList{"2147483647"} << QStringList{"20"} << "2147483647"
                           << none;
}

void TestExercise::questionCount() {
  QFETCH(QStringList, inputs);
  QFETCH(QStringList, defaults);
  QFETCH(QString, total);
  QFETCH(QStringList, errors);
  Program& p = program();
  for (qsizetype i = 0; i < inputs.size(); ++i) {
    const QString& input = inputs[i];
    if (input == QStringLiteral("<cancel>")) {
      p.dialogs.answer(std::nullopt);
    } else {
      p.dialogs.answer(input);
    }
    p.item("mSettingsQuestions")->trigger();
    const FakeDialogs::Asked& asked = p.dialogs.asked.back();
    QCOMPARE(asked.caption, QStringLiteral("Lëtzebuergesch Verben"));
    QCOMPARE(asked.prompt, QStringLiteral("Zuel vun de Froen"));
    QCOMPARE(asked.defaultText, defaults[i]);
  }
  QCOMPARE(p.dialogs.errors, errors);
  p.random.script({0, 0, 0});
  p.clickQuestion();
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 1 / 20"));  // running exercise
  p.item("mExerciseNew")->trigger();
  p.random.script({0, 0, 0});
  p.clickQuestion();
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 1 / %1").arg(total));
  p.dialogs.answer(std::nullopt);
  p.item("mSettingsQuestions")->trigger();
  QCOMPARE(p.dialogs.asked.back().defaultText, total);
}

void TestExercise::questionCountChangedMidExercise() {
  Program& p = program();
  p.dialogs.answer(QStringLiteral("5"));
  p.item("mSettingsQuestions")->trigger();
  p.item("mExerciseNew")->trigger();
  p.random.script({0, 1, 0});
  p.clickQuestion();
  p.dialogs.answer(QStringLiteral("6"));
  p.item("mSettingsQuestions")->trigger();
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 1 / 5"));
  p.random.script(std::vector<std::size_t>(4 * 3, 0));  // four more: spillen, singular, person 1
  for (int i = 0; i < 4; ++i) {
    p.answerWith(QString());
    p.clickQuestion();
  }
  QCOMPARE(p.label("laQuestion")->text(), QStringLiteral("Fro 5 / 5"));
  p.answerWith(QString());
  QCOMPARE(p.dialogs.informationTexts(), QStringList{QStringLiteral("Enn vum Exercice...")});
  QCOMPARE(p.text("edFalse"), QStringLiteral("5"));
  QCOMPARE(p.text("edSuccess"), QStringLiteral("0"));
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
