// The PDF document: the printed months painted page by page into a file put in place whole.
#include "print/pdf_calendar.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <optional>
#include <utility>

#include "calendar/calendar_day.h"
#include "common/product.h"
#include "common/replacement_file.h"
#include "day/day_items.h"
#include "print/month_painter.h"
#include "print/replacement_device.h"
#include "views/printed_month.h"

namespace tevorin {

namespace {

// Fine enough for the text's placement; the page is vectors at any resolution.
constexpr int kResolution = 720;
constexpr double kMarginMillimetres = 10;

QPageSize pageSizeOf(Paper paper) {
  return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace

RunOutcome writePdfCalendar(const PdfCalendarRequest& request, const LogLine& log) {
  const auto monthCount = checkedMonthCount(request, log);
  if (!monthCount) return RunOutcome::Refused;
  const auto path = checkedOutputPath(request.outputPath, request.programDir, log);
  if (path.empty()) return RunOutcome::Refused;

  ReplacementFile file(path);
  log(kStartingToGenerate);
  CalendarDay cursor(request.startMonth, 1, request.startYear, request.rules);
  PlaceSunTimes sun(request.place, request.sunClock, request.zone);
  const std::string basis = printedBasisText(request.placeName, sun.clock(), request.holyTimes);
  std::optional<HolyTimes> holy;
  if (sun.clock() == SunClock::Clock) holy.emplace(request.place, request.zone, request.holyTimes);
  DayItems items({.hebrewDate = false, .sunText = true}, keptEntries(request.myDates),
                 std::move(sun), std::move(holy));
  {
    ReplacementDevice device(file);
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("Tevorin ") + QString::fromLatin1(kVersion));
    writer.setTitle(QStringLiteral("Calendar - ") + QString::fromStdString(request.placeName));
    writer.setPageLayout(QPageLayout(
        pageSizeOf(request.paper), QPageLayout::Landscape,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
    const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kResolution).size());
    QPainter painter(&writer);
    for (int32_t month = 1; month <= *monthCount; ++month) {
      if (month > 1) writer.newPage();
      paintPrintedMonth(painter, page, printedMonth(cursor, items, basis));
      log(progressLine(month, request.monthCountText));
    }
    painter.end();
    device.rethrowFailure();
  }
  file.commit();
  log(kGeneratingDone);
  return RunOutcome::Written;
}

}  // namespace tevorin
