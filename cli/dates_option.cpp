// --dates FILE: the entries of a dates file, its faulty lines told and passed over.
#include "cli/dates_option.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "cli/one_line.h"
#include "common/text_file.h"
#include "settings/dates_file.h"

namespace tevorin::cli {

namespace {

// Why a file that readWholeFile could not read is not read.
std::string_view unreadableReason(const std::filesystem::path& file) {
  std::error_code error;
  switch (std::filesystem::status(file, error).type()) {
    case std::filesystem::file_type::not_found:
      return "there is no such file";
    case std::filesystem::file_type::directory:
      return "it is a folder";
    case std::filesystem::file_type::regular:
      return "it cannot be opened";
    default:
      return error ? "it cannot be reached" : "it is no regular file";
  }
}

}  // namespace

std::vector<DateEntry> datesOption(const OptionValues& options, std::string_view command,
                                   std::ostream& err) {
  const auto path = options.value("--dates");
  if (!path) return {};
  const std::filesystem::path file(*path);
  // Unlike the window's own file, a file named here that is missing is a mistake.
  const std::optional<std::string> text = readWholeFile(file);
  if (!text) {
    throw std::runtime_error("--dates: '" + std::string(*path) +
                             "' cannot be read: " + std::string(unreadableReason(file)));
  }
  const DatesFile dates = parseDatesFile(*text);
  for (const std::string& fault : faultsOf(dates))
    err << command << ": " << oneLine(*path) << ": " << oneLine(fault) << '\n';
  return entriesOf(dates);
}

}  // namespace tevorin::cli
