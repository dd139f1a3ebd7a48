// The About notice: a small borderless window with the program's name, purpose and version.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

// The About text for `version`, released on `released`: the program's purpose, and after an empty
// line (two carriage returns) the version and the month of its release, "Versioun 1.1 vum
// Dezember 2026", or the version alone, "Versioun 1.1", when `released` is not a valid date.
QString AboutText(const QString& version, const QDate& released);

// The day this version was released.
QDate ReleaseDate();

class TpnAbout : public QWidget {
  Q_OBJECT

 public:
  // Created hidden, without a place: each time it is shown it puts itself beside the window it
  // belongs to, inside the screen and off that window's components.
  explicit TpnAbout(QWidget* parent = nullptr);

  // The text below the title; carriage returns and line feeds end lines.
  void SetText(const QString& text);
  // Shows the notice in front with the keyboard on its close cross, so that a screen reader reads
  // it as it opens. Escape, the cross and hiding it give the keyboard back to the window it
  // belongs to.
  void Open();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* laTitle = nullptr;
  QLabel* laText = nullptr;
  QToolButton* btClose = nullptr;
};
