// Texts shown whole: the fitting itself, on a field, label or cells of the test's own; and in the
// program, the widest person caption and verdict that the shipped verb list can produce, the
// conjugation window's title and cells, and the labels beside their fields.
#include <QAccessible>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "conj1.h"
#include "conjugation.h"
#include "exercise.h"
#include "fittext.h"
#include "irregulars.h"
#include "look.h"
#include "support/program.h"
#include "support/program_test.h"
#include "support/test_classes.h"
#include "tables.h"
#include "verbs.h"

namespace {

const QString kDataDir = QStringLiteral(TARVELON_DATA_DIR);

std::string ReadData(const char* name) {
  QFile file(kDataDir + QLatin1Char('/') + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", name);
  return file.readAll().toStdString();
}

QFont FieldFont(bool bold) {
  QFont font = QApplication::font();
  font.setPixelSize(17);
  font.setBold(bold);
  return font;
}

double Width(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

// The rectangle a line edit draws its text in, less its own margin of 2 pixels on either side.
QRect TextRect(const QLineEdit* field) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->rect();
  option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
  option.state |= QStyle::State_Sunken;
  return field->style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, field)
      .adjusted(2, 0, -2, 0);
}

// One question the exercise can ask, with the numbers that draw it.
struct Drawn {
  QString text;
  std::vector<std::size_t> script;
};

}  // namespace

// The fitting itself, on a field, label or cells of the test's own size, apart from the program.
class TestFitText : public QObject {
  Q_OBJECT

 private slots:
  void fittingAtItsBoundaries_data();
  void fittingAtItsBoundaries();
  void userTextTooWideShowsItsStart();
  void textWiderThanItsLettersApart();
  void labelAtItsBoundaries_data();
  void labelAtItsBoundaries();
  void cellsAtTheirBoundaries_data();
  void cellsAtTheirBoundaries();
};

// The program's windows, with the shipped verb list.
class TestFitTextInTheWindows : public ProgramTest {
  Q_OBJECT

 private slots:
  void initTestCase();
  void widestTextsShownWhole_data();
  void widestTextsShownWhole();
  void listFieldsKeepOneSizeForTheRun();
  void conjugationWindowShowsWholeTexts();
  void labelsKeepAGapToTheirFields();

 private:
  std::map<QString, std::string> shipped;
  TVerbs verbs;
  Drawn widestCaption, widestVerdict;
};

void TestFitText::fittingAtItsBoundaries_data() {
  QTest::addColumn<int>("pixels");  // the size whose width the room is made from
  QTest::addColumn<int>("less");    // pixels taken off that width
  QTest::addColumn<int>("want");    // the size shown, 0 for smaller than `pixels`
  QTest::addColumn<bool>("whole");
  QTest::newRow("room of the text at 17 px") << 17 << 0 << 17 << true;
  QTest::newRow("one pixel less") << 17 << 1 << 0 << true;
  QTest::newRow("room of the text at 9 px") << 9 << 0 << 9 << true;
  QTest::newRow("one pixel less than at 9 px") << 9 << 1 << 9 << false;
}

void TestFitText::fittingAtItsBoundaries() {
  QFETCH(int, pixels);
  QFETCH(int, less);
  QFETCH(int, want);
  QFETCH(bool, whole);
  QFont sized = FieldFont(false);
  sized.setPixelSize(pixels);
  // A text whose width is a whole pixel or rounds up: a line edit rounds the width to the nearest
  // pixel where the fitting rounds it up, and that half pixel of slack would hide a missing one.
  QString text = QStringLiteral("Falsch! Richteg = du verdéngs");
  for (const char* ending : {"", "t", "s", "ts", "st", "e", "es", "en", "ent", "ens"}) {
    const QString candidate = QStringLiteral("Falsch! Richteg = du verdéng") + ending;
    const double fraction = Width(sized, candidate) - std::floor(Width(sized, candidate));
    if (fraction == 0 || fraction >= 0.5) {
      text = candidate;
      break;
    }
  }
  QWidget window;
  auto* field = new QLineEdit(&window);
  field->setReadOnly(true);
  SetDesignFont(field, FieldFont(false));
  field->setGeometry(10, 10, 400, 31);
  const int overhead = field->width() - TextRoomWidth(field);
  const int room = static_cast<int>(std::ceil(Width(sized, text))) - less;
  field->resize(room + overhead, 31);
  QCOMPARE(TextRoomWidth(field), room);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  SetFittedText(field, text);
  const int shown = field->font().pixelSize();
  if (want > 0) {
    QCOMPARE(shown, want);
  } else {
    QVERIFY(shown < pixels);
  }
  QCOMPARE(field->toolTip().isEmpty(), whole);
  // Shown whole means that the caret goes to the end without scrolling the text: it moves as far
  // as in a field with room to spare. (A text cut by less than a pixel may still not scroll.)
  QLineEdit spare(&window);
  spare.setFont(field->font());
  spare.setGeometry(10, 50, 1000, 31);
  spare.setText(text);
  auto caretTravel = [&text](QLineEdit* edit) {
    // A line edit scrolls its text when it paints.
    auto caret = [edit] {
      edit->repaint();
      return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    edit->setCursorPosition(static_cast<int>(text.size()));
    const int end = caret();
    edit->setCursorPosition(0);
    return end - caret();
  };
  if (whole) QCOMPARE(caretTravel(field), caretTravel(&spare));
}

void TestFitText::userTextTooWideShowsItsStart() {
  // The verb list's columns keep a listed text short; a field can still get more than it holds.
  QWidget window;
  auto* shown = new QLineEdit(&window);
  shown->setGeometry(128, 51, 208, 31);
  shown->setReadOnly(true);
  SetDesignFont(shown, FieldFont(true));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QString text =
      QStringLiteral("s'efforcer par tous les moyens et sans le moindre égard pour les autres");
  SetFittedText(shown, text);
  QCOMPARE(shown->text(), text);
  QCOMPARE(shown->font().pixelSize(), kSmallestPixelSize);
  QVERIFY(Width(shown->font(), text) > TextRect(shown).width());
  QCOMPARE(shown->cursorPositionAt(QPoint(TextRect(shown).left() + 1, shown->height() / 2)), 0);
  QCOMPARE(shown->toolTip(), text);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Value), text);

  // A shorter text goes back to the design's font and needs no tool tip.
  SetFittedText(shown, QStringLiteral("acheter"));
  QCOMPARE(shown->font().pixelSize(), 17);
  QVERIFY(shown->font().bold());
  QVERIFY(shown->toolTip().isEmpty());
}

void TestFitText::textWiderThanItsLettersApart() {
  // DejaVu Sans, the desktop's usual font, sets "J" apart from a hyphen before it: the pair lays
  // out about a pixel wider at 17 px than its two letters apart.
  const QFont font = FieldFont(false);
  const QString text = QStringLiteral("-J").repeated(12);
  double letters = 0;
  for (const QChar letter : text) letters += QFontMetricsF(font).horizontalAdvance(letter);
  if (Width(font, text) < letters + 3) QSKIP("the font sets \"-J\" no wider than its letters");
  QWidget window;
  auto* field = new QLineEdit(&window);
  field->setReadOnly(true);
  SetDesignFont(field, font);
  field->setGeometry(10, 10, 400, 31);
  // Room for the letters apart, not for the text as it is laid out.
  const int overhead = field->width() - TextRoomWidth(field);
  field->resize(static_cast<int>(std::ceil(letters)) + 1 + overhead, 31);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  SetFittedText(field, text);
  QVERIFY(field->font().pixelSize() < 17);
  QVERIFY2(Width(field->font(), text) <= TextRoomWidth(field), qPrintable(text));
  QVERIFY(field->toolTip().isEmpty());
}

// A title of the conjugation window: at its design's size, at the smallest size only (whole, with
// no tool tip), or cut even there.
void TestFitText::labelAtItsBoundaries_data() {
  QTest::addColumn<int>("pixels");  // the size whose width the room is made from
  QTest::addColumn<int>("less");    // pixels taken off that width
  QTest::addColumn<bool>("whole");
  QTest::newRow("room of the text at 18 px") << 18 << 0 << true;
  QTest::newRow("room of the text at 9 px") << 9 << 0 << true;
  QTest::newRow("one pixel less than at 9 px") << 9 << 1 << false;
}

void TestFitText::labelAtItsBoundaries() {
  QFETCH(int, pixels);
  QFETCH(int, less);
  QFETCH(bool, whole);
  const QString text = QStringLiteral("Indikativ Präsens vum Verb: sech zesummenzeréckdenken");
  QFont sized = PixelFont(18, true);
  sized.setPixelSize(pixels);
  const int width = static_cast<int>(std::ceil(Width(sized, text))) - less;
  QFont larger = sized;
  larger.setPixelSize(pixels + 1);
  QVERIFY(std::ceil(Width(larger, text)) > width);  // fits at `pixels` or smaller only
  QLabel label;
  SetDesignFont(&label, PixelFont(18, true));
  SetFittedText(&label, text, width);
  QCOMPARE(label.font().pixelSize(), pixels);
  QCOMPARE(label.text() == text, whole);
  QCOMPARE(label.toolTip(), whole ? QString() : text);
  QCOMPARE(label.accessibleName(), whole ? QString() : text);
}

// The six forms of the grid: at the design's size, all at a smaller one (whole, with no tool
// tips), or cut even at the smallest.
void TestFitText::cellsAtTheirBoundaries_data() {
  QTest::addColumn<int>("pixels");  // the size whose width the room of the wider form is made from
  QTest::addColumn<int>("less");
  QTest::addColumn<bool>("whole");
  QTest::newRow("room of the forms at 17 px") << 17 << 0 << true;
  QTest::newRow("room of the forms at 12 px") << 12 << 0 << true;
  QTest::newRow("room of the forms at 9 px") << 9 << 0 << true;
  QTest::newRow("one pixel less than at 9 px") << 9 << 1 << false;
}

void TestFitText::cellsAtTheirBoundaries() {
  QFETCH(int, pixels);
  QFETCH(int, less);
  QFETCH(bool, whole);
  const QFont font = FieldFont(false);
  QFont sized = font;
  sized.setPixelSize(pixels);
  const QString wide = QStringLiteral("mir schaffen zesummen");
  const QString narrow = QStringLiteral("ech schaffen");
  const int width = static_cast<int>(std::ceil(Width(sized, wide))) - less;
  QTableWidgetItem wideItem, narrowItem;
  FitCellsTogether({{&wideItem, wide, width}, {&narrowItem, narrow, width}}, font);
  // One size for both, the wider form's.
  QCOMPARE(wideItem.font().pixelSize(), pixels);
  QCOMPARE(narrowItem.font().pixelSize(), pixels);
  QCOMPARE(wideItem.text(), wide);
  QCOMPARE(wideItem.toolTip(), whole ? QString() : wide);
  QCOMPARE(narrowItem.toolTip(), QString());
}

void TestFitTextInTheWindows::initTestCase() {
  shipped = {{"verbes.txt", ReadData("verbes.txt")},
             {"irreguliers.txt", ReadData("irreguliers.txt")}};
  ParseVerbs(shipped["verbes.txt"], verbs);
  const TIrregularForms irregulars = TIrregularForms::Parse(shipped["irreguliers.txt"]);
  QVERIFY(verbs.size() > 100);
  // Every question the list can ask, as the exercise draws it (no filter set).
  double captionWidth = 0, verdictWidth = 0;
  for (std::size_t index = 0; index < verbs.size(); ++index) {
    const TVerb& verb = verbs[index];
    for (std::size_t number = 0; number < 2; ++number) {
      for (std::size_t person = 0; person < 3; ++person) {
        for (std::size_t gender = 0; gender < 3; ++gender) {
          TQuestion question{index, std::string(Numbers[number]), static_cast<int>(person) + 1, ""};
          std::vector<std::size_t> script{index, number, person};
          if (number == 0 && person == 2) {
            question.Gender = Genders[gender];
            script.push_back(gender);
          } else if (gender > 0) {
            continue;
          }
          if (IsImpersonal(verb)) {
            if (number != 0 || person != 2 || gender != 2) continue;
            script = {index};
          }
          const QString caption = QString::fromStdString(PersonCaption(question));
          const QString verdict =
              QStringLiteral("Falsch! Richteg = ") +
              QString::fromStdString(ConjugatePerson(verb, question.Number, question.Person,
                                                     question.Gender, irregulars));
          if (const double w = Width(FieldFont(true), caption); w > captionWidth) {
            captionWidth = w;
            widestCaption = {caption, script};
          }
          if (const double w = Width(FieldFont(false), verdict); w > verdictWidth) {
            verdictWidth = w;
            widestVerdict = {verdict, script};
          }
        }
      }
    }
  }
  qInfo("widest caption \"%s\": %.1f px; widest verdict \"%s\": %.1f px at 17 px",
        qPrintable(widestCaption.text), captionWidth, qPrintable(widestVerdict.text), verdictWidth);
}

void TestFitTextInTheWindows::widestTextsShownWhole_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QString>("text");
  QTest::addColumn<std::vector<std::size_t>>("script");
  QTest::newRow("widest person caption")
      << "edConj" << true << widestCaption.text << widestCaption.script;
  QTest::newRow("widest verdict") << "edEval" << false << widestVerdict.text
                                  << widestVerdict.script;
}

void TestFitTextInTheWindows::widestTextsShownWhole() {
  QFETCH(QString, field);
  QFETCH(bool, bold);
  QFETCH(QString, text);
  QFETCH(std::vector<std::size_t>, script);
  restart(shipped);
  QVERIFY(showMainWindow());
  Program& p = program();
  for (std::size_t value : script) p.random.script({value});
  p.clickQuestion();
  p.answerWith(QStringLiteral("?"));
  QLineEdit* shown = p.field(field.toUtf8().constData());
  QCOMPARE(shown->text(), text);

  // At the window's font, or at the largest smaller size that fits.
  const QRect room = TextRect(shown);
  const int pixels = shown->font().pixelSize();
  qInfo("shown at %d px: %.1f px wide in %d px", pixels, Width(shown->font(), text), room.width());
  QVERIFY(pixels <= 17 && pixels >= 9);
  QCOMPARE(shown->font().bold(), bold);
  QVERIFY2(Width(shown->font(), text) + 1 <= room.width(), qPrintable(text));
  if (pixels < 17) {
    QFont larger = shown->font();
    larger.setPixelSize(pixels + 1);
    QVERIFY(Width(larger, text) + 1 > room.width());
  }
  // The first letter at the left edge, the last one before the right edge.
  const int middle = shown->height() / 2;
  QCOMPARE(shown->cursorPositionAt(QPoint(room.left() + 1, middle)), 0);
  QCOMPARE(shown->cursorPositionAt(QPoint(room.right(), middle)), text.size());
}

void TestFitTextInTheWindows::listFieldsKeepOneSizeForTheRun() {
  restart(shipped);
  QVERIFY(showMainWindow());
  Program& p = program();
  const char* fields[] = {"edVerb", "edVerbGe", "edVerbFr", "edConj", "edEval"};
  // The widest verdict and the widest caption, answered wrong; then a short caption answered
  // right. Each field keeps the size it had after the first: the size its widest text needs.
  for (std::size_t value : widestVerdict.script) p.random.script({value});
  p.clickQuestion();
  p.answerWith(QStringLiteral("?"));
  QCOMPARE(p.text("edEval"), widestVerdict.text);
  std::map<QString, int> first;
  for (const char* field : fields) first[field] = p.field(field)->font().pixelSize();
  for (std::size_t value : widestCaption.script) p.random.script({value});
  p.clickQuestion();
  p.answerWith(QStringLiteral("?"));
  for (const char* field : fields) QCOMPARE(p.field(field)->font().pixelSize(), first[field]);
  p.random.script({0, 1, 0});
  p.clickQuestion();
  QCOMPARE(p.text("edConj"), QStringLiteral("1. Persoun pluriel"));
  // Wrong: the verdict gives the expected answer, which the same question then gets.
  p.answerWith(QString());
  const QString expected = p.text("edEval").mid(QStringLiteral("Falsch! Richteg = ").size());
  p.random.script({0, 1, 0});
  p.clickQuestion();
  p.answerWith(expected);
  for (const char* field : fields) {
    QCOMPARE(p.field(field)->font().pixelSize(), first[field]);
    QVERIFY2(p.field(field)->toolTip().isEmpty(), field);
  }
  QCOMPARE(p.text("edEval"), QStringLiteral("Richteg!"));
  qInfo("person caption %d px, verdict %d px, infinitive %d px, German %d px, French %d px",
        first["edConj"], first["edEval"], first["edVerb"], first["edVerbGe"], first["edVerbFr"]);
}

void TestFitTextInTheWindows::conjugationWindowShowsWholeTexts() {
  // The widest title and the widest cell over the whole shipped list.
  const TIrregularForms irregulars = TIrregularForms::Parse(shipped["irreguliers.txt"]);
  QFont cellFont = FieldFont(false);
  QFont titleFont = cellFont;
  titleFont.setPixelSize(18);
  titleFont.setBold(true);
  double titleWidth = 0, cellWidth = 0;
  QString titleVerb, cellVerb;
  for (const TVerb& verb : verbs) {
    const QString shown = QString::fromStdString(FormatInfinitive(verb.Verb, "")).remove('-');
    const QString title = QStringLiteral("Indikativ Präsens vum Verb: ") +
                          (verb.Usage == "P" ? QStringLiteral("sech ") : QString()) + shown;
    if (const double w = Width(titleFont, title); w > titleWidth) {
      titleWidth = w;
      titleVerb = QString::fromStdString(verb.Verb);
    }
    for (const std::string& cell : ConjugationGrid(verb, irregulars)) {
      if (const double w = Width(cellFont, QString::fromStdString(cell)); w > cellWidth) {
        cellWidth = w;
        cellVerb = QString::fromStdString(verb.Verb);
      }
    }
  }
  qInfo("widest title verb %s (%.1f px), widest cell verb %s (%.1f px)", qPrintable(titleVerb),
        titleWidth, qPrintable(cellVerb), cellWidth);

  restart(shipped);
  Program& p = program();
  const QString tooLong = QStringLiteral("iwwerduerchgeschnësselsmëssverstännegeneren").repeated(3);
  auto* title = fConj->findChild<QLabel*>("stTitle");
  auto* grid = fConj->findChild<QTableWidget*>("sgConj");
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  for (const QString& typed : {titleVerb, cellVerb, tooLong, QStringLiteral("spillen")}) {
    p.dialogs.answer(typed);
    p.item("mExerciseConj")->trigger();
    QVERIFY(fConj->isVisible());
    // The title as the window words it ("sech " comes before a pronominal verb).
    const QString whole = title->toolTip().isEmpty() ? title->text() : title->toolTip();
    QVERIFY(whole.startsWith(QStringLiteral("Indikativ Präsens vum Verb: ")));
    QVERIFY(whole.endsWith(typed));
    const bool fitsAtDesign = Width(PixelFont(18, true), whole) <= title->contentsRect().width();
    const bool fits = Width(title->font(), title->text()) <= title->contentsRect().width();
    QVERIFY2(fits, qPrintable(title->text()));
    if (typed != tooLong) {
      QVERIFY(title->toolTip().isEmpty());
      QCOMPARE(QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name), whole);
      // A title that fits at the design's size is shown at it, whatever came before.
      if (fitsAtDesign) QCOMPARE(title->font().pixelSize(), 18);
    } else {
      // Cut at the smallest size, with an ellipsis; the whole text in the tool tip and the name.
      QCOMPARE(title->font().pixelSize(), kSmallestPixelSize);
      QVERIFY(title->text().endsWith(QChar(0x2026)));
      QVERIFY(whole.startsWith(title->text().chopped(1)));
      QCOMPARE(title->toolTip(), whole);
      QCOMPARE(QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name), whole);
    }

    // The six forms share one size, the largest at which they all fit.
    QList<int> sizes;
    bool allFitOneLarger = true;
    for (int row = 0; row < grid->rowCount(); ++row) {
      for (int column = 0; column < grid->columnCount(); ++column) {
        QTableWidgetItem* item = grid->item(row, column);
        sizes.append(item->font().pixelSize());
        const QRect cell = grid->visualItemRect(item).adjusted(margin, 0, -margin, 0);
        const bool cellFits = Width(item->font(), item->text()) <= cell.width();
        QVERIFY2(cellFits || typed == tooLong, qPrintable(item->text()));
        QCOMPARE(item->toolTip(), cellFits ? QString() : item->text());
        QFont larger = item->font();
        larger.setPixelSize(item->font().pixelSize() + 1);
        allFitOneLarger = allFitOneLarger && Width(larger, item->text()) <= cell.width();
      }
    }
    QCOMPARE(sizes.count(sizes.first()), 6);
    QVERIFY(sizes.first() == 17 || !allFitOneLarger);
  }
  QCOMPARE(grid->textElideMode(), Qt::ElideRight);
}

void TestFitTextInTheWindows::labelsKeepAGapToTheirFields() {
  Program& p = program();
  const QStringList columns[] = {{"Label1", "Label2", "Label3"},
                                 {"Label4", "Label5", "Label6", "Label7"}};
  for (const QStringList& column : columns) {
    // One size for the column, the largest at which each label keeps a gap to its field.
    const int pixels = p.label(column.first().toUtf8().constData())->font().pixelSize();
    QVERIFY(pixels <= 17 && pixels >= kSmallestPixelSize);
    bool allFitOneLarger = true;
    for (const QString& name : column) {
      QLabel* label = p.label(name.toUtf8().constData());
      QVERIFY(label->buddy() != nullptr);
      QCOMPARE(label->font().pixelSize(), pixels);
      const double end = label->x() + Width(label->font(), label->text());
      QVERIFY2(end + 4 <= label->buddy()->x(), qPrintable(name));
      QVERIFY2(label->geometry().right() < label->buddy()->x(), qPrintable(name));
      QFont larger = label->font();
      larger.setPixelSize(pixels + 1);
      allFitOneLarger =
          allFitOneLarger && label->x() + Width(larger, label->text()) + 6 <= label->buddy()->x();
    }
    QVERIFY2(pixels == 17 || !allFitOneLarger, qPrintable(column.join(' ')));
    qInfo("%s: %d px", qPrintable(column.join(' ')), pixels);
  }
}

TARVELON_TEST_MAIN(TestFitText, TestFitTextInTheWindows)
#include "tst_fittext.moc"
