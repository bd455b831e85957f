#pragma once

// The command line of pdf, read and checked before the PDF writer is started.

#include <ostream>
#include <span>
#include <string_view>

#include "cli/month_run_arguments.h"
#include "print/pdf_request.h"

namespace tevorin::cli {

struct PdfArguments {
  MonthRunArguments run;
  Paper paper = Paper::A4;
  bool yearPage = false;

  PdfCalendarRequest request() const;
};

// html's command line with --paper a4|letter and --year-page (which needs --clock and the place's
// zone), and --candle-minutes and --havdalah-minutes only
// with --clock. Throws UsageError for what cannot be followed and for the years and the paths the
// writer refuses, so that nothing is started for them; the warnings go to err.
PdfArguments parsePdfArguments(std::span<const std::string_view> args, std::ostream& err);

}  // namespace tevorin::cli
