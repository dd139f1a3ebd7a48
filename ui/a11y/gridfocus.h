// A grid's current cell as a screen reader follows it, and the new texts of its cells told.
#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QTableView;

// Keeps the current cell of `grid` for a screen reader; made in the grid's window when the grid
// is built, as the grid's child. Qt reports the current cell of a grid as focused whether the grid
// has the focus or not, and every change of it as a move of the focus (Qt 6.4 to 6.8): a screen
// reader would find two components focused at once, or follow the focus into a hidden window. So
// the grid has a current cell only while it has the focus, and takes up the cell it left when it
// gets the focus back.
class TGridCurrentCell : public QObject {
  Q_OBJECT

 public:
  explicit TGridCurrentCell(QTableView* grid);

  // The cell the grid takes up when it next gets the focus; at once when it has it.
  void StartAt(const QModelIndex& index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Makes `index` (none: an invalid one) the grid's current cell without telling anyone.
  void setCurrentCell(const QModelIndex& index);
  void reportCurrentCell();

  QTableView* grid_;
  // The cell the grid's current cell is while it has the focus.
  QPersistentModelIndex resumeAt_;
};

// Tells a screen reader that the cells of `grid` have new texts. Qt 6.4 to 6.8: a grid tells a
// screen reader nothing when the text of a cell changes, and a screen reader that keeps the names
// it was told would read the earlier ones.
void ReportCellTextsChanged(QTableView* grid);
