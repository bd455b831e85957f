// The HTML calendar: one table per month in the document's own format, and the portions page
// copied beside it.
#include "publish/html_writer.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/my_dates.h"
#include "common/file_error.h"
#include "common/plain_text.h"
#include "common/product.h"
#include "common/replacement_file.h"
#include "common/text_file.h"
#include "day/day_items.h"
#include "learning/learning_cycles.h"
#include "sun/place_sun_times.h"
#include "times/holy_times.h"

namespace tevorin {

namespace {

// The document's own format: mixed letter case, colours with and without "#", and HEAD, BODY,
// CENTER and the outer table never closed. Every line ends in CR LF.
constexpr std::string_view kDocumentOpening = "<HTML>\r\n<HEAD>\r\n";
constexpr std::string_view kTitle = "<TITLE>Hebrew Calendar</TITLE>\r\n";
// The names of the user's dates are UTF-8, as are Hebrew letters; a document without either says
// nothing of its encoding.
constexpr std::string_view kUtf8Declaration = "<META charset=\"utf-8\">\r\n";
// Hebrew letters in a font that has them, rather than in boxes where the default font lacks them.
constexpr std::string_view kHebrewFontStyle =
    "<STYLE>BODY, TABLE { font-family: \"DejaVu Sans\", \"Noto Sans Hebrew\", sans-serif }"
    "</STYLE>\r\n";
// Marks an element as a run of Hebrew, read from right to left and kept apart from the English
// around it.
constexpr std::string_view kHebrewRun = " dir=\"rtl\" lang=\"he\"";
constexpr std::string_view kHebrewSpanOpening = "<span dir=\"rtl\" lang=\"he\">";
constexpr std::string_view kSpanClosing = "</span>";
constexpr std::string_view kBodyOpening =
    "<BODY BGCOLOR=\"C0C0C0\">\r\n<CENTER>\r\n<TABLE BORDER=0 CELLSPACING=5>";
constexpr std::string_view kMonthTableOpening =
    "<TABLE BGCOLOR=\"E1E0F1\" BORDER=2 CELLPADDING=3 COLS=7 WIDTH=\"95%\">\r\n";
constexpr std::string_view kCaptionOpening = "<CAPTION><BIG>";
constexpr std::string_view kHebrewYearOpening = " (";
constexpr std::string_view kLocationSeparator = ") - ";
constexpr std::string_view kCaptionClosing = "</BIG></CAPTION>\r\n";
constexpr std::string_view kHeaderRow =
    "<TR BGCOLOR=\"008FFF\" align=\"center\">"
    "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Sunday</font></b></TD>"
    "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Monday</font></b></TD>"
    "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Tuesday</font></b></TD>"
    "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Wednesday</font></b></TD>"
    "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Thursday</font></b></TD>"
    "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Friday</font></b></TD>"
    "<TD BGCOLOR=\"FF3F00\" WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Saturday</font></b></TD>\r\n"
    "</TR>\r\n<TR VALIGN=\"TOP\">";
constexpr std::string_view kEmptyCell = "<TD HEIGHT=100></TD>";
constexpr std::string_view kHighlightedCellOpening = "<TD HEIGHT=100 bgcolor=\"#FEFFE6\">";
constexpr std::string_view kPlainCellOpening = "<TD HEIGHT=100>";
constexpr std::string_view kGregorianDayOpening = "<P ALIGN=\"RIGHT\"><B>";
constexpr std::string_view kGregorianDayClosing = "</B></P>";
constexpr std::string_view kHebrewDateOpening = "<P FONT COLOR=\"#Ff0000\" ALIGN=\"CENTER\">";
constexpr std::string_view kHebrewDateClosing = "</P>";
constexpr std::string_view kHolidayOpening = "<font color=\"#FF0000\">";
constexpr std::string_view kHolidayClosing = "</font>";
// Rosh Chodesh and the special Shabbatot in a quieter colour than the festivals' red: 5.9:1 on the
// named day's cell and 4.6:1 on the table, both above WCAG AA's 4.5:1.
constexpr std::string_view kQuietNameOpening = "<font color=\"#336699\">";
// The user's dates in green: 5.7:1 on the table and 7.3:1 on a named day's cell.
constexpr std::string_view kMyDateOpening = "<font color=\"#006400\">";
constexpr std::string_view kIsolateOpening = "<bdi>";
constexpr std::string_view kIsolateClosing = "</bdi>";
constexpr std::string_view kNameSeparator = "<BR>";
constexpr std::string_view kOmerOpeningAfterHoliday = "<BR><i><font size=\"2\">";
constexpr std::string_view kOmerOpening = "<i><font size=\"2\">";
constexpr std::string_view kOmerClosing = "</font></i>";
constexpr std::string_view kPortionOpeningAfterLine = "<BR><font size=\"2\">";
constexpr std::string_view kPortionOpening = "<font size=\"2\">";
constexpr std::string_view kPortionClosing = "</font>";
constexpr std::string_view kLearningOpeningAfterLine = "<BR><font size=\"2\" color=\"#5B3A8C\">";
constexpr std::string_view kLearningOpening = "<font size=\"2\" color=\"#5B3A8C\">";
constexpr std::string_view kLearningClosing = "</font>";
constexpr std::string_view kSunTimesOpening = "<font size=\"2\"><BR>";
constexpr std::string_view kSaturdayCellClosing = "</font></TD></TR>\r\n<TR VALIGN=\"TOP\">";
constexpr std::string_view kOtherCellClosing = "</font></TD>";
constexpr std::string_view kMonthTableEnd = "</TR></TABLE>\r\n<BR>\r\n";
// The link names the copy exactly as it is written, so it also works where names are
// case-sensitive.
constexpr std::string_view kPortionTableLine =
    "<P>Table of <A href=\"Parshiyot.htm\">Parshiyot</A> - Weekly and Special \r\n<BR>\r\n";
constexpr std::string_view kGeneratedByOpening = "<P>Generated by <A href=\"";
constexpr std::string_view kGeneratedByClosing = "\">Tevorin</A> software\r\n</HTML>\r\n";

constexpr std::string_view kPortionsPageCopy = "Parshiyot.htm";

void appendNumber(std::string& out, int32_t value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// A place name is text, not markup: an edited place file must not put elements into the page.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
}

// An opening tag, as a run of Hebrew in a document in Hebrew letters.
void appendOpening(std::string& out, std::string_view opening, bool hebrew) {
  if (!hebrew) {
    out += opening;
    return;
  }
  out += opening.substr(0, opening.size() - 1);
  out += kHebrewRun;
  out += '>';
}

// "Candles", "Havdalah", "Tzom Tevet begins": a Hebrew fast's name as a run of its own.
void appendHolyTimeName(std::string& out, const DayItem& item, bool hebrew) {
  const HolyTimeKind kind = holyTimeKindOf(item.kind);
  if (item.fast.empty()) {
    out += holyTimeShortName(kind);
    return;
  }
  std::string name(item.fast);
  if (hebrew) name = std::string(kHebrewSpanOpening) + name + std::string(kSpanClosing);
  out += holyTimeNameWith(kind, name);
}

void appendDayCell(std::string& out, const CalendarDay& day, std::span<const DayItem> items) {
  const bool hebrew = day.hebrewNames();
  const bool named =
      std::ranges::any_of(items, [](const DayItem& item) { return isNameItem(item.kind); });
  const bool saturday = day.dayOfWeek() == Saturday;
  out += named || saturday ? kHighlightedCellOpening : kPlainCellOpening;

  out += kGregorianDayOpening;
  appendNumber(out, day.gregorianDay());
  out += kGregorianDayClosing;

  appendOpening(out, kHebrewDateOpening, hebrew);
  out += hebrewMonthDayText(day);
  out += kHebrewDateClosing;

  // The day's names, then the user's dates, the Omer, the portion, its haftarah and the daily
  // learning, each on a line of its own.
  bool lineBefore = false;
  for (const DayItem& item : items) {
    switch (item.kind) {
      case DayItemKind::Molad:
        if (lineBefore) out += kNameSeparator;
        appendOpening(out, kQuietNameOpening, hebrew);
        out += item.text;
        out += kHolidayClosing;
        lineBefore = true;
        break;
      case DayItemKind::MyDate:
        if (lineBefore) out += kNameSeparator;
        appendOpening(out, kMyDateOpening, hebrew);
        // The user's name keeps its own direction, and the cell around it its.
        out += kIsolateOpening;
        appendEscaped(out, item.text);
        out += kIsolateClosing;
        out += kHolidayClosing;
        lineBefore = true;
        break;
      case DayItemKind::Omer:
        appendOpening(out, lineBefore ? kOmerOpeningAfterHoliday : kOmerOpening, hebrew);
        out += item.text;
        out += kOmerClosing;
        lineBefore = true;
        break;
      case DayItemKind::Portion:
      case DayItemKind::Haftarah:
        appendOpening(out, lineBefore ? kPortionOpeningAfterLine : kPortionOpening, hebrew);
        out += item.text;
        out += kPortionClosing;
        lineBefore = true;
        break;
      case DayItemKind::Learning:
        appendOpening(out, lineBefore ? kLearningOpeningAfterLine : kLearningOpening, hebrew);
        out += learningTitle(item.cycle, hebrew);
        out += ": ";
        out += item.text;
        out += kLearningClosing;
        lineBefore = true;
        break;
      case DayItemKind::SunTimes:
        out += kSunTimesOpening;
        out += item.text;
        break;
      default:
        if (isNameItem(item.kind)) {
          if (lineBefore) out += kNameSeparator;
          appendOpening(out, isQuietItem(item.kind) ? kQuietNameOpening : kHolidayOpening, hebrew);
          out += item.text;
          out += kHolidayClosing;
          lineBefore = true;
        } else if (isHolyTimeItem(item.kind)) {
          // In clock time, below the sun times: "<BR>Candles 16:15", "<BR>Tzom Tevet ends 17:41".
          out += kNameSeparator;
          appendHolyTimeName(out, item, hebrew);
          out += ' ';
          out += item.text;
        }
    }
  }
  out += saturday ? kSaturdayCellClosing : kOtherCellClosing;
}

// Writes the table of the cursor's month and leaves the cursor on day 1 of the next month.
void appendMonthTable(std::string& out, CalendarDay& cursor, const HtmlCalendarRequest& request,
                      DayItems& items) {
  const int32_t days = cursor.gregorianMonthLength(cursor.gregorianMonth());
  out += kMonthTableOpening;
  out += kCaptionOpening;
  out += cursor.gregorianMonthName();
  out += ' ';
  appendNumber(out, cursor.gregorianYear());
  out += kHebrewYearOpening;
  if (cursor.hebrewNames()) {
    out += kHebrewSpanOpening;
    out += hebrewYearNumeral(cursor.hebrewYear());
    out += kSpanClosing;
  } else {
    appendNumber(out, cursor.hebrewYear());
  }
  out += kLocationSeparator;
  appendEscaped(out, request.placeName);
  out += kCaptionClosing;
  out += kHeaderRow;
  for (int32_t empty = 1; empty < cursor.dayOfWeek(); ++empty) out += kEmptyCell;
  for (int32_t day = 1; day <= days; ++day) {
    appendDayCell(out, cursor, items.on(cursor));
    cursor.nextDay();
  }
  out += kMonthTableEnd;
}

// The file a write to path ends at, for comparing: its links followed, even to a file still to
// be made, and "." and ".." resolved.
std::filesystem::path endOfLinks(const std::filesystem::path& path) {
  const auto linked = linkedFile(path);
  std::error_code error;
  const auto resolved = std::filesystem::weakly_canonical(linked, error);
  return error ? linked.lexically_normal() : resolved;
}

// A document in the place of the portions page's copy would be replaced by it, and the copy
// written through a link to the document would replace the document; the names are checked where
// the links lead too, as a document written there would be some folder's copy. Letter case is
// ignored, as some file systems and servers do.
bool takesThePortionsCopysPlace(const std::filesystem::path& document) {
  const auto copy = document.parent_path() / kPortionsPageCopy;
  std::error_code ignored;
  return equalIgnoringCase(document.filename().string(), kPortionsPageCopy) ||
         equalIgnoringCase(linkedFile(document).filename().string(), kPortionsPageCopy) ||
         std::filesystem::equivalent(document, copy, ignored) ||
         endOfLinks(document) == endOfLinks(copy);
}

// Through the same whole-or-nothing writer as the document: a copy that fails half-way leaves an
// earlier good copy as it was.
void copyPortionsPage(const std::filesystem::path& programDir,
                      const std::filesystem::path& documentDir) {
  const auto source = programDir / kPortionsPageSource;
  const auto target = documentDir / kPortionsPageCopy;
  try {
    const std::optional<std::string> page = readWholeFile(source);
    if (!page) throw FileError("Cannot open file " + source.string());
    ReplacementFile copy(target);
    copy.write(*page);
    copy.commit();
  } catch (const FileError&) {
    throw FileError("Cannot copy '" + source.string() + "' file to '" + target.string() + "'!");
  }
}

}  // namespace

RunOutcome writeHtmlCalendar(const HtmlCalendarRequest& request, const LogLine& log) {
  const auto monthCount = checkedMonthCount(request, log);
  if (!monthCount) return RunOutcome::Refused;
  const auto path = checkedOutputPath(request.outputPath, request.programDir, log);
  if (path.empty()) return RunOutcome::Refused;
  if (takesThePortionsCopysPlace(path)) {
    log(kBadFilename);
    return RunOutcome::Refused;
  }

  ReplacementFile file(path);
  log(kStartingToGenerate);
  CalendarDay cursor(request.startMonth, 1, request.startYear, request.rules);
  PlaceSunTimes sun(request.place, request.sunClock, request.zone);
  std::optional<HolyTimes> holy;
  if (sun.clock() == SunClock::Clock) holy.emplace(request.place, request.zone, request.holyTimes);
  // The document's cells say the Hebrew date as month and day, from the day itself.
  DayItems items({.hebrewDate = false,
                  .haftarah = request.readings,
                  .sunText = true,
                  .learning = request.learning},
                 keptEntries(request.myDates), std::move(sun), std::move(holy));
  const bool hebrew = request.rules.names == NameForm::Hebrew;
  std::string out(kDocumentOpening);
  if (hebrew || !request.myDates.empty()) out += kUtf8Declaration;
  out += kTitle;
  if (hebrew) out += kHebrewFontStyle;
  out += kBodyOpening;
  for (int32_t table = 1; table <= *monthCount; ++table) {
    appendMonthTable(out, cursor, request, items);
    file.write(out);
    out.clear();
    log(progressLine(table, request.monthCountText));
  }
  out += kPortionTableLine;
  out += kGeneratedByOpening;
  out += kProductWebPage;
  out += kGeneratedByClosing;
  file.write(out);
  file.commit();

  copyPortionsPage(request.programDir, path.parent_path());
  log(kGeneratingDone);
  return RunOutcome::Written;
}

}  // namespace tevorin
