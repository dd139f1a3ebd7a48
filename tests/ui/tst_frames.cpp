// Every framed component shows its whole frame, on all four sides, at the scale factor of the run
// (see CMakeLists.txt: 1, 1.5 and 2): at a fractional scale a component's content can cover the
// last row or column of its frame.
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
  auto line = [&](int depth, int along) {
    switch (side) {
      case Qt::TopEdge:
        return QPoint(place.left() + along, place.top() + depth);
      case Qt::BottomEdge:
        return QPoint(place.left() + along, place.bottom() - depth);
      case Qt::LeftEdge:
        return QPoint(place.left() + depth, place.top() + along);
      case Qt::RightEdge:
        break;
    }
    return QPoint(place.right() - depth, place.top() + along);
  };
  const bool horizontal = side == Qt::TopEdge || side == Qt::BottomEdge;
  const int length = horizontal ? place.width() : place.height();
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
      logical.adjust(-inset, -inset, inset, inset);
    }
    const QRect place(QPoint(static_cast<int>(std::ceil(logical.left() * scale)),
                             static_cast<int>(std::ceil(logical.top() * scale))),
                      QPoint(static_cast<int>(std::floor((logical.right() + 1) * scale)) - 1,
                             static_cast<int>(std::floor((logical.bottom() + 1) * scale)) - 1));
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
