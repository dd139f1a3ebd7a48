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
#include <QTextCursor>
#include <array>

#include "a11y/gridfocus.h"
#include "conjugation.h"
#include "explanation.h"
#include "fittext.h"
#include "look.h"

namespace {

// At the design's size, 678 by 403: the title, the grid and the explanation, one below the other,
// above the close button. On a smaller screen the title, the grid's form columns and the
// explanation give up the room.
const TSecondaryDesign kConjDesign{
    "fConj",    ProgramCaption(),   {486, 330},
    {678, 403}, {569, 360, 94, 31}, UiText(TText::ConjugationCloseDescription)};
const QRect kTitlePlace(16, 16, 648, 29);
const QRect kGridPlace(15, 56, 648, 112);      // with its frame
const QRect kDetailsPlace(15, 176, 648, 168);  // with its frame

// Three columns and four rows with the titles, which are the grid's headers: the six forms take
// columns 1 and 2 by rows 1 to 3.
constexpr int GridColumns = 3;
constexpr int GridRows = 4;
constexpr std::array<int, GridColumns> ColumnWidths{96, 275, 273};
constexpr int RowHeight = 27;

}  // namespace

TfConj::TfConj(QWidget* parent) : TSecondaryWindow(kConjDesign, parent) {
  // No description: a screen reader reads the window's labels, the title with its verb, when the
  // window opens; Orca 48 reads a window's description in their place.
  createTitle();
  createGrid();
  createDetails();
  layOut();

  // The button first, then the grid and the explanation, which a reader who does not see the
  // screen reaches with Tab and reads with the arrow keys.
  setTabOrder(stTitle, btClose);
  setTabOrder(btClose, sgConj);
  setTabOrder(sgConj, edVerbDetails);
}

void TfConj::createTitle() {
  stTitle = new QLabel(UiText(TText::ConjugationTitle), this);
  stTitle->setObjectName(QStringLiteral("stTitle"));
  SetDesignFont(stTitle, PixelFont(18, true));
  stTitle->setTextFormat(Qt::PlainText);
  stTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  stTitle->setFocusPolicy(Qt::NoFocus);
  stTitle->setAccessibleDescription(UiText(TText::ConjugationTitleDescription));
}

void TfConj::createGrid() {
  sgConj = new QTableWidget(GridRows - 1, GridColumns - 1, this);
  sgConj->setObjectName(QStringLiteral("sgConj"));
  sgConj->setFont(PixelFont(17));
  sgConj->setCornerButtonEnabled(false);
  sgConj->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgConj->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgConj->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The arrow keys move the current cell, which shows the focus; Tab leaves the grid.
  sgConj->setSelectionMode(QAbstractItemView::NoSelection);
  sgConj->setTabKeyNavigation(false);
  gridCell_ = new TGridCurrentCell(sgConj);
  sgConj->setFocusPolicy(Qt::StrongFocus);
  sgConj->setWordWrap(false);
  // A form too wide even at the smallest size ends in an ellipsis; the tool tip holds it whole.
  sgConj->setTextElideMode(Qt::ElideRight);
  sgConj->setAccessibleName(UiText(TText::GridName));
  sgConj->setAccessibleDescription(UiText(TText::GridDescription));
  createGridTitles();
  createGridForms();
  startAtFirstForm();
}

void TfConj::createGridTitles() {
  // The title row and column are the grid's headers, so that a screen reader reads each form with
  // its number and person.
  sgConj->setHorizontalHeaderLabels({UiText(TText::SingularTitle), UiText(TText::PluralTitle)});
  sgConj->setVerticalHeaderLabels({UiText(TText::FirstPersonTitle),
                                   UiText(TText::SecondPersonTitle),
                                   UiText(TText::ThirdPersonTitle)});
  QHeaderView* titleRow = sgConj->horizontalHeader();
  QHeaderView* titleColumn = sgConj->verticalHeader();
  for (QHeaderView* header : {titleRow, titleColumn}) {
    header->setFont(PixelFont(17));
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  titleColumn->setFixedWidth(ColumnWidths[0]);
  titleRow->setFixedHeight(RowHeight);
  for (int column = 1; column < GridColumns; ++column) {
    cell(column, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  for (int row = 1; row < GridRows; ++row) {
    cell(0, row)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
}

void TfConj::createGridForms() {
  for (int column = 1; column < GridColumns; ++column) {
    sgConj->setColumnWidth(column - 1, ColumnWidths[static_cast<std::size_t>(column)]);
  }
  for (int row = 1; row < GridRows; ++row) {
    sgConj->setRowHeight(row - 1, RowHeight);
    for (int column = 1; column < GridColumns; ++column) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled);
      // A screen reader that reads a whole row leaves its title out: each form says where it
      // stands.
      item->setData(Qt::AccessibleDescriptionRole,
                    cell(0, row)->text() + QStringLiteral(" ") + cell(column, 0)->text());
      sgConj->setItem(row - 1, column - 1, item);
    }
  }
}

void TfConj::createDetails() {
  edVerbDetails = new QPlainTextEdit(this);
  edVerbDetails->setObjectName(QStringLiteral("edVerbDetails"));
  edVerbDetails->setFont(PixelFont(15));
  edVerbDetails->setReadOnly(true);
  edVerbDetails->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edVerbDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edVerbDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Read with the arrow keys, line by line, through a text caret.
  edVerbDetails->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  edVerbDetails->setFocusPolicy(Qt::StrongFocus);
  edVerbDetails->setTabChangesFocus(true);
  SetColour(edVerbDetails, QPalette::Base, kCream);
  SetColour(edVerbDetails, QPalette::Text, kFieldText);
  edVerbDetails->setAccessibleName(UiText(TText::DetailsName));
  edVerbDetails->setAccessibleDescription(UiText(TText::DetailsDescription));
}

QTableWidgetItem* TfConj::cell(int column, int row) const {
  if (column == 0 && row == 0) return nullptr;
  if (row == 0) return sgConj->horizontalHeaderItem(column - 1);
  if (column == 0) return sgConj->verticalHeaderItem(row - 1);
  return sgConj->item(row - 1, column - 1);
}

int TfConj::formRoom(int column) const {
  // A form keeps the style's margin on either side and stops before the grid line.
  const int margin =
      sgConj->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, sgConj) + 1;
  const int grid = sgConj->showGrid() ? 1 : 0;
  return sgConj->columnWidth(column - 1) - grid - 2 * margin;
}

void TfConj::fitTexts() {
  SetFittedText(stTitle, title_, stTitle->contentsRect().width());
  // The six forms share one size.
  QList<TCellText> cells;
  for (int column = 1; column < GridColumns; ++column) {
    for (int row = 1; row < GridRows; ++row) {
      cells.append({cell(column, row), cell(column, row)->text(), formRoom(column)});
    }
  }
  FitCellsTogether(cells, sgConj->font());
}

void TfConj::startAtFirstForm() {
  gridCell_->StartAt(sgConj->model()->index(0, 0));
}

void TfConj::ClearDetails() {
  edVerbDetails->clear();
}

void TfConj::ShowAnalysis(const TVerbAnalysis& analysis, const TIrregularForms& irregulars) {
  for (const std::string& line : ExplanationLines(analysis)) {
    // Each explanation is one memo line; a line end inside the text would start another.
    QString text = WithLineFeeds(QString::fromStdString(line));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    edVerbDetails->appendPlainText(text);
  }
  // Read from its first line.
  edVerbDetails->moveCursor(QTextCursor::Start);

  title_ = QString::fromStdString(ConjugationTitle(analysis));

  // Singular in column 1, plural in column 2, person n in row n.
  const std::array<std::string, 6> forms = ConjugationGrid(analysis.VerbRecord, irregulars);
  for (int i = 0; i < 6; ++i) {
    cell(1 + i / 3, 1 + i % 3)->setText(QString::fromStdString(forms[static_cast<std::size_t>(i)]));
  }
  ReportCellTextsChanged(sgConj);
  fitTexts();

  // Every showing starts at the first tab stop, the close button, and the grid at its first form.
  btClose->setFocus();
  startAtFirstForm();
  show();
  raise();
  activateWindow();
}

void TfConj::layOutComponents() {
  stTitle->setGeometry(resized(kTitlePlace, Qt::Horizontal));
  placeFramed(sgConj, resized(kGridPlace, Qt::Horizontal));
  // The form columns share what the grid lost, each in proportion to its design width.
  const int forms = ColumnWidths[1] + ColumnWidths[2] - (kGridPlace.width() - 2 - sgConj->width());
  const int singular = forms * ColumnWidths[1] / (ColumnWidths[1] + ColumnWidths[2]);
  sgConj->setColumnWidth(0, singular);
  sgConj->setColumnWidth(1, forms - singular);
  placeFramed(edVerbDetails, resized(kDetailsPlace, Qt::Horizontal | Qt::Vertical));
  fitTexts();
}
