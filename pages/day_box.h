#pragma once

// A day box of the month page, the grid that holds the boxes, and how a screen reader sees both.

#include <QColor>
#include <QString>
#include <QTextEdit>
#include <optional>
#include <vector>

namespace tevorin {

// How one appended line looks: its colour, weight, how many pixels taller than the box's normal
// text it is, and its paragraph alignment. A box too small for its lines keeps the lines marked
// wholeFirst whole before the others: a time cut to "19…" says nothing.
struct LineStyle {
  QRgb color;
  bool bold;
  int extraPixels;
  Qt::Alignment alignment;
  bool wholeFirst = false;
};

// A day box of the month page: read-only rich text whose lines each carry their own style, and the
// day's detail text kept beside it (shown in the message bar, never as a tooltip). Only a box whose
// lines do not all fit has a tooltip, which holds them all.
class DayBox : public QTextEdit {
  Q_OBJECT

 public:
  explicit DayBox(QWidget* parent = nullptr);

  // The font of a box of the design's size; a larger box takes a larger one, in steps.
  void setBaseFont(const QFont& font);

  // Appends one paragraph at the end of the box. A line that begins with a right-to-left letter
  // (Hebrew), and every line of a right-to-left window, runs right to left, and one aligned left
  // stands at the right edge.
  void appendLine(const QString& text, const LineStyle& style);
  // Empties the box of its lines and its tooltip.
  void clearLines();
  // When the lines after the first kept ones do not all fit the box, it shows as many as fit cut
  // to one line each (with an ellipsis where a line is too long), and a last line says how many
  // more there are ("+2 more", in moreStyle); from the top, a line stays whole where the lines
  // below it still fit. The box's tooltip then holds them all. Lines that fit stay as they are.
  // A box that changes its size fits its lines again.
  void fitLines(int kept, const LineStyle& moreStyle);
  // True when every line lies inside the box, which has no scroll bars.
  bool linesFit();
  void setBackground(const QColor& color);

  const QString& hint() const { return hint_; }
  void setHint(const QString& hint) { hint_ = hint; }

  // The box whose detail the message bar shows; a screen reader hears of the change.
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);

 signals:
  // The box gained the keyboard focus.
  void entered();
  // The box lost the keyboard focus.
  void left();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Line {
    QString text;
    LineStyle style;
  };

  void appendParagraph(const QString& text, const LineStyle& style);
  // Takes the font of the box's size; true when it changed.
  bool takeFontOfSize();
  // Shows every appended line again, in the present font.
  void showAllLines();
  void fitToSize();
  // Removes every line after the first kept ones.
  void removeLinesAfter(int kept);
  // Shows the appended lines after the first kept ones again: whole[i] tells whether the i-th of
  // them is shown whole or cut to one line, those past whole's end make the "+N more" line. True
  // when all then fit.
  bool showLines(int kept, const std::vector<bool>& whole, const LineStyle& moreStyle);
  // The width a line has, and the font of a line of that style.
  int lineWidth();
  QFont lineFont(const LineStyle& style) const;

  // The lines as they were appended, before any was cut to fit.
  std::vector<Line> lines_;
  QString hint_;
  bool selected_ = false;
  // None: the box keeps the font it was given.
  std::optional<QFont> baseFont_;
  int fontStep_ = 0;
  // What the last fitLines was asked, and the size it fitted the lines to.
  int kept_ = -1;
  LineStyle moreStyle_{};
  QSize fittedSize_;
};

// The container of the 42 boxes, which a screen reader knows as the list of the month's days.
class DayGrid : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// How a screen reader sees the grid and its boxes: a list named for the month, whose items are
// the 42 boxes, each named for all it says. Installed once, before the first box is made.
void installDayAccessibility();

}  // namespace tevorin
