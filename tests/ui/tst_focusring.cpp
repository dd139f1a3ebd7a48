// The keyboard focus is seen on every component that takes it, at the scale factor of the run
// (see CMakeLists.txt: 1, 1.5 and 2), under light and dark desktops: taking the focus draws a ring
// along each of the component's sides whose colour keeps a contrast of at least 3:1 to what was
// there before, and each of its two lines keeps 3:1 to what it touches, the outer one to what lies
// outside it, the inner one to the component's face inside it. What is judged is what the screen
// shows once the focus has moved, read without painting anything anew: a ring that the window does
// not repaint when the focus moves is not seen.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "a11y/focusring.h"
#include "conj1.h"
#include "dialogs.h"
#include "help.h"
#include "support/palettes.h"
#include "support/pixels.h"
#include "support/program.h"
#include "support/program_test.h"

namespace {

// How far around a component the screen is read, in logical pixels: the ring around a frame that
// the window draws lies up to four pixels out.
constexpr int kAround = 6;

// The share of the positions along a side at which the ring must be seen and keep its contrasts:
// the corners, where the style rounds the component's own outline, are left out.
constexpr double kCover = 0.95;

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

// The two lines of the ring along one side, at each position: the contrast of the outer line to
// the pixel outside it and of the inner line to the pixel inside it, as `after` shows them. The
// ring is the run of pixels, at most `width` deep, that changed from `before`, the first one met
// coming from `outside` pixels out after one that did not change; a position without one counts
// as a contrast of 1. Where the pixel inside the ring is in one of the colours `ink`, the text of
// the component, the inner line is not judged there.
struct RingLines {
  std::vector<double> outer, inner;
  QColor outerColour, innerColour;  // at the middle of the side
};

RingLines LinesAlong(const QImage& before, const QImage& after, const QRect& place, Qt::Edge side,
                     int outside, int width, const QList<QColor>& ink) {
  RingLines lines;
  const int length = SideLength(place, side);
  auto changed = [&](int along, int in) {
    const QPoint pixel = SidePixel(place, side, along, in);
    return after.rect().contains(pixel) && before.pixelColor(pixel) != after.pixelColor(pixel);
  };
  auto colour = [&](int along, int in) {
    return after.pixelColor(SidePixel(place, side, along, in));
  };
  for (int along = 8; along < length - 8; ++along) {
    // Past what changed further out (a ring that left another component, the border of a
    // window), to the first pixel that changed after one that did not.
    int first = -outside;
    while (first < width + outside && changed(along, first)) ++first;
    while (first < width + outside && !changed(along, first)) ++first;
    if (first == width + outside ||
        !after.rect().contains(SidePixel(place, side, along, first - 1))) {
      lines.outer.push_back(1);
      lines.inner.push_back(1);
      continue;
    }
    int last = first;
    while (last + 1 - first < width && changed(along, last + 1)) ++last;
    lines.outer.push_back(ContrastRatio(colour(along, first), colour(along, first - 1)));
    // Text cut off at the component's edge is its content, not its face.
    const QColor face = colour(along, last + 1);
    if (std::none_of(ink.begin(), ink.end(),
                     [&](const QColor& text) { return ContrastRatio(face, text) < 1.5; })) {
      lines.inner.push_back(ContrastRatio(colour(along, last), face));
    }
    if (along == length / 2) {
      lines.outerColour = colour(along, first);
      lines.innerColour = colour(along, last);
    }
  }
  return lines;
}

// The contrast that all but the lowest 5 % of `ratios` reach.
double Reached(std::vector<double> ratios) {
  if (ratios.empty()) return 0;
  std::sort(ratios.begin(), ratios.end());
  return ratios[static_cast<std::size_t>(
      std::floor((1 - kCover) * static_cast<double>(ratios.size())))];
}

void CheckRing(QWidget* component, QWidget* away) {
  QWidget* window = component->window();
  window->activateWindow();
  // The keyboard's window: the focus set below is the application's then.
  QTRY_VERIFY(window->isActiveWindow());
  const qreal scale = window->devicePixelRatioF();
  // The part of the window read, from an even position: at a scale of 1.5 it starts on a whole
  // device pixel.
  const QRect logical(component->mapTo(window, QPoint(0, 0)), component->size());
  QRect region = logical.adjusted(-kAround, -kAround, kAround, kAround) & window->rect();
  region.setLeft(region.left() & ~1);
  region.setTop(region.top() & ~1);
  const QPoint origin(static_cast<int>(std::lround(region.left() * scale)),
                      static_cast<int>(std::lround(region.top() * scale)));
  const QRect place = DevicePlace(logical, scale).translated(-origin);
  auto shown = [&] {
    QApplication::processEvents();
    return Shown(window, region);
  };

  // Away from the component, or without focus where its window has nothing else to take it.
  QImage before;
  if (away != nullptr) {
    away->setFocus(Qt::TabFocusReason);
    QVERIFY(away->hasFocus());
    before = shown();
  } else {
    // The window keeps the focus on its one component: the ring is measured against the
    // window's background around it.
    before = shown();
    before.fill(component->palette().color(QPalette::Window));
  }
  QVERIFY(!before.isNull());
  component->setFocus(Qt::TabFocusReason);
  QVERIFY(component->hasFocus());

  const QString name = window->objectName() + " " + component->objectName();
  const int outside = static_cast<int>(std::ceil(4 * scale));
  const std::pair<Qt::Edge, const char*> sides[] = {{Qt::TopEdge, "top"},
                                                    {Qt::BottomEdge, "bottom"},
                                                    {Qt::LeftEdge, "left"},
                                                    {Qt::RightEdge, "right"}};
  // The repaint that the focus asks for comes through the event loop.
  QImage after;
  auto covered = [&](const std::pair<Qt::Edge, const char*>& side) {
    return RingCover(before, after, place, side.first, outside);
  };
  static_cast<void>(QTest::qWaitFor(
      [&] {
        after = shown();
        return std::all_of(std::begin(sides), std::end(sides),
                           [&](const auto& side) { return covered(side) >= kCover; });
      },
      1000));
  const QList<QColor> ink{component->palette().color(
      qobject_cast<QAbstractButton*>(component) != nullptr ? QPalette::ButtonText
                                                           : QPalette::Text)};
  std::vector<double> outer, inner;
  QColor outerColour, innerColour;
  bool twoColour = false;
  const int width = static_cast<int>(std::ceil(2 * scale));
  for (const auto& side : sides) {
    const QString where = name + ", " + QString::fromLatin1(side.second) + " side";
    QVERIFY2(covered(side) >= kCover, qPrintable(QStringLiteral("%1: the ring covers %2 %")
                                                     .arg(where)
                                                     .arg(covered(side) * 100, 0, 'f', 0)));
    const RingLines lines = LinesAlong(before, after, place, side.first, outside, width, ink);
    QVERIFY2(Reached(lines.outer) >= 3,
             qPrintable(QStringLiteral("%1: the ring's outer line keeps only %2:1 to what lies "
                                       "outside it")
                            .arg(where)
                            .arg(Reached(lines.outer), 0, 'f', 2)));
    QVERIFY2(lines.inner.size() * 2 >= lines.outer.size(),
             qPrintable(where + ": text covers most of the face along the ring"));
    // Where the face holds light and dark parts that no one colour keeps 3:1 to, a ring of a
    // light and a dark line (9:1 apart) shows on each of them.
    const bool lightAndDark = ContrastRatio(lines.outerColour, lines.innerColour) >= 9;
    QVERIFY2(Reached(lines.inner) >= 3 || lightAndDark,
             qPrintable(QStringLiteral("%1: the ring's inner line keeps only %2:1 to the face "
                                       "inside it")
                            .arg(where)
                            .arg(Reached(lines.inner), 0, 'f', 2)));
    twoColour = twoColour || Reached(lines.inner) < 3;
    outer.insert(outer.end(), lines.outer.begin(), lines.outer.end());
    inner.insert(inner.end(), lines.inner.begin(), lines.inner.end());
    if (side.first == Qt::TopEdge) {
      outerColour = lines.outerColour;
      innerColour = lines.innerColour;
    }
  }
  // A line of the table of ratios: what 95 % of the positions along the ring reach.
  qInfo("ring | %s | %s | outer %s %.2f:1 | inner %s %.2f:1%s", QTest::currentDataTag(),
        qPrintable(name), qPrintable(outerColour.name()), Reached(outer),
        qPrintable(innerColour.name()), Reached(inner), twoColour ? " | light and dark" : "");
}

QPushButton* ButtonOf(QWidget* box, const QString& text) {
  for (QPushButton* button : box->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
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
  QTest::newRow("real dark desktop") << GtkDarkPalette();
}

void TestFocusRing::ringOnEveryFocus() {
  QFETCH(QPalette, palette);
  restartUnder(palette);
  Program& p = program();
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

  // The real input and message boxes, as the program opens them over the main window.
  p.main().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&p.main()));
  QtDialogs dialogs;
  bool checked = false;
  QTimer::singleShot(0, [&checked] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QPushButton* ok = ButtonOf(box, QStringLiteral("OK"));
    QPushButton* cancel = ButtonOf(box, QStringLiteral("Ofbriechen"));
    auto* line = box->findChild<QLineEdit*>();
    QVERIFY(ok != nullptr && cancel != nullptr && line != nullptr);
    line->setObjectName(QStringLiteral("line"));
    ok->setObjectName(QStringLiteral("OK"));
    cancel->setObjectName(QStringLiteral("Ofbriechen"));
    CheckRing(ok, line);
    CheckRing(cancel, ok);
    CheckRing(line, cancel);
    checked = true;
    box->reject();
  });
  dialogs.askText(QStringLiteral("Lëtzebuergesch Verben"),
                  QStringLiteral("Indikativ Präsens vu wellechem Verb"), QString());
  QVERIFY(checked);
  checked = false;
  QTimer::singleShot(0, [&checked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QPushButton* ok = ButtonOf(box, QStringLiteral("OK"));
    QVERIFY(ok != nullptr);
    ok->setObjectName(QStringLiteral("OK"));
    CheckRing(ok, nullptr);
    checked = true;
    box->accept();
  });
  dialogs.information(QStringLiteral("Lëtzebuergesch Verben"),
                      QStringLiteral("Enn vum Exercice..."));
  QVERIFY(checked);
}

QTEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
