// What the conjugation window and the help window share: a dialog of its own beside the main
// window, of fixed size kept on the screen, closed by "Zoumaachen" in its bottom right corner or by
// Escape, whose framed components have their frames drawn by the window.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QFrame;
class QPushButton;

// The fixed facts of one secondary window, at the design's size.
struct TSecondaryDesign {
  const char* name;          // the window's object name
  QString title;             // its title, which names it to a screen reader too
  QPoint position;           // where it first opens
  QSize size;                // its size, unless the screen is smaller
  QRect closePlace;          // "Zoumaachen" at the design's size; it keeps its corner margins
  QString closeDescription;  // what "Zoumaachen" closes, for a screen reader
};

class TSecondaryWindow : public QWidget {
  Q_OBJECT

 public:
  // Closing it only hides it.
  void btCloseClick();
  // The window that takes the keyboard back when this one closes.
  void SetMainWindow(QWidget* mainWindow);

 protected:
  // Created hidden, with its close button; the derived window builds its own components, then
  // calls layOut().
  TSecondaryWindow(const TSecondaryDesign& design, QWidget* parent);

  // Lays the window's own components out at its present size, each framed one through
  // placeFramed; the close button keeps its corner by itself.
  virtual void layOutComponents() = 0;
  // Lays everything out again: at creation, at each resize and each showing (the scale may have
  // changed with the screen).
  void layOut();
  // Places `component` in `place`, its frame drawn by the window (PlaceFramed, DrawFrame), and
  // drawn again when the component gains or loses the focus.
  void placeFramed(QFrame* component, const QRect& place);
  // `place`, given at the design's size, with its width, its height or both changed as much as
  // the window's: on a screen smaller than the design, the components that can give up room do.
  QRect resized(const QRect& place, Qt::Orientations orientations) const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

  QPushButton* btClose = nullptr;

 private:
  struct TFramed {
    QFrame* component;
    QRect place;  // with its frame
  };

  QSize designSize_;
  QPoint closeMargins_;  // from the button's bottom right corner to the window's
  QList<TFramed> framed_;
};
