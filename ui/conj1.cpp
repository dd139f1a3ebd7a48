#include "conj1.h"

#include <QAbstractItemView>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <array>

#include "conjugation.h"
#include "explanation.h"
#include "fittext.h"
#include "look.h"
#include "placement.h"

namespace {

constexpr int GridColumns = 3;
constexpr int GridRows = 4;
constexpr std::array<int, GridColumns> ColumnWidths{96, 275, 273};
constexpr int RowHeight = 27;

}  // namespace

TfConj::TfConj(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("fConj"));
  setWindowTitle(ProgramCaption());
  setAccessibleDescription(QStringLiteral("Den Indikativ Präsens vun engem Verb"));
  // Only the main window ends the program when it closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  move(486, 330);
  setFixedSize(678, 403);
  KeepOnScreen(this);

  createTitle();
  createGrid();
  createDetails();
  createButtons();

  // Only the button takes the focus from the keyboard; the order follows the layout.
  setTabOrder(stTitle, btClose);
  setTabOrder(btClose, sgConj);
  setTabOrder(sgConj, edVerbDetails);
}

void TfConj::createTitle() {
  stTitle = new QLabel(QStringLiteral("Indikativ Präsens "), this);
  stTitle->setObjectName(QStringLiteral("stTitle"));
  stTitle->setGeometry(16, 16, 648, 29);
  SetDesignFont(stTitle, PixelFont(18, true));
  stTitle->setTextFormat(Qt::PlainText);
  stTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  stTitle->setFocusPolicy(Qt::NoFocus);
  stTitle->setAccessibleDescription(QStringLiteral("D'Verb, vun deem d'Forme gewise ginn"));
}

void TfConj::createGrid() {
  sgConj = new QTableWidget(GridRows, GridColumns, this);
  sgConj->setObjectName(QStringLiteral("sgConj"));
  sgConj->setGeometry(15, 56, 648, 112);
  sgConj->setFont(PixelFont(17));
  sgConj->horizontalHeader()->hide();
  sgConj->verticalHeader()->hide();
  sgConj->horizontalHeader()->setMinimumSectionSize(1);
  sgConj->verticalHeader()->setMinimumSectionSize(1);
  sgConj->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  sgConj->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int column = 0; column < GridColumns; ++column) {
    sgConj->setColumnWidth(column, ColumnWidths[static_cast<std::size_t>(column)]);
  }
  for (int row = 0; row < GridRows; ++row) sgConj->setRowHeight(row, RowHeight);
  sgConj->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgConj->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgConj->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgConj->setSelectionMode(QAbstractItemView::NoSelection);
  sgConj->setFocusPolicy(Qt::NoFocus);
  sgConj->setWordWrap(false);
  // A title that is a little wider than its column is cut, as in a plain grid, not elided.
  sgConj->setTextElideMode(Qt::ElideNone);
  sgConj->setAccessibleName(QStringLiteral("Konjugatiounstabell"));
  sgConj->setAccessibleDescription(
      QStringLiteral("Déi sechs Forme vum Indikativ Präsens: Singulier a Pluriel, fir déi "
                     "1., 2. an 3. Persoun"));

  for (int column = 0; column < GridColumns; ++column) {
    for (int row = 0; row < GridRows; ++row) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled);
      if (column == 0 || row == 0) {
        // The fixed titles look like the headers of a grid.
        item->setBackground(palette().brush(QPalette::Button));
        item->setForeground(palette().brush(QPalette::ButtonText));
      }
      sgConj->setItem(row, column, item);
    }
  }
  setCell(0, 1, QStringLiteral("1. Persoun"));
  setCell(0, 2, QStringLiteral("2. Persoun"));
  setCell(0, 3, QStringLiteral("3. Persoun"));
  setCell(1, 0, QStringLiteral("Singulier"));
  setCell(2, 0, QStringLiteral("Pluriel"));
}

void TfConj::createDetails() {
  edVerbDetails = new QPlainTextEdit(this);
  edVerbDetails->setObjectName(QStringLiteral("edVerbDetails"));
  edVerbDetails->setGeometry(15, 176, 648, 168);
  edVerbDetails->setFont(PixelFont(15));
  edVerbDetails->setReadOnly(true);
  edVerbDetails->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edVerbDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edVerbDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edVerbDetails->setFocusPolicy(Qt::ClickFocus);
  SetColour(edVerbDetails, QPalette::Base, kCream);
  SetColour(edVerbDetails, QPalette::Text, kFieldText);
  edVerbDetails->setAccessibleName(QStringLiteral("Erklärung"));
  edVerbDetails->setAccessibleDescription(QStringLiteral("Wéi de Programm op dës Forme komm ass"));
}

void TfConj::createButtons() {
  btClose = CreateCloseButton(this, {569, 360, 94, 31},
                              QStringLiteral("D'Fënster mat der Konjugatioun zoumaachen"));
  connect(btClose, &QPushButton::clicked, this, &TfConj::btCloseClick);
}

void TfConj::setCell(int column, int row, const QString& text) {
  // A cell's text keeps the style's margin on either side and stops before the grid line.
  const int margin =
      sgConj->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, sgConj) + 1;
  const int grid = sgConj->showGrid() ? 1 : 0;
  SetFittedText(sgConj->item(row, column), text, sgConj->font(),
                sgConj->columnWidth(column) - grid - 2 * margin);
}

QString TfConj::CellText(int column, int row) const {
  const QTableWidgetItem* item = sgConj->item(row, column);
  return item == nullptr ? QString() : item->text();
}

void TfConj::ClearDetails() {
  edVerbDetails->clear();
}

void TfConj::ShowAnalysis(const TVerbAnalysis& analysis, const TIrregularForms& irregulars) {
  for (const std::string& line : ExplanationLines(analysis)) {
    // Each explanation is one memo line; a line end inside the text would start another.
    QString text = QString::fromStdString(line);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    edVerbDetails->appendPlainText(text);
  }

  QString title = QStringLiteral("Indikativ Präsens vum Verb: ");
  if (analysis.VerbRecord.Usage == "P") title += QStringLiteral("sech ");
  title += QString::fromStdString(analysis.VerbText);
  SetFittedText(stTitle, title, stTitle->contentsRect().width());

  // Singular in column 1, plural in column 2, person n in row n.
  const std::array<std::string, 6> forms = ConjugationGrid(analysis.VerbRecord, irregulars);
  for (int i = 0; i < 6; ++i) {
    setCell(1 + i / 3, 1 + i % 3, QString::fromStdString(forms[static_cast<std::size_t>(i)]));
  }

  show();
  raise();
  activateWindow();
}

void TfConj::btCloseClick() {
  close();
}
