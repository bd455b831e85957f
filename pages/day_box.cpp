// A day box of the month page and how a screen reader sees the boxes and their grid.
#include "pages/day_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tevorin {

namespace {

constexpr int kSideMargin = 1;
// The box of the design, and how much larger a box is before its font is a step larger.
constexpr QSize kDesignBox(85, 59);
constexpr double kFontStepGrowth = 0.5;
constexpr int kLargestFontStep = 4;

// Each step is a quarter of the design's font larger.
int fontStepOf(const QSize& box) {
  const double grown = std::min(static_cast<double>(box.width()) / kDesignBox.width(),
                                static_cast<double>(box.height()) / kDesignBox.height());
  return std::clamp(static_cast<int>((grown - 1.0) / kFontStepGrowth), 0, kLargestFontStep);
}

// A day to be selected, not a text to be read line by line.
class DayBoxAccessible : public QAccessibleWidget {
 public:
  explicit DayBoxAccessible(DayBox* box) : QAccessibleWidget(box, QAccessible::ListItem) {}

  // Its text area and bars are the box's own business.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = static_cast<const DayBox*>(widget())->isSelected();
    return state;
  }
};

// Its items are the boxes alone, in their order, shown or not: the frame of the selection is
// only a look.
class DayGridAccessible : public QAccessibleWidget {
 public:
  explicit DayGridAccessible(DayGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}

  int childCount() const override { return static_cast<int>(boxes().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<DayBox*> all = boxes();
    if (index < 0 || index >= all.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(all[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(boxes().indexOf(qobject_cast<DayBox*>(child->object()))) : -1;
  }

 private:
  // Made in their order, RichEdit1 to RichEdit42.
  QList<DayBox*> boxes() const {
    return widget()->findChildren<DayBox*>(Qt::FindDirectChildrenOnly);
  }
};

QAccessibleInterface* dayAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("tevorin::DayBox"))
    return new DayBoxAccessible(static_cast<DayBox*>(object));
  if (className == QLatin1String("tevorin::DayGrid"))
    return new DayGridAccessible(static_cast<DayGrid*>(object));
  return nullptr;
}

}  // namespace

void installDayAccessibility() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(dayAccessible), true);
}

DayBox::DayBox(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  // A box is chosen, not edited or read piece by piece: no caret, no text pointer, no selection.
  setTextInteractionFlags(Qt::NoTextInteraction);
  viewport()->setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::StrongFocus);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Five lines (day, Hebrew date, a holiday wrapped in two, Omer) must fit into 59 pixels: the
  // paragraphs keep a margin at the sides only.
  document()->setDocumentMargin(0);
}

void DayBox::setBaseFont(const QFont& font) {
  baseFont_ = font;
  fontStep_ = -1;
  takeFontOfSize();
}

bool DayBox::takeFontOfSize() {
  const int step = fontStepOf(size());
  if (!baseFont_ || step == fontStep_) return false;
  fontStep_ = step;
  QFont shown = *baseFont_;
  if (shown.pointSizeF() > 0)
    shown.setPointSizeF(shown.pointSizeF() * (4 + step) / 4);
  else
    shown.setPixelSize(shown.pixelSize() * (4 + step) / 4);
  setFont(shown);
  return true;
}

void DayBox::showAllLines() {
  clear();
  for (const Line& line : lines_) appendParagraph(line.text, line.style);
}

void DayBox::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  if (kept_ < 0 || size() == fittedSize_) return;
  takeFontOfSize();
  showAllLines();
  fitToSize();
}

void DayBox::appendLine(const QString& text, const LineStyle& style) {
  lines_.push_back({text, style});
  appendParagraph(text, style);
}

QFont DayBox::lineFont(const LineStyle& style) const {
  QFont shown = font();
  shown.setPixelSize(QFontInfo(font()).pixelSize() + style.extraPixels);
  shown.setWeight(style.bold ? QFont::Bold : QFont::Normal);
  return shown;
}

void DayBox::appendParagraph(const QString& text, const LineStyle& style) {
  const int pixels = QFontInfo(font()).pixelSize() + style.extraPixels;
  QTextCharFormat character;
  character.setForeground(QColor::fromRgb(style.color));
  character.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  if (style.extraPixels != 0) character.setProperty(QTextFormat::FontPixelSize, pixels);
  QTextBlockFormat paragraph;
  paragraph.setAlignment(style.alignment);
  // In a right-to-left window every line starts at the right, the day's number too.
  if (text.isRightToLeft() || layoutDirection() == Qt::RightToLeft) {
    paragraph.setLayoutDirection(Qt::RightToLeft);
    if (style.alignment & Qt::AlignLeft) paragraph.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  }
  paragraph.setLeftMargin(kSideMargin);
  paragraph.setRightMargin(kSideMargin);
  // The font's own line spacing leaves room for accents these lines never carry; a line as high
  // as its characters still clears the ascenders above and the descenders below.
  paragraph.setLineHeight(pixels, QTextBlockFormat::FixedHeight);

  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  // A cleared box still holds one empty paragraph; the first line goes there.
  if (document()->isEmpty()) {
    cursor.setBlockFormat(paragraph);
    cursor.setBlockCharFormat(character);
  } else {
    cursor.insertBlock(paragraph, character);
  }
  cursor.insertText(text, character);
}

void DayBox::clearLines() {
  clear();
  lines_.clear();
  kept_ = -1;
  setToolTip(QString());
  takeFontOfSize();
}

// A box not shown yet has not laid out its text to its width: it is given it here.
int DayBox::lineWidth() {
  ensurePolished();
  const int width = contentsRect().width();
  if (document()->textWidth() != width) document()->setTextWidth(width);
  return width - 2 * kSideMargin;
}

bool DayBox::linesFit() {
  lineWidth();
  return document()->size().height() <= contentsRect().height();
}

void DayBox::removeLinesAfter(int kept) {
  const QTextBlock last = document()->findBlockByNumber(kept - 1);
  QTextCursor cursor(document());
  cursor.setPosition(last.position() + last.length() - 1);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

bool DayBox::showLines(int kept, const std::vector<bool>& whole, const LineStyle& moreStyle) {
  removeLinesAfter(kept);
  const int width = lineWidth();
  const int shown = static_cast<int>(whole.size());
  for (int i = 0; i < shown; ++i) {
    const Line& line = lines_[static_cast<std::size_t>(kept + i)];
    appendParagraph(
        whole[static_cast<std::size_t>(i)]
            ? line.text
            : QFontMetrics(lineFont(line.style)).elidedText(line.text, Qt::ElideRight, width),
        line.style);
  }
  const int more = static_cast<int>(lines_.size()) - kept - shown;
  if (more > 0) appendParagraph(tr("+%1 more").arg(more), moreStyle);
  return linesFit();
}

void DayBox::fitLines(int kept, const LineStyle& moreStyle) {
  kept_ = kept;
  moreStyle_ = moreStyle;
  if (takeFontOfSize()) showAllLines();
  fitToSize();
}

void DayBox::fitToSize() {
  const int kept = kept_;
  const LineStyle& moreStyle = moreStyle_;
  fittedSize_ = size();
  setToolTip(QString());
  if (linesFit()) return;

  QString tip = QStringLiteral("<qt>");
  for (std::size_t i = static_cast<std::size_t>(kept); i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    tip += QStringLiteral("<p style=\"margin: 0; color: %1\"%2>%3</p>")
               .arg(QColor::fromRgb(line.style.color).name(),
                    line.text.isRightToLeft() ? QStringLiteral(" dir=\"rtl\"") : QString(),
                    line.text.toHtmlEscaped());
  }
  setToolTip(tip + QStringLiteral("</qt>"));

  // As many lines as fit when each is cut to one line; then, the wholeFirst lines before the rest
  // and each from the top, each whole where the others still fit cut.
  for (int shown = static_cast<int>(lines_.size()) - kept; shown >= 0; --shown) {
    std::vector<bool> whole(static_cast<std::size_t>(shown), false);
    if (!showLines(kept, whole, moreStyle)) continue;
    for (const bool first : {true, false}) {
      for (std::size_t i = 0; i < whole.size(); ++i) {
        if (lines_[static_cast<std::size_t>(kept) + i].style.wholeFirst != first) continue;
        whole[i] = true;
        if (!showLines(kept, whole, moreStyle)) whole[i] = false;
      }
    }
    showLines(kept, whole, moreStyle);
    return;
  }
}

void DayBox::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void DayBox::setBackground(const QColor& color) {
  if (palette().color(QPalette::Base) == color) return;
  QPalette shaded = palette();
  shaded.setColor(QPalette::Base, color);
  setPalette(shaded);
}

void DayBox::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  emit entered();
}

void DayBox::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  emit left();
}

}  // namespace tevorin
