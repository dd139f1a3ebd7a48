#include "secondarywindow.h"

#include <QAccessible>
#include <QFrame>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "accessibility.h"
#include "look.h"
#include "placement.h"

TSecondaryWindow::TSecondaryWindow(const TSecondaryDesign& design, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      designSize_(design.size),
      closeMargins_(design.size.width() - 1 - design.closePlace.right(),
                    design.size.height() - 1 - design.closePlace.bottom()) {
  SetAccessibleRole(this, QAccessible::Dialog);
  setObjectName(QString::fromUtf8(design.name));
  setWindowTitle(design.title);
  // Only the main window ends the program when it closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  move(design.position);
  setFixedSize(design.size);
  KeepOnScreen(this);
  btClose = CreateCloseButton(this, design.closePlace, design.closeDescription);
  connect(btClose, &QPushButton::clicked, this, &TSecondaryWindow::btCloseClick);
  btClose->installEventFilter(this);
}

void TSecondaryWindow::SetMainWindow(QWidget* mainWindow) {
  mainWindow_ = mainWindow;
}

void TSecondaryWindow::btCloseClick() {
  close();
}

void TSecondaryWindow::layOut() {
  framed_.clear();
  layOutComponents();
  btClose->move(width() - closeMargins_.x() - btClose->width(),
                height() - closeMargins_.y() - btClose->height());
  update();
}

void TSecondaryWindow::placeFramed(QFrame* component, const QRect& place) {
  PlaceFramed(component, place);
  framed_.append({component, place});
}

QRect TSecondaryWindow::resized(const QRect& place, Qt::Orientations orientations) const {
  const QSize change = size() - designSize_;
  return place.adjusted(0, 0, orientations.testFlag(Qt::Horizontal) ? change.width() : 0,
                        orientations.testFlag(Qt::Vertical) ? change.height() : 0);
}

bool TSecondaryWindow::eventFilter(QObject* watched, QEvent* event) {
  // The arrow keys on "Zoumaachen" do nothing: a button moves the focus with them, which here
  // would land in the window's components unasked (in the grid, where the next arrow moves the
  // current cell); Tab is the way from the button.
  if (watched == btClose && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TSecondaryWindow::keyPressEvent(QKeyEvent* event) {
  // A dialog with one way out closes on Escape, wherever the focus is in it, as a dialog does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    btCloseClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TSecondaryWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

void TSecondaryWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  for (const TFramed& framed : framed_) DrawFrame(painter, framed.component, framed.place);
}

void TSecondaryWindow::showEvent(QShowEvent* event) {
  layOut();
  QWidget::showEvent(event);
}

void TSecondaryWindow::hideEvent(QHideEvent* event) {
  // The keyboard goes back to the main window, as a window manager would give it back; without
  // one it would stay nowhere, and a screen reader would say nothing after Escape or
  // "Zoumaachen".
  if (QGuiApplication::focusWindow() == windowHandle() && !event->spontaneous()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!isVisible() && mainWindow_ != nullptr && mainWindow_->isVisible()) {
            mainWindow_->activateWindow();
          }
        },
        Qt::QueuedConnection);
  }
  QWidget::hideEvent(event);
}
