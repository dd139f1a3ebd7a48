#include "secondarywindow.h"

#include <QAccessible>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "a11y/interfaces.h"
#include "a11y/windowkeyboard.h"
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
  IgnoreArrowKeys(btClose);
  CloseOnEscape(this, [this] { btCloseClick(); });
}

void TSecondaryWindow::SetMainWindow(QWidget* mainWindow) {
  GiveKeyboardBackOnHide(this, mainWindow);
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
  // Once per component: installed again, the filter only moves to the front.
  component->installEventFilter(this);
  framed_.append({component, place});
}

QRect TSecondaryWindow::resized(const QRect& place, Qt::Orientations orientations) const {
  const QSize change = size() - designSize_;
  return place.adjusted(0, 0, orientations.testFlag(Qt::Horizontal) ? change.width() : 0,
                        orientations.testFlag(Qt::Vertical) ? change.height() : 0);
}

bool TSecondaryWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::FocusIn || type == QEvent::FocusOut) &&
      std::any_of(framed_.begin(), framed_.end(),
                  [watched](const TFramed& framed) { return framed.component == watched; })) {
    update();
  }
  return QWidget::eventFilter(watched, event);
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
