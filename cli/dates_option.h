#pragma once

// --dates FILE: the user's dates shown beside the days' names.

#include <ostream>
#include <string_view>
#include <vector>

#include "calendar/my_dates.h"
#include "cli/command_line.h"

namespace tevorin::cli {

// The entries of the dates file that --dates names, in its order; none without the option. Each
// line that cannot be read is told once on err after command ("tevorin-cli days: dates.txt: line
// 4: ...") and left out. Throws std::runtime_error naming the file when it cannot be read.
std::vector<DateEntry> datesOption(const OptionValues& options, std::string_view command,
                                   std::ostream& err);

}  // namespace tevorin::cli
