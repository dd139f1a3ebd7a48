// Windows on the screen: the placement rule as a table, and every window of the program, shown,
// inside the screen's free area. Run once per screen size and scale factor (see CMakeLists.txt).
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "conj1.h"
#include "help.h"
#include "placement.h"
#include "support/program.h"

class TestPlacement : public QObject {
  Q_OBJECT

 private slots:
  void placeInside_data();
  void placeInside();
  void windowsInsideTheScreen();
  void mainWindowKeepsEveryComponentVisible();
};

void TestPlacement::placeInside_data() {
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

void TestPlacement::placeInside() {
  QFETCH(QRect, frame);
  QFETCH(QRect, area);
  QFETCH(QPoint, want);
  const QRect placed = PlaceInside(frame, area);
  QCOMPARE(placed.topLeft(), want);
  QCOMPARE(placed.size(), frame.size());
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

  Program p;
  p.main().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.main()));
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
    if (frame.width() <= area.width() && frame.height() <= area.height()) {
      QVERIFY2(area.contains(frame), name);
    } else {
      // Larger than the free area: its top left stays reachable.
      QVERIFY2(area.contains(frame.topLeft()), name);
      if (frame.width() > area.width()) QCOMPARE(frame.left(), area.left());
      if (frame.height() > area.height()) QCOMPARE(frame.top(), area.top());
    }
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
  Program p;
  p.main().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.main()));
  p.main().resize(100, 100);
  QWidget* client = p.main().centralWidget();
  QTRY_VERIFY(p.main().size().width() >= 525);
  for (QWidget* component : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!component->isVisibleTo(client)) continue;
    QVERIFY2(client->rect().contains(component->geometry()), qPrintable(component->objectName()));
  }
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
