// The year's table: the header, then the rows in two halves, each with its column heads.
#include "print/year_painter.h"

#include <algorithm>
#include <array>

#include "print/month_painter.h"
#include "views/printed_month.h"

namespace tevorin {

namespace {

// Sizes below are in points and are turned into device units by multiplying by pointUnit.
constexpr double kTitlePoints = 16;
constexpr double kBasisPoints = 9;
constexpr double kGap = 5;
constexpr double kHalfGap = 14;
// The cap on a row's height; rows only get shorter than this when the page cannot fit them all.
constexpr double kMostRowPoints = 15;
constexpr double kRule = 0.4;
constexpr uint32_t kHeadBand = 0xe4e4ec;

// Each column's share of a half's width.
constexpr std::array<double, 5> kColumnShares = {0.17, 0.22, 0.35, 0.13, 0.13};
// One head per entry of kColumnShares, in the same order as each row's texts.
constexpr const char* kColumnHeads[] = {"Date", "Hebrew date", "Portion or festival", "Candles",
                                        "Havdalah"};

QColor colourOf(uint32_t rgb) {
  return QColor::fromRgb(static_cast<QRgb>(0xff000000u | rgb));
}

// The same font family as the month page, without italic.
QFont textFont(double points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// One cell's text on one line, shrunk to fit its width rather than cut.
void drawCell(QPainter& painter, QRectF box, const std::string& text, double points, bool bold,
              bool rightToLeft, uint32_t colour) {
  QFont font = textFont(points, bold);
  const QString shown = QString::fromStdString(text);
  const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(shown);
  // The point size is scaled by how much the text overruns its box. For example, text 120 units
  // wide in a 90-unit box at 9 points is redrawn at 6.75 points. The width > 0 test keeps empty
  // text from dividing by zero; text that already fits keeps its size.
  if (width > box.width() && width > 0) font.setPointSizeF(points * box.width() / width);
  painter.setFont(font);
  painter.setPen(colourOf(colour));
  // In right-to-left layout Qt mirrors AlignLeft to the right edge, so Hebrew cells start at their
  // right. The direction is reset afterwards so later cells are not mirrored.
  painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, shown);
  painter.setLayoutDirection(Qt::LeftToRight);
}

}  // namespace

void paintPrintedYear(QPainter& painter, const QRectF& page, const PrintedYear& year) {
  QPaintDevice* device = painter.device();
  const double pt = pointUnit(painter);
  painter.save();

  const QFont title = textFont(kTitlePoints, true);
  const double titleHeight = QFontMetricsF(title, device).height();
  const QRectF titleBox(page.left(), page.top(), page.width(), titleHeight);
  painter.setFont(title);
  painter.setPen(colourOf(kPrintedBlack));
  painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Shabbat and festivals: ") + QString::fromStdString(year.title));
  painter.setPen(colourOf(kPrintedHebrewDate));
  // AlignAbsolute keeps the Hebrew title at the physical right edge whatever the layout direction.
  painter.drawText(titleBox, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                   QString::fromStdString(year.hebrewTitle));
  const QFont basis = textFont(kBasisPoints);
  const double basisHeight = QFontMetricsF(basis, device).height();
  painter.setFont(basis);
  painter.setPen(colourOf(kPrintedBlack));
  painter.drawText(QRectF(page.left(), titleBox.bottom(), page.width(), basisHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(year.basisLine));

  // Two halves, each with its heads; the rows as high as the page lets them be.
  const double top = titleBox.bottom() + basisHeight + kGap * pt;
  // Rounding up puts any odd row in the first half. For example, 25 rows give 13 and 12, and one
  // row gives 1 and 0, so the second half stops at the break below.
  const std::size_t perHalf = (year.rows.size() + 1) / 2;
  // perHalf + 1 counts the head row. For example, 13 rows per half with room for 700 units gives
  // 700/14 = 50, then capped at 15 points.
  const double rowHeight =
      std::min(kMostRowPoints * pt, (page.bottom() - top) / static_cast<double>(perHalf + 1));
  // The text is 62% of the row's height in points, so 15-point rows get 9.3-point text.
  const double points = rowHeight / pt * 0.62;
  const double halfWidth = (page.width() - kHalfGap * pt) / 2;
  const double padding = 2 * pt;
  for (int half = 0; half < 2; ++half) {
    const double left = page.left() + half * (halfWidth + kHalfGap * pt);
    const std::size_t from = half * perHalf;
    const std::size_t to = std::min(year.rows.size(), from + perHalf);
    // An empty half draws nothing, not even its heads or frame.
    if (from >= to) break;
    painter.fillRect(QRectF(left, top, halfWidth, rowHeight), colourOf(kHeadBand));
    double x = left;
    for (std::size_t column = 0; column < kColumnShares.size(); ++column) {
      const double width = kColumnShares[column] * halfWidth;
      drawCell(painter, QRectF(x + padding, top, width - 2 * padding, rowHeight),
               kColumnHeads[column], points, true, false, kPrintedBlack);
      x += width;
    }
    for (std::size_t i = from; i < to; ++i) {
      const PrintedYearRow& row = year.rows[i];
      // The + 1 skips the head row at top.
      const double y = top + static_cast<double>(i - from + 1) * rowHeight;
      if (row.festival)
        painter.fillRect(QRectF(left, y, halfWidth, rowHeight), colourOf(kPrintedShade));
      const std::array<const std::string*, 5> texts = {&row.date, &row.hebrewDate, &row.name,
                                                       &row.candles, &row.havdalah};
      const std::array<uint32_t, 5> colours = {kPrintedBlack, kPrintedHebrewDate,
                                               row.festival ? kPrintedHoliday : kPrintedBlack,
                                               kPrintedHolyTime, kPrintedHolyTime};
      x = left;
      for (std::size_t column = 0; column < texts.size(); ++column) {
        const double width = kColumnShares[column] * halfWidth;
        drawCell(painter, QRectF(x + padding, y, width - 2 * padding, rowHeight), *texts[column],
                 points, column >= 3, row.rightToLeft && (column == 1 || column == 2),
                 colours[column]);
        x += width;
      }
      painter.setPen(QPen(colourOf(kPrintedQuietText), kRule * pt));
      // A thin rule under each row; the frame drawn next covers the last one.
      painter.drawLine(QPointF(left, y + rowHeight), QPointF(left + halfWidth, y + rowHeight));
    }
    // The frame is 1.5 times as thick as the row rules, spans the head and the half's rows, and
    // has no brush, so the shading and text inside it stay visible.
    painter.setPen(QPen(colourOf(kPrintedBlack), kRule * 1.5 * pt));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(left, top, halfWidth, static_cast<double>(to - from + 1) * rowHeight));
  }
  // Restoring undoes the font, pen, brush and layout direction changes for the next page's
  // painting.
  painter.restore();
}

}  // namespace tevorin
