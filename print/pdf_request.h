#pragma once

// What the PDF document of a run of months is made of, without Qt: the command line reads it
// where Qt's graphics library is not loaded.

#include <filesystem>
#include <string>

#include "publish/month_run.h"

namespace tevorin {

enum class Paper { A4, Letter };

struct PdfCalendarRequest : MonthRun {
  std::string outputPath;            // may be relative to the current directory
  std::filesystem::path programDir;  // the program's own files, which the path may not name
  Paper paper = Paper::A4;
  // A page of the Saturdays and festivals, with their portions, candle lighting and Havdalah, for
  // every twelve months; the run is then in clock time.
  bool yearPage = false;
};

}  // namespace tevorin
