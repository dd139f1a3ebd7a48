// Windows on the screen: the placement rule as a table, which needs no program, and every window
// of the program, shown, inside the screen's free area. Run once per screen size and scale factor
// (see CMakeLists.txt).
#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include "conj1.h"
#include "help.h"
#include "placement.h"
#include "support/program.h"
#include "support/program_test.h"
#include "support/test_classes.h"

Q_DECLARE_METATYPE(TComponents)

// The rules alone, on rectangles.
class TestPlacementRules : public QObject {
  Q_OBJECT

 private slots:
  void placeInside_data();
  void placeInside();
  void sizeWithin_data();
  void sizeWithin();
  void placeNear_data();
  void placeNear();
};

// The program's windows.
class TestPlacement : public ProgramTest {
  Q_OBJECT

 private slots:
  void windowsInsideTheScreen();
  void mainWindowKeepsEveryComponentVisible();
};

void TestPlacementRules::placeInside_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QPoint>("want");
  const QRect screen(0, 0, 1280, 720);
  QTest::newRow("fits: kept") << QRect(486, 330, 678, 300) << screen << QPoint(486, 330);
  QTest::newRow("touches the corner: kept")
      << QRect(602, 317, 678, 403) << screen << QPoint(602, 317);
  QTest::newRow("below the bottom: moved up")
      << QRect(486, 330, 678, 433) << screen << QPoint(486, 287);
  QTest::newRow("past the right: moved left")
      << QRect(700, 100, 678, 403) << screen << QPoint(602, 100);
  QTest::newRow("past both: moved up and left")
      << QRect(900, 600, 678, 403) << screen << QPoint(602, 317);
  QTest::newRow("above and left of the area: moved in")
      << QRect(-50, -10, 300, 200) << QRect(0, 32, 1280, 688) << QPoint(0, 32);
  QTest::newRow("wider than the area: at its left")
      << QRect(249, 143, 948, 300) << QRect(0, 0, 853, 480) << QPoint(0, 143);
  QTest::newRow("taller than the area: at its top")
      << QRect(249, 143, 500, 545) << QRect(0, 0, 853, 480) << QPoint(249, 0);
  QTest::newRow("larger than the area: at its top left")
      << QRect(249, 143, 948, 575) << QRect(10, 20, 640, 360) << QPoint(10, 20);
  QTest::newRow("area away from the origin")
      << QRect(189, 209, 525, 420) << QRect(1920, 0, 1280, 720) << QPoint(1920, 209);
}

void TestPlacementRules::placeInside() {
  QFETCH(QRect, frame);
  QFETCH(QRect, area);
  QFETCH(QPoint, want);
  const QRect placed = PlaceInside(frame, area);
  QCOMPARE(placed.topLeft(), want);
  QCOMPARE(placed.size(), frame.size());
}

void TestPlacementRules::sizeWithin_data() {
  QTest::addColumn<QSize>("design");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QSize>("want");
  QTest::newRow("fits: the design")
      << QSize(948, 545) << QRect(0, 0, 1920, 1080) << QSize(948, 545);
  QTest::newRow("just fits with its frame")
      << QSize(948, 545) << QRect(0, 0, 952, 577) << QSize(948, 545);
  QTest::newRow("too tall: the area's height")
      << QSize(948, 545) << QRect(0, 0, 960, 540) << QSize(948, 508);
  QTest::newRow("too wide and tall: the area")
      << QSize(948, 545) << QRect(0, 0, 853, 480) << QSize(849, 448);
  QTest::newRow("area away from the origin")
      << QSize(678, 403) << QRect(100, 32, 640, 400) << QSize(636, 368);
}

void TestPlacementRules::sizeWithin() {
  QFETCH(QSize, design);
  QFETCH(QRect, area);
  QFETCH(QSize, want);
  const QMargins frame(2, 30, 2, 2);
  QCOMPARE(SizeWithin(design, frame, area), want);
}

void TestPlacementRules::placeNear_data() {
  QTest::addColumn<QRect>("owner");
  QTest::addColumn<TComponents>("components");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QRect>("want");
  const QSize notice(325, 110);
  // The main window with its frame; its first menu and its button "Fro" are worked with, its
  // counters only show something.
  const QRect owner(187, 207, 529, 419);
  const TComponents components{{QRect(190, 238, 60, 20), QRect(607, 559, 94, 31)},
                               {QRect(573, 259, 130, 180)}};
  QTest::newRow("room on the right: beside the owner, at its top")
      << owner << components << QRect(0, 0, 1920, 1080) << QRect(QPoint(724, 207), notice);
  QTest::newRow("no room on the right: on the left")
      << QRect(400, 207, 529, 419) << TComponents{} << QRect(0, 0, 1000, 700)
      << QRect(QPoint(67, 207), notice);
  QTest::newRow("room above only") << QRect(187, 120, 529, 419) << components
                                   << QRect(0, 0, 960, 540) << QRect(QPoint(187, 2), notice);
  // No room off the owner: over what covers the least, and over what only shows something rather
  // than over "Fro" or a menu: above the owner at its right, over the free end of the menu bar.
  const TComponents cramped{{QRect(190, 92, 60, 20), QRect(607, 420, 94, 31),
                             QRect(205, 340, 320, 31), QRect(205, 420, 320, 31)},
                            {QRect(205, 120, 320, 200), QRect(573, 121, 130, 180)}};
  QTest::newRow("no room: off the working components")
      << QRect(187, 61, 529, 419) << cramped << QRect(0, 0, 853, 480)
      << QRect(QPoint(391, 0), notice);
  const TComponents crowdedTop{cramped.Working + QList<QRect>{QRect(391, 62, 137, 47)},
                               cramped.Showing};
  QTest::newRow("no room and the top taken: over what only shows something")
      << QRect(187, 61, 529, 419) << crowdedTop << QRect(0, 0, 853, 480)
      << QRect(QPoint(528, 61), notice);
}

void TestPlacementRules::placeNear() {
  QFETCH(QRect, owner);
  QFETCH(TComponents, components);
  QFETCH(QRect, area);
  QFETCH(QRect, want);
  const QRect placed = PlaceNear(want.size(), owner, components, area);
  QCOMPARE(placed, want);
  QVERIFY(area.contains(placed));
}

void TestPlacement::windowsInsideTheScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  QVERIFY(screen != nullptr);
  // The screen the run was configured with, in device pixels.
  const QByteArray configured = qgetenv("TARVELON_TEST_SCREEN");
  const QSize device = (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
  if (!configured.isEmpty()) {
    QCOMPARE(QStringLiteral("%1x%2").arg(device.width()).arg(device.height()),
             QString::fromLatin1(configured));
  }
  const QRect area = screen->availableGeometry();

  Program& p = program();
  p.dialogs.answer(QStringLiteral("spillen"));
  p.item("mExerciseConj")->trigger();
  p.item("mHelpHelp")->trigger();
  p.item("mHelpAbout")->trigger();
  auto* about = p.main().findChild<QWidget*>("pnAbout");
  const std::pair<const char*, QWidget*> windows[] = {
      {"fVerbes", &p.main()}, {"fConj", fConj}, {"fHelp", fHelp}, {"pnAbout", about}};
  for (const auto& [name, window] : windows) {
    QVERIFY2(window->isVisible(), name);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect frame = window->frameGeometry();
    qInfo("%s at %d,%d, %dx%d, on a free area of %dx%d at scale %g", name, frame.x(), frame.y(),
          frame.width(), frame.height(), area.width(), area.height(), screen->devicePixelRatio());
    // Every window is inside the free area: one larger than it takes its size. Only a window
    // that cannot be made so small (the main window on 640 by 360) starts at the area's top left.
    const QSize border = frame.size() - window->size();
    const QSize smallest = window->minimumSize() + border;
    if (smallest.width() <= area.width() && smallest.height() <= area.height()) {
      QVERIFY2(area.contains(frame), name);
    } else {
      QVERIFY2(area.contains(frame.topLeft()), name);
      if (frame.width() > area.width()) QCOMPARE(frame.left(), area.left());
      if (frame.height() > area.height()) QCOMPARE(frame.top(), area.top());
    }
    // Before a window manager has framed it, a window keeps room for the title bar it will get:
    // its position is that of the frame to come, and the frame must fit below it.
    if (qEnvironmentVariableIsSet("TARVELON_TEST_FRAMELESS") &&
        !(window->windowFlags() & Qt::FramelessWindowHint)) {
      QCOMPARE(frame, window->geometry());
      const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
      QVERIFY2(window->y() + titleBar + window->height() <= area.bottom() + 1, name);
    }
    // Its close button is on the screen, inside the window.
    if (auto* close = window->findChild<QPushButton*>("btClose")) {
      QVERIFY2(window->rect().contains(close->geometry()), name);
    }
  }
  // The help text scrolls where the window is smaller than its design.
  auto* text = fHelp->findChild<QPlainTextEdit*>("Memo1");
  QVERIFY(fHelp->rect().contains(text->geometry()));
  QVERIFY(text->verticalScrollBar()->maximum() > 0);

  // The notice beside the main window wherever the screen leaves room, and never over a menu, a
  // button or the answer field.
  QList<QRect> working;
  QMenuBar* bar = p.main().menuBar();
  for (QAction* menu : bar->actions()) {
    working.append(bar->actionGeometry(menu).translated(bar->mapToGlobal(QPoint(0, 0))));
  }
  for (QWidget* control : p.main().centralWidget()->findChildren<QWidget*>()) {
    const auto* field = qobject_cast<QLineEdit*>(control);
    if (qobject_cast<QAbstractButton*>(control) != nullptr || (field && !field->isReadOnly())) {
      working.append(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
    }
  }
  const QRect notice = about->frameGeometry();
  const QRect owner = p.main().frameGeometry();
  const bool roomBeside = area.width() - owner.width() >= notice.width() + 8 ||
                          area.height() - owner.height() >= notice.height() + 8;
  qInfo("room beside the main window: %s", roomBeside ? "yes" : "no");
  if (roomBeside) {
    QVERIFY(!notice.intersects(owner));
    // Near it: no farther than the notice's own size from the main window.
    const QRect near = owner.adjusted(-notice.width() - 8, -notice.height() - 8, notice.width() + 8,
                                      notice.height() + 8);
    QVERIFY(near.contains(notice));
  }
  // Where the main window fits on the screen, some place leaves its working components free.
  if (area.contains(owner)) {
    for (const QRect& control : working) QVERIFY(!notice.intersects(control));
  }

  // Shown again after the user moved it off the screen, it comes back inside.
  fConj->hide();
  fConj->move(area.right() - 10, area.bottom() - 10);
  p.dialogs.answer(QStringLiteral("spillen"));
  p.item("mExerciseConj")->trigger();
  QVERIFY(area.contains(fConj->frameGeometry().topLeft()));
  if (fConj->frameGeometry().width() <= area.width() &&
      fConj->frameGeometry().height() <= area.height()) {
    QVERIFY(area.contains(fConj->frameGeometry()));
  }
}

void TestPlacement::mainWindowKeepsEveryComponentVisible() {
  Program& p = program();
  p.main().resize(100, 100);
  QWidget* client = p.main().centralWidget();
  QTRY_VERIFY(p.main().size().width() >= 525);
  for (QWidget* component : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!component->isVisibleTo(client)) continue;
    QVERIFY2(client->rect().contains(component->geometry()), qPrintable(component->objectName()));
  }
}

TARVELON_TEST_MAIN(TestPlacementRules, TestPlacement)
#include "tst_placement.moc"
