#include "a11y/focusring.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

double ContrastRatio(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& colour) {
    auto linear = [](double channel) {
      return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

double LeastContrast(const QColor& colour, const QList<QColor>& around) {
  double least = 21;
  for (const QColor& next : around) least = std::min(least, ContrastRatio(colour, next));
  return least;
}

}  // namespace

QColor FocusColour(const QPalette& palette, const QList<QColor>& around) {
  const QColor candidates[] = {palette.color(QPalette::Highlight),
                               palette.color(QPalette::WindowText), palette.color(QPalette::Text),
                               QColor(Qt::black), QColor(Qt::white)};
  QColor best = candidates[0];
  for (const QColor& candidate : candidates) {
    if (LeastContrast(candidate, around) >= 3) return candidate;
    if (LeastContrast(candidate, around) > LeastContrast(best, around)) best = candidate;
  }
  return best;
}

QList<QColor> ButtonFaceColours(const QPalette& palette) {
  // The style (Fusion, Qt 6.4 to 6.8) shades a face a few percent darker towards its bottom; it
  // lifts a dark face by up to a fifth and draws a line of white at an eighth of full strength
  // along its top. Against the palette's colour alone, Qt's blue highlight keeps 3:1 to a dark
  // desktop's buttons, but only 2.6:1 to their faces and 2:1 to the headers' top line.
  const QColor button = palette.color(QPalette::Button);
  const QColor lifted = button.lighter(130);
  auto towardsWhite = [](double channel) { return channel + (1 - channel) / 8; };
  const QColor topLine = QColor::fromRgbF(static_cast<float>(towardsWhite(lifted.redF())),
                                          static_cast<float>(towardsWhite(lifted.greenF())),
                                          static_cast<float>(towardsWhite(lifted.blueF())));
  return {button, button.darker(110), topLine};
}

QList<QColor> ViewFaceColours(const QPalette& palette) {
  return ButtonFaceColours(palette) << palette.color(QPalette::Base);
}

void DrawFocusRing(QPainter& painter, const QPalette& palette, const QRect& place,
                   const QList<QColor>& inside) {
  // The outer line borders on the window, the inner one on the component's face; where no colour
  // stands out from both (light views on a dark window, a dark desktop's lifted buttons), each
  // line has its own.
  const QColor outer =
      FocusColour(palette, {palette.color(QPalette::Window), palette.color(QPalette::Button)});
  QColor inner = FocusColour(palette, inside);
  // A face of light and dark parts (a light view under dark headers) has no such colour: the
  // inner line then takes black or white, whichever stands further from the outer line, and the
  // ring shows as a light and a dark line on whatever lies next to it.
  if (LeastContrast(inner, inside) < 3) {
    const QColor black(Qt::black), white(Qt::white);
    inner = ContrastRatio(outer, black) >= ContrastRatio(outer, white) ? black : white;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRect lines[] = {place, place.adjusted(1, 1, -1, -1)};
  for (int i = 0; i < 2; ++i) {
    const QRect& line = lines[i];
    const QColor& colour = i == 0 ? outer : inner;
    painter.fillRect(QRect(line.left(), line.top(), line.width(), 1), colour);
    painter.fillRect(QRect(line.left(), line.bottom(), line.width(), 1), colour);
    painter.fillRect(QRect(line.left(), line.top(), 1, line.height()), colour);
    painter.fillRect(QRect(line.right(), line.top(), 1, line.height()), colour);
  }
  painter.restore();
}
