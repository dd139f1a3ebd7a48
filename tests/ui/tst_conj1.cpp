// The conjugation window: its layout, the grid of forms and the explanation it shows.
#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "analysis.h"
#include "conj1.h"
#include "conjugation.h"
#include "irregulars.h"
#include "support/program.h"
#include "support/records.h"
#include "verbs.h"

namespace {

using testing_support::Record;
using enum TVerbCategory;

const QString kUnknown =
    " ass e Verb, dat den \"Tarvelon\"-Programm net kennt! Seng Konjugatioun, wéi hei "
    "affichéiert, ass ouni Garantie a kann, speziell da wann et sech ëm e Verb mat Metaphonèse "
    "handelt, een oder méi Feeler opweisen!";
const QString kUnclear =
    "De Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng eventuell "
    "Metaphonèse ugeet) fonnt an et wéi e reegelméissegt Verb, ënner Berécksiichtegung vun den "
    "Orthographie-Reegelen, konjugéiert.";
const QString kPronominal =
    "Keng Garantie, datt dëst Verb eng Pronominalform huet; och net auszeschléissen, datt et mam "
    "Dativ konjugéiert misst ginn!";

// A small list: a regular verb, a pronominal one, one never pronominal, an impersonal one and an
// irregular base verb with its forms.
TVerbs SampleVerbs() {
  return {Record("spillen", "-", "-", "-", "R"),   Record("wäschen", "P", "A", "-", "S"),
          Record("schwätzen", "-", "-", "-", "R"), Record("reenen", "I", "-", "-", "R"),
          Record("an-bidden", "-", "A", "S", "R"), Record("goen", "-", "A", "-", "I")};
}

TIrregularForms SampleIrregulars() {
  return TIrregularForms::Parse(
      "[goen]\nsg1=ginn\nsg2=gees\nsg3=geet\npl1=ginn\npl2=gitt\npl3=ginn\n");
}

}  // namespace

class TestConj : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void layout();
  void gridTitles();
  void showsListedVerb();
  void showsPronominalAndSechAlone_data();
  void showsPronominalAndSechAlone();
  void impersonalVerbHasOneForm();
  void eachLineIsOneMemoLine();
  void clearDetailsKeepsTitleAndGrid();
  void closeHidesAndKeepsContents();

 private:
  QPlainTextEdit* memo() const { return window->findChild<QPlainTextEdit*>("edVerbDetails"); }
  QLabel* title() const { return window->findChild<QLabel*>("stTitle"); }
  QStringList memoLines() const;
  QStringList formCells() const;
  QStringList formsOf(const TVerb& record) const;
  void request(std::string_view typed);

  TfConj* window = nullptr;
  TVerbs verbs = SampleVerbs();
  TIrregularForms irregulars = SampleIrregulars();
};

void TestConj::init() {
  window = new TfConj;
}

void TestConj::cleanup() {
  delete window;
  window = nullptr;
}

QStringList TestConj::memoLines() const {
  QStringList lines;
  for (QTextBlock block = memo()->document()->begin(); block.isValid(); block = block.next()) {
    lines.append(block.text());
  }
  return lines;
}

QStringList TestConj::formCells() const {
  QStringList cells;
  for (int column = 1; column <= 2; ++column) {
    for (int row = 1; row <= 3; ++row) cells.append(GridText(window, column, row));
  }
  return cells;
}

// The six forms cell by cell: column 1 singular, column 2 plural, row n person n, gender "m".
QStringList TestConj::formsOf(const TVerb& record) const {
  QStringList forms;
  for (const char* number : {"singulier", "pluriel"}) {
    for (int person = 1; person <= 3; ++person) {
      forms.append(
          QString::fromStdString(ConjugatePerson(record, number, person, "m", irregulars)));
    }
  }
  return forms;
}

// What the main window does for a confirmed request.
void TestConj::request(std::string_view typed) {
  window->ClearDetails();
  window->ShowAnalysis(AnalyseVerb(typed, verbs, TVerbIndex(verbs)), irregulars);
}

void TestConj::layout() {
  QVERIFY(!window->isVisible());
  QCOMPARE(window->windowTitle(), QString("Lëtzebuergesch Verben"));
  QCOMPARE(window->pos(), QPoint(486, 330));
  QCOMPARE(window->size(), QSize(678, 403));
  QCOMPARE(window->minimumSize(), window->maximumSize());
  const Qt::WindowFlags flags = window->windowFlags();
  QVERIFY(flags.testFlag(Qt::Window));
  QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
  for (Qt::WindowType icon : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                              Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
    QVERIFY(!flags.testFlag(icon));
  }

  QCOMPARE(title()->geometry(), QRect(16, 16, 648, 29));
  QCOMPARE(title()->text(), QString("Indikativ Präsens "));
  QCOMPARE(title()->font().pixelSize(), 18);
  QVERIFY(title()->font().bold());

  auto* grid = window->findChild<QTableWidget*>("sgConj");
  QVERIFY(grid);
  // Framed by the window, one pixel around it, as its own frame would be.
  QCOMPARE(grid->frameShape(), QFrame::NoFrame);
  QCOMPARE(grid->geometry().adjusted(-1, -1, 1, 1), QRect(15, 56, 648, 112));
  // The title row and column are the headers: 96 wide and 27 high, beside and above the forms.
  QCOMPARE(grid->columnCount(), 2);
  QCOMPARE(grid->rowCount(), 3);
  QCOMPARE(grid->verticalHeader()->width(), 96);
  QCOMPARE(grid->horizontalHeader()->height(), 27);
  QVERIFY(!grid->verticalHeader()->isHidden() && !grid->horizontalHeader()->isHidden());
  QCOMPARE((QList<int>{grid->columnWidth(0), grid->columnWidth(1)}), (QList<int>{275, 273}));
  for (int row = 0; row < 3; ++row) QCOMPARE(grid->rowHeight(row), 27);
  QCOMPARE(grid->font().pixelSize(), 17);
  QCOMPARE(grid->horizontalHeader()->font().pixelSize(), 17);
  QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 3; ++row) {
      QVERIFY(!(grid->item(row, column)->flags() & Qt::ItemIsEditable));
    }
  }
  // All the rows and columns are visible without scrolling.
  QVERIFY(grid->height() - 2 * grid->frameWidth() >= 4 * 27);
  QVERIFY(grid->width() - 2 * grid->frameWidth() >= 96 + 275 + 273);

  QPlainTextEdit* details = memo();
  QCOMPARE(details->frameShape(), QFrame::NoFrame);
  QCOMPARE(details->geometry().adjusted(-1, -1, 1, 1), QRect(15, 176, 648, 168));
  QVERIFY(details->isReadOnly());
  QCOMPARE(details->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(details->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(details->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(details->font().pixelSize(), 15);
  QCOMPARE(details->palette().color(QPalette::Base), QColor(255, 251, 240));

  auto* close = window->findChild<QPushButton*>("btClose");
  QVERIFY(close);
  QCOMPARE(close->geometry(), QRect(569, 360, 94, 31));
  QCOMPARE(close->text(), QString("Zoumaachen"));
  QVERIFY(!close->isDefault() && !close->autoDefault());

  // Every control can be told apart by a screen reader.
  for (QWidget* control : QList<QWidget*>{title(), grid, details, close}) {
    QVERIFY2(!QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
                  ->text(QAccessible::Name)
                  .isEmpty(),
             qPrintable(control->objectName()));
    QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
  }
}

void TestConj::gridTitles() {
  const QStringList expected{"", "1. Persoun", "2. Persoun", "3. Persoun", "Singulier", "Pluriel"};
  const QStringList titles{GridText(window, 0, 0), GridText(window, 0, 1), GridText(window, 0, 2),
                           GridText(window, 0, 3), GridText(window, 1, 0), GridText(window, 2, 0)};
  QCOMPARE(titles, expected);
  request("spillen");
  const QStringList after{GridText(window, 0, 0), GridText(window, 0, 1), GridText(window, 0, 2),
                          GridText(window, 0, 3), GridText(window, 1, 0), GridText(window, 2, 0)};
  QCOMPARE(after, expected);
}

void TestConj::showsListedVerb() {
  request("abidden");  // stored "an-bidden", typed in its n-rule form
  QVERIFY(window->isVisible());
  QCOMPARE(title()->text(), QString("Indikativ Präsens vum Verb: abidden"));
  QCOMPARE(memoLines(), QStringList{"\"Abidden\" huet e reegelméissegen Indikativ Präsens."});
  QCOMPARE(formCells(), formsOf(AnalyseVerb("abidden", verbs, TVerbIndex(verbs)).VerbRecord));
  QCOMPARE(GridText(window, 1, 1), QString("ech bidden an"));
  QCOMPARE(GridText(window, 2, 3), QString("si bidden an"));

  // A second request refills the same window.
  request("spillen");
  QCOMPARE(title()->text(), QString("Indikativ Präsens vum Verb: spillen"));
  QCOMPARE(formCells(), (QStringList{"ech spillen", "du spills", "hie spillt", "mir spillen",
                                     "dir spillt", "si spillen"}));
  QCOMPARE(memoLines(), QStringList{"\"Spillen\" huet e reegelméissegen Indikativ Präsens."});
}

void TestConj::showsPronominalAndSechAlone_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expectedTitle");
  QTest::addColumn<int>("memoLineCount");
  QTest::addColumn<QString>("firstForm");

  QTest::newRow("listed P typed without sech")
      << "wäschen"
      << "Indikativ Präsens vum Verb: sech wäschen" << 1 << "ech wäsche mech";
  QTest::newRow("never pronominal, sech dropped")
      << "sech schwätzen"
      << "Indikativ Präsens vum Verb: schwätzen" << 1 << "ech schwätzen";
  QTest::newRow("unlisted with sech")
      << "sech fléiwen"
      << "Indikativ Präsens vum Verb: sech fléiwen" << 3 << "ech fléiwe mech";
  QTest::newRow("sech alone") << "sech "
                              << "Indikativ Präsens vum Verb: sech " << 3 << "";
}

void TestConj::showsPronominalAndSechAlone() {
  QFETCH(QString, typed);
  QFETCH(QString, expectedTitle);
  QFETCH(int, memoLineCount);
  QFETCH(QString, firstForm);

  request(typed.toStdString());
  QCOMPARE(title()->text(), expectedTitle);
  const QStringList lines = memoLines();
  QCOMPARE(lines.size(), memoLineCount);
  if (memoLineCount == 3) QCOMPARE(lines.last(), kPronominal);
  if (typed == "sech ") {
    QVERIFY(lines.first().startsWith("\"\" ass e Verb"));
    QCOMPARE(lines.at(1), kUnclear);
    // The forms of an empty infinitive are whatever the engine makes of it; the grid shows them.
    const std::array<std::string, 6> forms =
        ConjugationGrid(AnalyseVerb("sech ", verbs, TVerbIndex(verbs)).VerbRecord, irregulars);
    for (std::size_t i = 0; i < forms.size(); ++i) {
      QCOMPARE(formCells().at(static_cast<qsizetype>(i)), QString::fromStdString(forms[i]));
    }
  } else {
    QCOMPARE(GridText(window, 1, 1), firstForm);
  }
}

void TestConj::impersonalVerbHasOneForm() {
  request("reenen");
  QCOMPARE(formCells(),
           (QStringList{"------", "------", "ët reent", "------", "------", "------"}));
  QCOMPARE(GridText(window, 1, 3), QString("ët reent"));
}

void TestConj::eachLineIsOneMemoLine() {
  request("sech ofgoen");  // "of" + the listed irregular "goen"
  QCOMPARE(title()->text(), QString("Indikativ Präsens vum Verb: sech ofgoen"));
  const QStringList lines = memoLines();
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines.at(0), "\"Ofgoen\"" + kUnknown);
  QCOMPARE(lines.at(1), QString("De Programm geet dervun aus, datt \"of\" en trennbare Präfix "
                                "ass an d'Verb d'selwecht wéi \"goen\" konjugéiert gëtt, "
                                "also: onreegelméissegt Verb."));
  QCOMPARE(lines.at(2), kPronominal);
  QCOMPARE(memo()->document()->blockCount(), 3);
}

void TestConj::clearDetailsKeepsTitleAndGrid() {
  request("spillen");
  const QStringList cells = formCells();
  window->ClearDetails();
  QCOMPARE(memo()->toPlainText(), QString());
  QCOMPARE(memo()->document()->blockCount(), 1);
  QCOMPARE(title()->text(), QString("Indikativ Präsens vum Verb: spillen"));
  QCOMPARE(formCells(), cells);
  QVERIFY(window->isVisible());
}

void TestConj::closeHidesAndKeepsContents() {
  QPointer<TfConj> guard(window);
  request("goen");
  QCOMPARE(formCells(),
           (QStringList{"ech ginn", "du gees", "hie geet", "mir ginn", "dir gitt", "si ginn"}));
  QTest::mouseClick(window->findChild<QPushButton*>("btClose"), Qt::LeftButton);
  QVERIFY(!window->isVisible());
  QCoreApplication::processEvents();
  QVERIFY(guard);
  QCOMPARE(title()->text(), QString("Indikativ Präsens vum Verb: goen"));
  QCOMPARE(memoLines(), QStringList{"\"Goen\" ass en onreegelméissegt Verb."});

  request("spillen");
  QVERIFY(window->isVisible());
}

QTEST_MAIN(TestConj)
#include "tst_conj1.moc"
