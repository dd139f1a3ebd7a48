// Every framed component shows its whole frame, on all four sides, at the scale factor of the run
// (see CMakeLists.txt: 1, 1.5 and 2): at a fractional scale a component's content can cover the
// last row or column of its frame. Where the window draws the frame, nothing of the window shows
// between it and the component.
#include <QAction>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "conj1.h"
#include "help.h"
#include "support/pixels.h"
#include "support/program.h"
#include "support/program_test.h"

namespace {

int Lightness(QRgb pixel) {
  return qGray(pixel);
}

// Whether the side of `place` (device pixels in `image`) given by `side` has a line of frame:
// among the lines of pixels nearest that side (the one just outside, where a frame on half a pixel
// is drawn, and three inside), one where nearly every pixel is darker than the component's inside
// and than what lies outside it.
bool SideDrawn(const QImage& image, const QRect& place, Qt::Edge side) {
  // The inside's own colour: the commonest along its middle row (the text is darker and rarer).
  std::map<int, int> seen;
  for (int x = place.left() + place.width() / 4; x < place.right() - place.width() / 4; ++x) {
    ++seen[Lightness(image.pixel(x, place.center().y()))];
  }
  const int inside = std::max_element(seen.begin(), seen.end(), [](auto a, auto b) {
                       return a.second < b.second;
                     })->first;
  auto line = [&](int depth, int along) { return SidePixel(place, side, along, depth); };
  const int length = SideLength(place, side);
  const QPoint outward = line(-3, length / 2);
  const int outside = image.rect().contains(outward) ? Lightness(image.pixel(outward)) : 255;
  const int limit = std::min(inside, outside) - 8;
  for (int depth = -1; depth < 3; ++depth) {
    int dark = 0, counted = 0;
    // The corners are left out: a frame may round them.
    for (int along = 4; along < length - 4; ++along) {
      const QPoint at = line(depth, along);
      if (!image.rect().contains(at)) continue;
      ++counted;
      if (Lightness(image.pixel(at)) < limit) ++dark;
    }
    if (counted > 0 && dark >= counted * 95 / 100) return true;
  }
  return false;
}

// The ring of `ring` logical pixels between a component at `logical` and the frame its window
// draws around it is filled with the component's background: nothing of the window shows through
// between the frame and the field.
void CheckFilledUpToItsFrame(const QImage& image, const QFrame& component, const QRect& logical,
                             int ring) {
  const qreal scale = image.devicePixelRatio();
  const QColor window = component.parentWidget()->palette().color(QPalette::Window);
  const QColor base = component.palette().color(QPalette::Base);
  QVERIFY(window != base);
  // The device pixels wholly inside the logical ring's middle on each side.
  const QPoint middle = logical.center();
  for (int step = 1; step <= ring; ++step) {
    const QRect around = logical.adjusted(-step, -step, step, step);
    const std::pair<const char*, QPoint> places[] = {
        {"left",
         {static_cast<int>(std::ceil(around.left() * scale)),
          static_cast<int>(middle.y() * scale)}},
        {"right",
         {static_cast<int>(std::floor((around.right() + 1) * scale)) - 1,
          static_cast<int>(middle.y() * scale)}},
        {"top",
         {static_cast<int>(middle.x() * scale), static_cast<int>(std::ceil(around.top() * scale))}},
        {"bottom",
         {static_cast<int>(middle.x() * scale),
          static_cast<int>(std::floor((around.bottom() + 1) * scale)) - 1}},
    };
    for (const auto& [side, at] : places) {
      QVERIFY2(image.pixelColor(at) != window,
               qPrintable(QStringLiteral("%1: the window shows between its %2 and its frame at "
                                         "scale %3")
                              .arg(component.objectName(), QString::fromLatin1(side))
                              .arg(scale)));
    }
  }
}

void CheckFrames(QWidget* window) {
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QImage image = window->grab().toImage();
  const qreal scale = image.devicePixelRatio();
  QList<QWidget*> framed;
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) framed.append(field);
  for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>()) framed.append(text);
  for (QTableWidget* grid : window->findChildren<QTableWidget*>()) framed.append(grid);
  QVERIFY(!framed.isEmpty());
  for (QWidget* component : framed) {
    if (!component->isVisible()) continue;
    QRect logical(component->mapTo(window, QPoint(0, 0)), component->size());
    // A component without a frame of its own has it drawn by its window, around it: one pixel
    // away, two at a fractional scale.
    if (auto* frame = qobject_cast<QFrame*>(component);
        frame && frame->frameShape() == QFrame::NoFrame) {
      const int inset = scale == std::floor(scale) ? 1 : 2;
      CheckFilledUpToItsFrame(image, *frame, logical, inset - 1);
      logical.adjust(-inset, -inset, inset, inset);
    }
    const QRect place = DevicePlace(logical, scale);
    for (const auto& [side, name] :
         {std::pair{Qt::TopEdge, "top"}, std::pair{Qt::BottomEdge, "bottom"},
          std::pair{Qt::LeftEdge, "left"}, std::pair{Qt::RightEdge, "right"}}) {
      QVERIFY2(SideDrawn(image, place, side),
               qPrintable(QStringLiteral("%1: the %2 of its frame at scale %3")
                              .arg(component->objectName(), QString::fromLatin1(name))
                              .arg(scale)));
    }
  }
}

}  // namespace

class TestFrames : public ProgramTest {
  Q_OBJECT

 private slots:
  void framesWhole();
};

void TestFrames::framesWhole() {
  Program& p = program();
  p.random.script({0, 1, 0});
  p.clickQuestion();
  CheckFrames(&p.main());
  p.dialogs.answer(QStringLiteral("spillen"));
  p.item("mExerciseConj")->trigger();
  CheckFrames(fConj);
  p.item("mHelpHelp")->trigger();
  CheckFrames(fHelp);
}

QTEST_MAIN(TestFrames)
#include "tst_frames.moc"
