#include "a11y/gridfocus.h"

#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// The accessible interface of the cell at `row`, `column` of `grid`, while a screen reader asks.
QAccessibleInterface* CellInterface(QTableView* grid, int row, int column) {
  if (!QAccessible::isActive()) return nullptr;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(grid);
  QAccessibleTableInterface* table = accessible != nullptr ? accessible->tableInterface() : nullptr;
  return table != nullptr ? table->cellAt(row, column) : nullptr;
}

}  // namespace

TGridCurrentCell::TGridCurrentCell(QTableView* grid) : QObject(grid), grid_(grid) {
  grid_->installEventFilter(this);
}

void TGridCurrentCell::StartAt(const QModelIndex& index) {
  resumeAt_ = index;
  if (grid_->hasFocus()) setCurrentCell(resumeAt_);
}

void TGridCurrentCell::setCurrentCell(const QModelIndex& index) {
  // Quietly: the grid would report the change as a move of the focus, also while it does not have
  // the focus.
  const QSignalBlocker quiet(grid_->selectionModel());
  grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  grid_->viewport()->update();
}

bool TGridCurrentCell::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::FocusIn) {
    setCurrentCell(resumeAt_);
    // The grid reports its own focus after the focus of its current cell, so a screen reader
    // would stop at "table"; the cell is reported again once the grid's report is out.
    // Qt 6.4 to 6.8.
    QMetaObject::invokeMethod(this, &TGridCurrentCell::reportCurrentCell, Qt::QueuedConnection);
  } else if (watched == grid_ && event->type() == QEvent::FocusOut) {
    if (grid_->currentIndex().isValid()) resumeAt_ = grid_->currentIndex();
    setCurrentCell(QModelIndex());
  }
  return QObject::eventFilter(watched, event);
}

void TGridCurrentCell::reportCurrentCell() {
  const QModelIndex current = grid_->currentIndex();
  if (!grid_->hasFocus() || !current.isValid()) return;
  if (QAccessibleInterface* cell = CellInterface(grid_, current.row(), current.column())) {
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

void ReportCellTextsChanged(QTableView* grid) {
  const QAbstractItemModel* model = grid->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      if (QAccessibleInterface* cell = CellInterface(grid, row, column)) {
        QAccessibleEvent renamed(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
      }
    }
  }
}
