// The PDF document: the printed months painted page by page into a file put in place whole.
#include "print/pdf_calendar.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <optional>
#include <utility>

#include "calendar/calendar_day.h"
#include "common/product.h"
#include "common/replacement_file.h"
#include "day/day_items.h"
#include "print/month_painter.h"
#include "print/replacement_device.h"
#include "print/year_painter.h"
#include "views/printed_month.h"
#include "views/printed_year.h"

namespace tevorin {

namespace {

// Fine enough for the text's placement; the page is vectors at any resolution.
constexpr int kResolution = 720;
// Applied to every side as a QPageLayout margin in millimetres, so the painters only ever get the
// area inside it.
constexpr double kMarginMillimetres = 10;
// The most months one year page holds; the last page takes what remains. For example, 30 months
// give pages of 12, 12 and 6, and painted is told 12, 24 and 30.
constexpr int32_t kMonthsOfAYearPage = 12;

// Letter only for Paper::Letter; every other value gets A4.
QPageSize pageSizeOf(Paper paper) {
  return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace

// The loop never moves cursor itself: each month's page comes from printedMonth given the same
// cursor, items and basis line.
void paintMonthRun(QPagedPaintDevice& device, const MonthRun& run, int32_t monthCount,
                   const std::function<void(int32_t)>& painted) {
  CalendarDay cursor(run.startMonth, 1, run.startYear, run.rules);
  PlaceSunTimes sun(run.place, run.sunClock, run.zone);
  const std::string basis = printedBasisText(run.placeName, sun.clock(), run.holyTimes);
  std::optional<HolyTimes> holy;
  // Holy times exist only in clock time; otherwise DayItems gets no holy times at all.
  if (sun.clock() == SunClock::Clock) holy.emplace(run.place, run.zone, run.holyTimes);
  DayItems items({.hebrewDate = false, .sunText = true, .learning = run.learning},
                 keptEntries(run.myDates), std::move(sun), std::move(holy));
  // Origin at 0,0: the painter on a paged device starts at the top left of the area inside the
  // margins, and the size is that area in device pixels.
  const QRectF page(QPointF(0, 0),
                    device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
  QPainter painter(&device);
  for (int32_t month = 1; month <= monthCount; ++month) {
    // A new page only between months, so the first month goes on the page the device is already
    // on.
    if (month > 1) device.newPage();
    paintPrintedMonth(painter, page, printedMonth(cursor, items, basis));
    painted(month);
  }
}

void paintYearPages(QPagedPaintDevice& device, const MonthRun& run, int32_t monthCount,
                    const std::function<void(int32_t)>& painted) {
  CalendarDay cursor(run.startMonth, 1, run.startYear, run.rules);
  PlaceSunTimes sun(run.place, run.sunClock, run.zone);
  const std::string basis = printedBasisText(run.placeName, sun.clock(), run.holyTimes);
  std::optional<HolyTimes> holy;
  if (sun.clock() == SunClock::Clock) holy.emplace(run.place, run.zone, run.holyTimes);
  // The year pages take no user dates and no sun text, only the day names and the holy times.
  DayItems items({.omer = false}, {}, std::nullopt, std::move(holy));
  const QRectF page(QPointF(0, 0),
                    device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
  QPainter painter(&device);
  for (int32_t done = 0; done < monthCount;) {
    if (done > 0) device.newPage();
    // std::min keeps the last page from asking for more months than are left.
    const int32_t months = std::min(kMonthsOfAYearPage, monthCount - done);
    paintPrintedYear(painter, page, printedYear(cursor, months, items, basis));
    done += months;
    painted(done);
  }
}

Paper localPaper() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter
                                                                            : Paper::A4;
}

// Both refusals return before any file is opened, so an existing file at path is untouched.
RunOutcome writePdfCalendar(const PdfCalendarRequest& request, const LogLine& log) {
  const auto monthCount = checkedMonthCount(request, log);
  if (!monthCount) return RunOutcome::Refused;
  const auto path = checkedOutputPath(request.outputPath, request.programDir, log);
  if (path.empty()) return RunOutcome::Refused;

  ReplacementFile file(path);
  log(kStartingToGenerate);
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
    // Both painters share one signature, so the request's yearPage flag picks which one runs.
    const auto paint = request.yearPage ? paintYearPages : paintMonthRun;
    paint(writer, request, *monthCount,
          [&](int32_t month) { log(progressLine(month, request.monthCountText)); });
    // A write failure inside Qt's writer surfaces here as the exception it was; commit is then
    // skipped and an earlier file stays as it was.
    device.rethrowFailure();
  }
  file.commit();
  log(kGeneratingDone);
  return RunOutcome::Written;
}

}  // namespace tevorin
