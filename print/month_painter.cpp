// The printed month: header, weekday row, the grid of days and the foot that continues what a
// cell could not hold.
#include "print/month_painter.h"

#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <memory>
#include <vector>

namespace tevorin {

namespace {

constexpr double kTitlePoints = 18;
constexpr double kBasisPoints = 9;
constexpr double kWeekdayPoints = 10;
constexpr double kDayNumberPoints = 11;
// A cell's lines take the largest size at which they all fit.
constexpr double kLineSteps[] = {8, 7, 6, 5};
constexpr double kFootPoints = 7;
constexpr double kCellPadding = 2.5;
constexpr double kGap = 5;
constexpr double kRule = 0.6;
constexpr uint32_t kWeekdayBand = 0xe4e4ec;

QColor colourOf(uint32_t rgb) {
  return QColor::fromRgb(static_cast<QRgb>(0xff000000u | rgb));
}

QFont textFont(double points, bool bold = false, bool italic = false) {
  // Hebrew letters are in it as well; the writer embeds the glyphs it uses.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

// A text broken into lines of at most a width at word boundaries (within a word where one is too
// long), set from the right when it runs right to left.
class WrappedText {
 public:
  WrappedText(const QString& text, const QFont& font, bool rightToLeft, Qt::Alignment alignment,
              double width, QPaintDevice* device)
      : layout_(text, font, device) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout_.setTextOption(option);
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, height_));
      height_ += line.height();
    }
    layout_.endLayout();
  }

  double height() const { return height_; }
  void draw(QPainter& painter, const QPointF& at, uint32_t colour) {
    painter.setPen(colourOf(colour));
    layout_.draw(&painter, at);
  }

 private:
  QTextLayout layout_;
  double height_ = 0;
};

std::unique_ptr<WrappedText> wrapped(const PrintedLine& line, double points, bool centred,
                                     double width, QPaintDevice* device) {
  // Left means the leading edge: the right one for right-to-left text.
  return std::make_unique<WrappedText>(qText(line.text), textFont(points, line.bold, line.italic),
                                       line.rightToLeft, centred ? Qt::AlignHCenter : Qt::AlignLeft,
                                       width, device);
}

// How a cell's lines fit: their size, how many it shows, and the note at the foot that holds the
// rest (0 for none).
struct CellFit {
  double points = kLineSteps[0];
  std::size_t shown = 0;
  int note = 0;
};

// "(2) continued below": ends a cell whose lines go on at the foot.
QString noteMarker(int note) {
  return QStringLiteral("(%1) continued below").arg(note);
}

CellFit fitCell(const PrintedCell& cell, double width, double room, QPaintDevice* device) {
  for (const double points : kLineSteps) {
    double height = 0;
    std::size_t shown = 0;
    for (; shown < cell.lines.size(); ++shown) {
      height += wrapped(cell.lines[shown], points, shown == 0, width, device)->height();
      if (height > room) break;
    }
    if (shown == cell.lines.size()) return {points, shown, 0};
  }
  // At the smallest size: the lines that fit above the marker, the rest at the foot.
  const double points = kLineSteps[std::size(kLineSteps) - 1];
  PrintedLine marker{.text = noteMarker(99).toStdString()};
  double height = wrapped(marker, points, false, width, device)->height();
  std::size_t shown = 0;
  for (; shown < cell.lines.size(); ++shown) {
    height += wrapped(cell.lines[shown], points, shown == 0, width, device)->height();
    if (height > room) break;
  }
  return {points, shown, 1};
}

// "(1) March 9: Yahrzeit: Miriam; ...": the lines a cell could not hold.
QString footText(const PrintedMonth& month, const PrintedCell& cell, std::size_t from, int note) {
  QString text = QStringLiteral("(%1) %2 %3: ").arg(note).arg(qText(month.monthName)).arg(cell.day);
  for (std::size_t i = from; i < cell.lines.size(); ++i) {
    if (i > from) text += QStringLiteral("; ");
    // Each line keeps its own direction inside the English note.
    text += cell.lines[i].rightToLeft ? QChar(0x2067) + qText(cell.lines[i].text) + QChar(0x2069)
                                      : qText(cell.lines[i].text);
  }
  return text;
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              int flags, uint32_t colour) {
  painter.setFont(font);
  painter.setPen(colourOf(colour));
  painter.drawText(box, flags, text);
}

}  // namespace

double pointUnit(const QPainter& painter) {
  return painter.device()->logicalDpiY() / 72.0;
}

void paintPrintedMonth(QPainter& painter, const QRectF& page, const PrintedMonth& month) {
  QPaintDevice* device = painter.device();
  const double pt = pointUnit(painter);
  painter.save();

  // The header: the Gregorian month at the left, the Hebrew months at the right, the place and
  // the basis of the times below them.
  const QFont title = textFont(kTitlePoints, true);
  const double titleHeight = QFontMetricsF(title, device).height();
  QRectF titleBox(page.left(), page.top(), page.width(), titleHeight);
  drawText(painter, titleBox, qText(month.title), title, Qt::AlignLeft | Qt::AlignVCenter,
           kPrintedBlack);
  drawText(painter, titleBox, qText(month.hebrewTitle), title,
           Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, kPrintedHebrewDate);
  const QFont basis = textFont(kBasisPoints);
  const double basisHeight = QFontMetricsF(basis, device).height();
  drawText(painter, QRectF(page.left(), titleBox.bottom(), page.width(), basisHeight),
           qText(month.basisLine), basis, Qt::AlignLeft | Qt::AlignVCenter, kPrintedBlack);

  // The weekday row.
  const double top = titleBox.bottom() + basisHeight + kGap * pt;
  const QFont weekday = textFont(kWeekdayPoints, true);
  const double weekdayHeight = QFontMetricsF(weekday, device).height() + 2 * kCellPadding * pt;
  const double columnWidth = page.width() / 7;
  painter.fillRect(QRectF(page.left(), top, page.width(), weekdayHeight), colourOf(kWeekdayBand));
  for (int column = 0; column < 7; ++column) {
    drawText(painter, QRectF(page.left() + column * columnWidth, top, columnWidth, weekdayHeight),
             QString::fromUtf8(kPrintedWeekdays[column].data(),
                               static_cast<qsizetype>(kPrintedWeekdays[column].size())),
             weekday, Qt::AlignCenter, column == 6 ? kPrintedHoliday : kPrintedBlack);
  }

  // The grid, over what the foot leaves of the page; the foot grows with what the cells of the
  // shorter grid cannot hold.
  const double gridTop = top + weekdayHeight;
  const QFont dayNumber = textFont(kDayNumberPoints, true);
  const double dayNumberHeight = QFontMetricsF(dayNumber, device).height();
  const double padding = kCellPadding * pt;
  const double innerWidth = columnWidth - 2 * padding;
  std::vector<CellFit> fits(month.cells.size());
  std::vector<std::unique_ptr<WrappedText>> notes;
  double footHeight = 0;
  double rowHeight = 0;
  for (int round = 0; round < 4; ++round) {
    rowHeight = (page.bottom() - footHeight - gridTop) / month.rows;
    const double room = rowHeight - 2 * padding - dayNumberHeight;
    notes.clear();
    double needed = 0;
    for (std::size_t i = 0; i < month.cells.size(); ++i) {
      fits[i] = fitCell(month.cells[i], innerWidth, room, device);
      if (fits[i].note == 0) continue;
      fits[i].note = static_cast<int>(notes.size()) + 1;
      PrintedLine note{
          .text = footText(month, month.cells[i], fits[i].shown, fits[i].note).toStdString()};
      notes.push_back(wrapped(note, kFootPoints, false, page.width(), device));
      needed += notes.back()->height();
    }
    if (needed > 0) needed += kGap * pt;
    if (needed <= footHeight) break;
    footHeight = needed;
  }

  for (std::size_t i = 0; i < month.cells.size(); ++i) {
    const PrintedCell& cell = month.cells[i];
    const QRectF box(page.left() + cell.column * columnWidth, gridTop + cell.row * rowHeight,
                     columnWidth, rowHeight);
    if (cell.shaded) painter.fillRect(box, colourOf(kPrintedShade));
    const QRectF inside = box.adjusted(padding, padding, -padding, -padding);
    drawText(painter, inside, QString::number(cell.day), dayNumber, Qt::AlignLeft | Qt::AlignTop,
             kPrintedBlack);
    double y = inside.top() + dayNumberHeight;
    const CellFit& fit = fits[i];
    for (std::size_t line = 0; line < fit.shown; ++line) {
      auto text = wrapped(cell.lines[line], fit.points, line == 0, inside.width(), device);
      text->draw(painter, QPointF(inside.left(), y), cell.lines[line].colour);
      y += text->height();
    }
    if (fit.note != 0) {
      PrintedLine marker{.text = noteMarker(fit.note).toStdString(), .italic = true};
      wrapped(marker, fit.points, false, inside.width(), device)
          ->draw(painter, QPointF(inside.left(), y), kPrintedQuietText);
    }
  }

  // The rules between the cells, over the shading.
  painter.setPen(QPen(colourOf(kPrintedBlack), kRule * pt));
  painter.setBrush(Qt::NoBrush);
  const double gridBottom = gridTop + month.rows * rowHeight;
  painter.drawRect(QRectF(page.left(), top, page.width(), gridBottom - top));
  for (int column = 1; column < 7; ++column) {
    const double x = page.left() + column * columnWidth;
    painter.drawLine(QPointF(x, top), QPointF(x, gridBottom));
  }
  for (int row = 0; row < month.rows; ++row) {
    const double y = gridTop + row * rowHeight;
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
  }

  double y = gridBottom + kGap * pt;
  for (const auto& note : notes) {
    note->draw(painter, QPointF(page.left(), y), kPrintedBlack);
    y += note->height();
  }
  painter.restore();
}

}  // namespace tevorin
