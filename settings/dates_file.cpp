// The dates file: the user's dates as lines a person reads and edits, read and written whole.
#include "settings/dates_file.h"

#include <algorithm>

#include "calendar/date_parsing.h"
#include "calendar/date_text.h"
#include "common/plain_text.h"
#include "common/replacement_file.h"
#include "common/text_file.h"

namespace tevorin {

namespace {

constexpr std::string_view kAfterSunset = "after sunset";
// Reading accepts this in any case, with blanks or hyphens before it, but writing always puts it
// after a single blank.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a new file holds, for the person who opens it.
constexpr std::string_view kNewFile =
    "# Tevorin's dates, one a line: KIND; NAME; DATE\n"
    "# KIND is Yahrzeit, Birthday or Anniversary. DATE is YYYY-MM-DD, with \"after sunset\" after\n"
    "# it when the day had already ended, or a Hebrew date such as 12 Kislev 5750.\n";

// The only kinds a line may name; the first kind whose Sephardi name matches the text, ignoring
// case, is taken.
constexpr DateKind kKinds[] = {DateKind::Yahrzeit, DateKind::Birthday, DateKind::Anniversary};

// A line of blanks counts as a comment too, and blanks may stand before the "#".
bool isComment(std::string_view line) {
  const std::string_view text = trimBlanks(line);
  return text.empty() || text.front() == '#';
}

// The date's text without "after sunset" at its end, in any case, with blanks or a hyphen.
std::string_view withoutAfterSunset(std::string_view date, bool& afterSunset) {
  // Takes the word off the end of text, with the blanks and hyphens before it.
  const auto dropWord = [](std::string_view& text, std::string_view word) {
    // Matches only at the very end, ignoring case; the check on size keeps substr from being
    // called with an offset past the start.
    if (text.size() < word.size() ||
        !equalIgnoringCase(text.substr(text.size() - word.size()), word))
      return false;
    text.remove_suffix(word.size());
    while (!text.empty() && (isBlank(text.back()) || text.back() == '-')) text.remove_suffix(1);
    return true;
  };
  std::string_view rest = date;
  // Both words must come off, "sunset" first: "2001-06-10 after sunset" gives "2001-06-10", but
  // "2001-06-10 sunset" keeps its whole text, so parseDate reports that text as it stands.
  afterSunset = dropWord(rest, "sunset") && dropWord(rest, "after");
  return afterSunset ? rest : date;
}

}  // namespace

DateEntry parseDateEntry(std::string_view line) {
  // The mark of a file's start inside a file: most likely two files joined into one.
  if (line.starts_with(kByteOrderMark)) {
    throw DateTextError(
        "the line starts with a byte-order mark (U+FEFF), which belongs at the start of a file: "
        "were two files joined? Remove the mark");
  }
  const std::size_t first = line.find(';');
  const std::size_t last = line.rfind(';');
  // Both finds give npos when there is no ";", and the same index when there is one, so both cases
  // are refused; with more than two, the inner ones stay in the name, as in "Birthday; A; B;
  // 2001-06-10".
  if (first == last) {
    throw DateTextError("'" + std::string(trimBlanks(line)) +
                        "' is not an entry of the form KIND; NAME; DATE");
  }
  DateEntry entry;
  const std::string_view kind = trimBlanks(line.substr(0, first));
  const auto* found = std::ranges::find_if(kKinds, [&](DateKind candidate) {
    return equalIgnoringCase(dateKindName(candidate, NameForm::Sephardi), kind);
  });
  if (found == std::end(kKinds)) {
    throw DateTextError("'" + std::string(kind) +
                        "' is not a kind of date: Yahrzeit, Birthday or Anniversary");
  }
  entry.kind = *found;
  entry.name = trimBlanks(line.substr(first + 1, last - first - 1));
  if (entry.name.empty()) throw DateTextError("the entry has no name");
  const std::string_view date =
      withoutAfterSunset(trimBlanks(line.substr(last + 1)), entry.afterSunset);
  entry.date = parseDate(date);
  // The flag is checked only after parsing, because only the parsed date shows whether the date is
  // Hebrew.
  if (entry.afterSunset && std::holds_alternative<HebrewDate>(entry.date))
    throw DateTextError("'" + std::string(date) + "': after sunset belongs to a Gregorian date");
  return entry;
}

std::string dateEntryLine(const DateEntry& entry) {
  std::string name = entry.name;
  // Line breaks become blanks before trimming, so a name that ends in a break still trims cleanly
  // and the entry stays one line.
  std::ranges::replace(name, '\r', ' ');
  std::ranges::replace(name, '\n', ' ');
  std::string line = std::string(dateKindName(entry.kind, NameForm::Sephardi)) + "; " +
                     std::string(trimBlanks(name)) + "; ";
  if (const auto* gregorian = std::get_if<GregorianDate>(&entry.date)) {
    line += isoDateText(*gregorian);
    if (entry.afterSunset) (line += ' ') += kAfterSunset;
  } else {
    line += hebrewDateText(std::get<HebrewDate>(entry.date), NameForm::Sephardi);
  }
  return line;
}

DatesFile parseDatesFile(std::string_view text) {
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  DatesFile file;
  int32_t number = 0;
  for (std::string& read : splitLines(text)) {
    // Every line is counted, comments included, so that a fault names the line as an editor shows
    // it.
    DatesFileLine line{std::move(read), std::nullopt, {}, ++number};
    if (!isComment(line.text)) {
      try {
        line.entry = parseDateEntry(line.text);
      } catch (const DateTextError& error) {
        // A line that fails keeps its text and gets no entry, so it is written back unchanged.
        line.fault = error.what();
      }
    }
    file.lines.push_back(std::move(line));
  }
  return file;
}

DatesFile readDatesFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = readFileIfAny(file);
  // A missing file is read as if it held only the explaining comments, so the first write puts
  // them in the file.
  return parseDatesFile(text ? *text : kNewFile);
}

std::string datesFileText(const DatesFile& file) {
  std::string text;
  for (const DatesFileLine& line : file.lines) {
    // A line added by addEntry has empty text, which reads as a comment, so it is written from its
    // entry; an entry whose old text still parses to the same entry keeps its own spelling, and an
    // unreadable text falls through to dateEntryLine.
    bool unchanged = !line.entry;
    if (line.entry && !isComment(line.text)) {
      try {
        unchanged = parseDateEntry(line.text) == *line.entry;
      } catch (const DateTextError&) {
      }
    }
    text += unchanged ? line.text : dateEntryLine(*line.entry);
    // CR LF is written whatever line end was read.
    text += "\r\n";
  }
  return text;
}

void writeDatesFile(const DatesFile& dates, const std::filesystem::path& file) {
  ReplacementFile out(file);
  out.write(datesFileText(dates));
  out.commit();
}

void addEntry(DatesFile& file, DateEntry entry) {
  // Number 0 and empty text: datesFileText builds this line from the entry.
  file.lines.push_back({{}, std::move(entry), {}, 0});
}

std::vector<DateEntry> entriesOf(const DatesFile& file) {
  std::vector<DateEntry> entries;
  for (const DatesFileLine& line : file.lines) {
    if (line.entry) entries.push_back(*line.entry);
  }
  return entries;
}

std::vector<std::string> faultsOf(const DatesFile& file) {
  std::vector<std::string> faults;
  for (const DatesFileLine& line : file.lines) {
    // Only lines that were read can have a fault, so the number shown is never 0.
    if (!line.fault.empty())
      faults.push_back("line " + std::to_string(line.number) + ": " + line.fault);
  }
  return faults;
}

}  // namespace tevorin
