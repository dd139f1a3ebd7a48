// Every text on a background the program sets keeps a contrast of at least 4.5:1 (WCAG AA),
// under a light and a dark desktop palette. The one exception is the design's own pair: the
// wrong verdict's red on cream. The contrast itself is WCAG 2's, checked against known values.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "a11y/focusring.h"
#include "conj1.h"
#include "support/palettes.h"
#include "support/program.h"
#include "support/program_test.h"
#include "support/test_classes.h"

namespace {

struct Pair {
  QString name;
  QColor text, background;
};

}  // namespace

// The contrast ratio alone, on colours.
class TestContrastRatio : public QObject {
  Q_OBJECT

 private slots:
  void contrastRatioOfKnownPairs_data();
  void contrastRatioOfKnownPairs();
};

// The program's texts on their backgrounds.
class TestContrast : public ProgramTest {
  Q_OBJECT

 private slots:
  void textsReadable_data();
  void textsReadable();
};

void TestContrastRatio::contrastRatioOfKnownPairs_data() {
  QTest::addColumn<QColor>("a");
  QTest::addColumn<QColor>("b");
  QTest::addColumn<double>("ratio");
  // WCAG 2's own examples and figures that contrast checkers give, to two decimals.
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
  QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
  QTest::newRow("the same colour") << QColor(0x30, 0x8c, 0xc6) << QColor(0x30, 0x8c, 0xc6) << 1.0;
  QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
  QTest::newRow("#308cc6 on #323232")
      << QColor(0x30, 0x8c, 0xc6) << QColor(0x32, 0x32, 0x32) << 3.48;
}

void TestContrastRatio::contrastRatioOfKnownPairs() {
  QFETCH(QColor, a);
  QFETCH(QColor, b);
  QFETCH(double, ratio);
  QCOMPARE(std::round(ContrastRatio(a, b) * 100) / 100, ratio);
}

void TestContrast::textsReadable_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::newRow("light") << LightPalette();
  QTest::newRow("dark") << DarkPalette();
  QTest::newRow("light views on a dark window") << MixedPalette();
}

void TestContrast::textsReadable() {
  QFETCH(QPalette, palette);
  restartUnder(palette);
  std::vector<Pair> pairs;
  {
    Program& p = program();
    auto field = [&](const char* name) {
      QLineEdit* shown = p.field(name);
      pairs.push_back({QString::fromUtf8(name), shown->palette().color(QPalette::Text),
                       shown->palette().color(QPalette::Base)});
    };
    for (const char* name : {"edVerb", "edVerbGe", "edVerbFr", "edConj", "edEval", "edQuestions",
                             "edCorrect", "edFalse", "edSuccess", "edAnswer"}) {
      field(name);
    }
    // The points on lime, then on red, and a right verdict on cream.
    p.random.script({0, 1, 0, 0, 1, 0, 0, 0, 0});
    p.clickQuestion();
    p.answerWith(QStringLiteral("mir spillen"));
    field("edEval");
    field("edSuccess");
    p.clickQuestion();
    p.answerWith(QStringLiteral("?"));
    p.clickQuestion();
    p.answerWith(QStringLiteral("?"));
    QCOMPARE(p.text("edSuccess"), QStringLiteral("20"));
    field("edSuccess");
    QLineEdit* wrong = p.field("edEval");
    QCOMPARE(wrong->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(wrong->palette().color(QPalette::Base), QColor(255, 251, 240));
    // Yellow: 1 of 2 on 100 is 50.
    p.item("mExerciseNew")->trigger();
    p.item("mSettingsP100")->trigger();
    p.random.script({0, 1, 0, 0, 1, 0});
    p.clickQuestion();
    p.answerWith(QStringLiteral("mir spillen"));
    p.clickQuestion();
    p.answerWith(QStringLiteral("?"));
    QCOMPARE(p.text("edSuccess"), QStringLiteral("50"));
    field("edSuccess");

    p.dialogs.answer(QStringLiteral("spillen"));
    p.item("mExerciseConj")->trigger();
    auto* details = fConj->findChild<QPlainTextEdit*>("edVerbDetails");
    pairs.push_back({"edVerbDetails", details->palette().color(QPalette::Text),
                     details->palette().color(QPalette::Base)});
    auto* grid = fConj->findChild<QTableWidget*>("sgConj");
    // A form on the grid's own colours, the titles on the colours of its headers.
    QTableWidgetItem* form = grid->item(0, 0);
    QCOMPARE(form->foreground().style(), Qt::NoBrush);
    QCOMPARE(form->background().style(), Qt::NoBrush);
    pairs.push_back({QStringLiteral("sgConj form"), grid->palette().color(QPalette::Text),
                     grid->palette().color(QPalette::Base)});
    for (QHeaderView* titles : {grid->horizontalHeader(), grid->verticalHeader()}) {
      pairs.push_back({QStringLiteral("sgConj titles"),
                       titles->palette().color(QPalette::ButtonText),
                       titles->palette().color(QPalette::Button)});
    }

    p.item("mHelpAbout")->trigger();
    auto* about = p.main().findChild<QWidget*>("pnAbout");
    const QColor notice = about->palette().color(QPalette::Window);
    QCOMPARE(notice, QColor(255, 255, 220));
    for (QLabel* label : about->findChildren<QLabel*>()) {
      pairs.push_back({label->objectName(), label->palette().color(QPalette::WindowText), notice});
    }
    auto* cross = about->findChild<QToolButton*>("btClose");
    pairs.push_back({"pnAbout btClose", cross->palette().color(QPalette::ButtonText), notice});
  }

  for (const Pair& pair : pairs) {
    const double contrast = ContrastRatio(pair.text, pair.background);
    QVERIFY2(contrast >= 4.5,
             qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                            .arg(pair.name, pair.text.name(), pair.background.name())
                            .arg(contrast, 0, 'f', 2)));
  }
}

TARVELON_TEST_MAIN(TestContrastRatio, TestContrast)
#include "tst_contrast.moc"
