#pragma once

// The PDF document of a run of months: one landscape page a month.

#include <filesystem>
#include <string>

#include "publish/month_run.h"

namespace tevorin {

enum class Paper { A4, Letter };

struct PdfCalendarRequest : MonthRun {
  std::string outputPath;            // may be relative to the current directory
  std::filesystem::path programDir;  // the program's own files, which the path may not name
  Paper paper = Paper::A4;
};

// Writes the months, one page each, and logs as the HTML writer does. The file is put in place
// only when complete; throws FileError naming the path and the system's reason when it cannot be
// written (an earlier file there is then left as it was), ConversionError for a month count that
// is not a whole number. Needs a QGuiApplication, for the fonts.
RunOutcome writePdfCalendar(const PdfCalendarRequest& request, const LogLine& log);

}  // namespace tevorin
