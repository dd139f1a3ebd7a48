#include "help.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "uitext.h"

namespace {

// True when a narrow letter, a wide one, "=" and an accented letter take the same width in
// `font`. Measured rather than asked: some monospaced fonts do not declare themselves so.
bool IsMonospaced(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QLatin1Char('i'));
  return metrics.horizontalAdvance(QLatin1Char('M')) == width &&
         metrics.horizontalAdvance(QStringLiteral("=")) == width &&
         metrics.horizontalAdvance(QStringLiteral("ë")) == width;
}

// Consolas where it is installed, otherwise the system's monospaced font: the underlines of the
// headings only line up when every letter has the same width.
QFont HelpFont() {
  QFont font;
  if (QFontDatabase::hasFamily(QStringLiteral("Consolas"))) {
    font = QFont(QStringLiteral("Consolas"));
  } else {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Some platforms have no monospaced system font and answer with the proportional one.
    if (!IsMonospaced(font)) {
      font = QFont(QStringLiteral("monospace"));
      font.setStyleHint(QFont::TypeWriter);
      font.setFixedPitch(true);
    }
  }
  font.setPixelSize(15);
  return font;
}

// At the design's size, 948 by 545: the text, which scrolls and gives up the room on a smaller
// screen, above the close button.
const TSecondaryDesign kHelpDesign{
    "fHelp",    UiText(TText::HelpCaption), {249, 143},
    {948, 545}, {843, 504, 94, 31},         UiText(TText::HelpCloseDescription)};
const QRect kTextPlace(11, 10, 926, 473);

}  // namespace

TfHelp::TfHelp(QWidget* parent) : TSecondaryWindow(kHelpDesign, parent) {
  setAccessibleDescription(UiText(TText::HelpDescription));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Read and scrolled from the keyboard through a text caret: the arrow keys, Page Up and Page
  // Down, Ctrl+Home and Ctrl+End.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setFocusPolicy(Qt::StrongFocus);
  Memo1->setTabChangesFocus(true);
  Memo1->setAccessibleName(UiText(TText::HelpTextName));
  Memo1->setAccessibleDescription(UiText(TText::HelpTextDescription));
  layOut();

  // The button first, as in the conjugation window; Tab leads to the text.
  setTabOrder(btClose, Memo1);
  btClose->setFocus();
}

void TfHelp::showEvent(QShowEvent* event) {
  // The text and its font are set when the window is first shown: start-up need not wait for
  // them, and many a run never opens the help.
  if (Memo1->document()->isEmpty()) {
    Memo1->setFont(HelpFont());
    Memo1->setPlainText(HelpLines(verbCount_).join(QLatin1Char('\n')));
  }
  TSecondaryWindow::showEvent(event);
}

void TfHelp::layOutComponents() {
  placeFramed(Memo1, resized(kTextPlace, Qt::Horizontal | Qt::Vertical));
}

QStringList HelpLines(std::size_t verbCount) {
  QStringList lines;
  for (const std::string& line : HelpTextLines(verbCount))
    lines.append(QString::fromStdString(line));
  return lines;
}

void TfHelp::SetVerbCount(std::size_t verbCount) {
  verbCount_ = verbCount;
  // A text already shown is written again with the new number.
  if (!Memo1->document()->isEmpty()) {
    Memo1->setPlainText(HelpLines(verbCount_).join(QLatin1Char('\n')));
  }
}
