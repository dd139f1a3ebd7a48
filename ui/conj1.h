// The conjugation window: the six present forms of one verb and how they were made.
#pragma once

#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

#include "analysis.h"
#include "irregulars.h"
#include "look.h"
#include "secondarywindow.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QTableWidgetItem;

class TfConj : public TSecondaryWindow {
  Q_OBJECT

 public:
  // Created hidden; closing it only hides it.
  explicit TfConj(QWidget* parent = nullptr);

  // Empties the explanation memo.
  void ClearDetails();
  // Writes the title, the six forms and the explanation lines of `analysis`, then brings the
  // window to the front, modeless.
  void ShowAnalysis(const TVerbAnalysis& analysis, const TIrregularForms& irregulars);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void layOutComponents() override;

 private:
  void createTitle();
  void createGrid();
  void createGridTitles();
  void createGridForms();
  void createDetails();
  // The item at (column, row) of the grid with its titles: the headers in column 0 and row 0, the
  // forms in columns 1 and 2 by rows 1 to 3; none at (0, 0).
  QTableWidgetItem* cell(int column, int row) const;
  // The width a form in `column` (1 or 2) may take.
  int formRoom(int column) const;
  // The title and the six forms at the sizes that fit their widths now.
  void fitTexts();
  // The grid takes up its first form when it next gets the focus.
  void startAtFirstForm();
  // Makes `index` (none: an invalid one) the grid's current cell without telling anyone.
  void setCurrentCell(const QModelIndex& index);
  void reportCurrentCell();
  // Tells a screen reader that the forms in the grid have new texts.
  void reportFormsChanged();

  QString title_ = UiText(TText::ConjugationTitle);  // whole, as the title shows it or cuts it
  QLabel* stTitle = nullptr;
  QTableWidget* sgConj = nullptr;
  QPlainTextEdit* edVerbDetails = nullptr;
  // The cell the grid's current cell is while it has the focus.
  QPersistentModelIndex resumeAt_;
};
