#pragma once

// The file of the user's dates, a text a person reads and edits, one date a line:
//
//   # Miriam's yahrzeit: she died on the evening of 14 March 1998
//   Yahrzeit; Miriam Cohen; 1998-03-14 after sunset
//   Birthday; David; 12 Kislev 5750
//   Anniversary; Our wedding; 2001-06-10
//
// KIND; NAME; DATE: the kind is Yahrzeit, Birthday or Anniversary in any case; the name is all
// between the first and the last ";", blanks around it dropped; the date is YYYY-MM-DD, followed
// by "after sunset" when the day had already ended, or D MONTH YYYY of the Hebrew calendar as
// parseHebrewDate reads it. Blank lines and lines starting with "#" are comments. A line that
// cannot be read is reported with its number and kept as it is, so that writing the file back
// loses nothing; so is an entry's own spelling while the entry is not changed. UTF-8; any line end
// is read, CR LF is written.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/my_dates.h"

namespace tevorin {

struct DatesFileLine {
  // The line as read: what is written for a line without an entry, and for an entry that still
  // reads as this text.
  std::string text;
  // None for a comment, a blank line and a line that cannot be read.
  std::optional<DateEntry> entry;
  // Why the line cannot be read; empty for every other line.
  std::string fault;
  // 1 for the first line as read; 0 for a line added since.
  int32_t number = 0;
};

struct DatesFile {
  std::vector<DatesFileLine> lines;
};

// Reads one entry line; throws DateTextError naming the fault.
DateEntry parseDateEntry(std::string_view line);
// The line an entry is written as: "Yahrzeit; Miriam Cohen; 1998-03-14 after sunset". A line
// break in the name becomes a blank.
std::string dateEntryLine(const DateEntry& entry);

// Leading UTF-8 byte-order marks are dropped.
DatesFile parseDatesFile(std::string_view text);
// A missing file gives a new one holding only comment lines that explain the form. One that exists
// but cannot be read throws FileOpenError: it must not be written over.
DatesFile readDatesFile(const std::filesystem::path& file);
// Every line ended with CR LF.
std::string datesFileText(const DatesFile& file);
// Writes the whole file or nothing; throws FileError with the system's reason.
void writeDatesFile(const DatesFile& dates, const std::filesystem::path& file);

// Adds the entry as a new last line.
void addEntry(DatesFile& file, DateEntry entry);

// The entries of the file, in its order.
std::vector<DateEntry> entriesOf(const DatesFile& file);
// "line 4: '1998-02-30' is not a date of the calendar", one for each line that cannot be read.
std::vector<std::string> faultsOf(const DatesFile& file);

}  // namespace tevorin
