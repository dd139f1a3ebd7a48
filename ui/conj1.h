// The conjugation window: the six present forms of one verb and how they were made.
#pragma once

#include <QString>
#include <QWidget>

#include "analysis.h"
#include "irregulars.h"
#include "secondarywindow.h"
#include "uitext.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QTableWidgetItem;
class TGridCurrentCell;

class TfConj : public TSecondaryWindow {
  Q_OBJECT

 public:
  // Created hidden; closing it only hides it.
  explicit TfConj(QWidget* parent = nullptr);

  // Empties the explanation memo.
  void ClearDetails();
  // Sets the title and the six forms of `analysis` and appends its explanation lines to the memo,
  // after what it holds (ClearDetails empties it), then brings the window to the front, modeless.
  void ShowAnalysis(const TVerbAnalysis& analysis, const TIrregularForms& irregulars);

 protected:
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

  QString title_ = UiText(TText::ConjugationTitle);  // whole, as the title shows it or cuts it
  QLabel* stTitle = nullptr;
  QTableWidget* sgConj = nullptr;
  QPlainTextEdit* edVerbDetails = nullptr;
  TGridCurrentCell* gridCell_ = nullptr;  // the grid's current cell, as a screen reader follows it
};
