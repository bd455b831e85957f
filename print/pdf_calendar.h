#pragma once

// The PDF document of a run of months: one landscape page a month.

#include <QPagedPaintDevice>
#include <cstdint>
#include <functional>

#include "print/pdf_request.h"
#include "publish/month_run.h"

namespace tevorin {

// Paints monthCount months of the run onto device from its current page on, one page each in the
// device's page layout, and tells painted the number of each month done. Needs a QGuiApplication,
// for the fonts.
void paintMonthRun(QPagedPaintDevice& device, const MonthRun& run, int32_t monthCount,
                   const std::function<void(int32_t)>& painted);

// Paints the run's Saturdays and festivals onto device as paintMonthRun paints its months, a page
// for every twelve months; tells painted the number of the last month of each page done.
void paintYearPages(QPagedPaintDevice& device, const MonthRun& run, int32_t monthCount,
                    const std::function<void(int32_t)>& painted);

// The paper of the system's locale: Letter where the US measures are used, else A4.
Paper localPaper();

// Writes the months, one page each (the year pages with PdfCalendarRequest::yearPage), and logs as the HTML writer does. The file is put in place
// only when complete; throws FileError naming the path and the system's reason when it cannot be
// written (an earlier file there is then left as it was), ConversionError for a month count that
// is not a whole number. Needs a QGuiApplication, for the fonts.
RunOutcome writePdfCalendar(const PdfCalendarRequest& request, const LogLine& log);

}  // namespace tevorin
