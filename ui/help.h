// The help window: a fixed text on the program's menus, the exercise and the conjugation display.
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The help text, one entry per line of the window; a paragraph is one line that the window wraps.
QStringList HelpLines();

class TfHelp : public QWidget {
  Q_OBJECT

 public:
  // Created hidden; closing it only hides it.
  explicit TfHelp(QWidget* parent = nullptr);

  void btCloseClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void layOut();

  QRect textPlace_;  // with its frame, which the window draws
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* btClose = nullptr;
};
