// What a screen reader announces: a button or label by what it shows, a window by its title, a
// field by the label that names it.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "conj1.h"
#include "help.h"
#include "support/program.h"

namespace {

QString Name(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (accessible == nullptr) qFatal("no accessible interface");
  return accessible->text(QAccessible::Name);
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    program = std::make_unique<Program>();
    program->main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&program->main()));
  }
  void cleanup() { program.reset(); }

  void buttonAndLabelNamesFollowTheirText();
  void fieldsAreNamedByTheirLabels();
  void aboutNoticeAndWindowsByTheirTexts();
  void everyButtonAndLabelCarriesItsText();

 private:
  std::unique_ptr<Program> program;
};

void TestAccessibility::buttonAndLabelNamesFollowTheirText() {
  Program& p = *program;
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
  Program& p = *program;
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
  Program& p = *program;
  p.item("mHelpAbout")->trigger();
  auto* notice = p.main().findChild<QWidget*>("pnAbout");
  QVERIFY(notice->isVisible());
  auto* title = notice->findChild<QLabel*>("laTitle");
  auto* text = notice->findChild<QLabel*>("laText");
  QCOMPARE(Name(title), QStringLiteral("Iwwer Tarvelon."));
  QCOMPARE(Name(text), text->text());
  QVERIFY(Name(text).startsWith(QStringLiteral("Tarvelon ass ee Programm")));
  QCOMPARE(Name(notice), QStringLiteral("Iwwer Tarvelon."));

  QCOMPARE(Name(&p.main()), QStringLiteral("Lëtzebuergesch Verben: Indikativ Präsens"));
  QCOMPARE(Name(fConj), QStringLiteral("Lëtzebuergesch Verben"));
  QCOMPARE(Name(fHelp), QStringLiteral("Tarvelon: Programm Hëllef"));
  for (QWidget* window : {static_cast<QWidget*>(fConj), static_cast<QWidget*>(fHelp)}) {
    QCOMPARE(Name(window), window->windowTitle());
    QVERIFY(!window->accessibleDescription().isEmpty());
  }
}

void TestAccessibility::everyButtonAndLabelCarriesItsText() {
  Program& p = *program;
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
