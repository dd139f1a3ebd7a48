// The keyboard focus is seen on every component that takes it, at the scale factor of the run
// (see CMakeLists.txt: 1, 1.5 and 2), under light and dark desktops: taking the focus draws a ring
// along each of the component's sides whose colour keeps a contrast of at least 3:1 to what was
// there before, which is what surrounds it.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "conj1.h"
#include "help.h"
#include "look.h"
#include "support/palettes.h"
#include "support/pixels.h"
#include "support/program.h"
#include "support/program_test.h"

namespace {

QImage Grab(QWidget* window) {
  QApplication::processEvents();
  return window->grab().toImage();
}

// How much of `side` of `place` (device pixels) the ring covers: the share of the positions
// along it (the corners left out) where a pixel near the side, up to `outside` pixels out (a ring
// drawn around the component's frame) or a quarter of the way in, changed from `before` to
// `after` with a contrast of at least 3:1.
double RingCover(const QImage& before, const QImage& after, const QRect& place, Qt::Edge side,
                 int outside) {
  const int length = SideLength(place, side);
  const int across = side == Qt::TopEdge || side == Qt::BottomEdge ? place.height() : place.width();
  const int depth = std::min(across, 40) / 4;
  int covered = 0, counted = 0;
  for (int along = 8; along < length - 8; ++along) {
    ++counted;
    for (int in = -outside; in <= depth; ++in) {
      const QPoint pixel = SidePixel(place, side, along, in);
      if (!before.rect().contains(pixel)) continue;
      if (ContrastRatio(before.pixelColor(pixel), after.pixelColor(pixel)) >= 3) {
        ++covered;
        break;
      }
    }
  }
  return counted == 0 ? 0 : static_cast<double>(covered) / counted;
}

void CheckRing(QWidget* component, QWidget* away) {
  QWidget* window = component->window();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  // Away from the component, or without focus where its window has nothing else to take it.
  QImage before;
  if (away != nullptr) {
    away->setFocus(Qt::TabFocusReason);
    before = Grab(window);
  } else {
    // The window keeps the focus on its one component: the ring is measured against the
    // window's background around it.
    before = Grab(window);
    before.fill(component->palette().color(QPalette::Window));
  }
  component->setFocus(Qt::TabFocusReason);
  QVERIFY(component->hasFocus());
  const QImage after = Grab(window);
  const qreal scale = after.devicePixelRatio();
  const QRect logical(component->mapTo(window, QPoint(0, 0)), component->size());
  const QRect place = DevicePlace(logical, scale);
  for (const auto& [side, name] :
       {std::pair{Qt::TopEdge, "top"}, std::pair{Qt::BottomEdge, "bottom"},
        std::pair{Qt::LeftEdge, "left"}, std::pair{Qt::RightEdge, "right"}}) {
    // A frame that the window draws lies one or two pixels around the component, the ring
    // around it.
    const double cover =
        RingCover(before, after, place, side, static_cast<int>(std::ceil(4 * scale)));
    QVERIFY2(cover >= 0.95,
             qPrintable(QStringLiteral("%1: the ring covers %2 % of its %3 side")
                            .arg(window->objectName() + " " + component->objectName())
                            .arg(cover * 100, 0, 'f', 0)
                            .arg(QString::fromLatin1(name))));
  }
  const QPalette& palette = component->palette();
  const QColor windowColour = palette.color(QPalette::Window);
  const QColor base = palette.color(QPalette::Base);
  const QColor outer = FocusColour(palette, {windowColour, palette.color(QPalette::Button)});
  const QColor inner = FocusColour(palette, {base, palette.color(QPalette::Button)});
  qInfo("%s: ring %s (%.2f:1 to the window), inside it %s (%.2f:1 to the base)",
        qPrintable(component->objectName()), qPrintable(outer.name()),
        ContrastRatio(outer, windowColour), qPrintable(inner.name()), ContrastRatio(inner, base));
}

}  // namespace

class TestFocusRing : public ProgramTest {
  Q_OBJECT

 private slots:
  void ringOnEveryFocus_data();
  void ringOnEveryFocus();
};

void TestFocusRing::ringOnEveryFocus_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::newRow("light") << LightPalette();
  QTest::newRow("dark") << DarkPalette();
  QTest::newRow("dark highlight") << DarkHighlightPalette();
  QTest::newRow("light views on a dark window") << MixedPalette();
}

void TestFocusRing::ringOnEveryFocus() {
  QFETCH(QPalette, palette);
  restartUnder(palette);
  Program& p = program();
  {
    p.random.script({0, 1, 0});
    p.clickQuestion();
    p.field("edAnswer")->setText(QStringLiteral("mir spillen"));
    CheckRing(p.button("btQuestion"), p.field("edAnswer"));
    CheckRing(p.field("edAnswer"), p.button("btQuestion"));

    p.item("mHelpAbout")->trigger();
    auto* cross = p.main().findChild<QWidget*>("pnAbout")->findChild<QToolButton*>("btClose");
    CheckRing(cross, nullptr);

    p.dialogs.answer(QStringLiteral("spillen"));
    p.item("mExerciseConj")->trigger();
    QWidget* close = fConj->findChild<QPushButton*>("btClose");
    QWidget* grid = fConj->findChild<QTableWidget*>("sgConj");
    QWidget* details = fConj->findChild<QPlainTextEdit*>("edVerbDetails");
    CheckRing(close, grid);
    CheckRing(grid, close);
    CheckRing(details, close);

    p.item("mHelpHelp")->trigger();
    QWidget* text = fHelp->findChild<QPlainTextEdit*>("Memo1");
    QWidget* closeHelp = fHelp->findChild<QPushButton*>("btClose");
    CheckRing(closeHelp, text);
    CheckRing(text, closeHelp);
  }
}

QTEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
