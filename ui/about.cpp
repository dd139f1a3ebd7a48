#include "about.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QToolButton>

#include "a11y/interfaces.h"
#include "a11y/windowkeyboard.h"
#include "look.h"
#include "placement.h"
#include "uitext.h"

namespace {

constexpr int NoticeWidth = 325;
constexpr int NoticeHeight = 110;
constexpr int Margin = 8;

// The components of `owner` on the screen: the menus of its menu bar, buttons and entry fields
// are worked with; the rest of its main area only shows something.
TComponents ComponentsOf(const QWidget* owner) {
  TComponents components;
  const auto* window = qobject_cast<const QMainWindow*>(owner);
  if (window == nullptr) return components;
  const QMenuBar* bar = window->menuBar();
  for (QAction* menu : bar->actions()) {
    components.Working.append(bar->actionGeometry(menu).translated(bar->mapToGlobal(QPoint(0, 0))));
  }
  if (const QWidget* client = window->centralWidget()) {
    for (const QWidget* part : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!part->isVisible()) continue;
      const QRect place(part->mapToGlobal(QPoint(0, 0)), part->size());
      const auto* field = qobject_cast<const QLineEdit*>(part);
      const bool working =
          qobject_cast<const QAbstractButton*>(part) != nullptr || (field && !field->isReadOnly());
      (working ? components.Working : components.Showing).append(place);
    }
  }
  return components;
}

}  // namespace

QString AboutText(const QString& version, const QDate& released) {
  return QString::fromStdString(AboutNoticeText(version.toStdString(), released.year(),
                                                released.isValid() ? released.month() : 0));
}

QDate ReleaseDate() {
  return QDate::fromString(QStringLiteral(TARVELON_RELEASE_DATE), Qt::ISODate);
}

TpnAbout::TpnAbout(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  SetAccessibleRole(this, QAccessible::Dialog);
  setObjectName(QStringLiteral("pnAbout"));
  setWindowTitle(UiText(TText::AboutTitle));
  // No description: a screen reader reads the notice's text when it opens; Orca 48 reads a
  // window's description in place of its labels.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(NoticeWidth, NoticeHeight);

  QPalette background = palette();
  background.setColor(QPalette::Window, kNoticeYellow);
  // Dark text on the pale yellow whatever the desktop's palette, for the labels and the cross.
  background.setColor(QPalette::WindowText, kFieldText);
  background.setColor(QPalette::ButtonText, kFieldText);
  background.setColor(QPalette::Text, kFieldText);
  setPalette(background);
  setAutoFillBackground(true);

  laTitle = new QLabel(UiText(TText::AboutTitle), this);
  laTitle->setObjectName(QStringLiteral("laTitle"));
  laTitle->setFont(PixelFont(13, true));
  laTitle->setTextFormat(Qt::PlainText);
  laTitle->setGeometry(Margin, 6, NoticeWidth - 2 * Margin - 22, 18);
  laTitle->setAccessibleDescription(UiText(TText::AboutTitleDescription));

  laText = new QLabel(this);
  laText->setObjectName(QStringLiteral("laText"));
  laText->setFont(PixelFont(12));
  laText->setTextFormat(Qt::PlainText);
  laText->setWordWrap(true);
  laText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  laText->setGeometry(Margin, 28, NoticeWidth - 2 * Margin, NoticeHeight - 28 - 6);
  laText->setAccessibleDescription(UiText(TText::AboutTextDescription));

  btClose = new QToolButton(this);
  btClose->setObjectName(QStringLiteral("btClose"));
  btClose->setText(QStringLiteral("✕"));
  btClose->setAutoRaise(true);
  // The notice takes the keyboard when it opens, on its close cross; Escape closes it too.
  btClose->setFocusPolicy(Qt::StrongFocus);
  btClose->setGeometry(NoticeWidth - 4 - 20, 4, 20, 20);
  btClose->setAccessibleName(UiText(TText::CloseButton));
  btClose->setAccessibleDescription(UiText(TText::AboutCloseDescription));
  connect(btClose, &QToolButton::clicked, this, &QWidget::hide);
  CloseOnEscape(this, [this] { hide(); });
  GiveKeyboardBackOnHide(this, parent);
}

void TpnAbout::SetText(const QString& text) {
  laText->setText(WithLineFeeds(text));
}

void TpnAbout::Open() {
  show();
  raise();
  activateWindow();
  btClose->setFocus();
}

void TpnAbout::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Without a window frame the notice draws its own thin border.
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TpnAbout::showEvent(QShowEvent* event) {
  // Beside the window it belongs to, inside the screen, off that window's components.
  QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    if (owner != nullptr && owner->isVisible()) {
      move(PlaceNear(size(), owner->frameGeometry(), ComponentsOf(owner), area).topLeft());
    } else {
      move(PlaceInside(QRect(area.bottomRight() - QPoint(width(), height()), size()), area)
               .topLeft());
    }
  }
  QWidget::showEvent(event);
}
