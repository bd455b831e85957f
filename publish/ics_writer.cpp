// The iCalendar file of a run of months: its events, escaped and folded lines, and UIDs that
// stay the same from file to file.
#include "publish/ics_writer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "calendar/my_dates.h"
#include "common/number_text.h"
#include "common/product.h"
#include "common/replacement_file.h"
#include "day/day_items.h"
#include "learning/learning_cycles.h"
#include "sun/place_sun_times.h"
#include "times/holy_times.h"
#include "times/kept_time.h"

namespace tevorin {

namespace {

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr std::string_view kCalendarHead =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Tevorin//Tevorin calendar//EN\r\n"
    "CALSCALE:GREGORIAN\r\n"
    "METHOD:PUBLISH\r\n";
constexpr std::string_view kCalendarEnd = "END:VCALENDAR\r\n";
// Jewish days are not busy time in the user's own calendar.
constexpr std::string_view kEventEnd = "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";

// 9999-12-31 23:59:59 UTC, the last moment a DTSTAMP can write.
constexpr int64_t kLastStamp = 253402300799;

enum EventKind {
  HebrewDate,
  Holiday,
  Omer,
  Portion,
  Sunrise,
  Sunset,
  CandleLighting,
  Havdalah,
  FastBegins,
  FastEnds,
  Learning,
};

// Per kind: the part of its UIDs and its category.
struct KindNames {
  std::string_view uid;
  std::string_view category;
};
constexpr KindNames kKindNames[] = {
    {"hebrew-date", "Hebrew date"},
    {"holiday", "Holiday or fast"},
    {"omer", "Omer"},
    {"portion", "Weekly portion"},
    {"sunrise", "Sun times"},
    {"sunset", "Sun times"},
    {"candle-lighting", "Shabbat and festival times"},
    {"havdalah", "Shabbat and festival times"},
    {"fast-begins", "Fast times"},
    {"fast-ends", "Fast times"},
    {"learning", "Daily learning"},
};

// "Parashat", as a Hebrew calendar heads the portion of the week.
constexpr std::string_view kHebrewPortionHeading = "פרשת ";

// The event kind of each HolyTimeKind.
constexpr EventKind kHolyTimeEvents[] = {CandleLighting, Havdalah, FastBegins, FastEnds};

// The categories of a day's names, by DayNameKind.
constexpr std::string_view kNameCategories[] = {
    "Holiday or fast", "Israel's modern day", "Minor observance", "Birkat HaChamah",
    "Special Shabbat", "Shabbat Mevarchim",   "Rosh Chodesh",
};
static_assert(std::size(kNameCategories) == static_cast<std::size_t>(DayItemKind::RoshChodesh) -
                                                static_cast<std::size_t>(DayItemKind::Holiday) + 1);

// The category of a name item (DayItemKind::Holiday to RoshChodesh).
constexpr std::string_view nameCategory(DayItemKind kind) {
  return kNameCategories[static_cast<std::size_t>(kind) -
                         static_cast<std::size_t>(DayItemKind::Holiday)];
}

// The UIDs' domain, the host of the product's web page.
constexpr std::string_view uidDomain() {
  std::string_view page = kProductWebPage;
  page.remove_prefix(page.find("//") + 2);
  return page.substr(0, page.find('/'));
}

// Length of the UTF-8 sequence that starts at text[at] (RFC 3629), 0 when the bytes there are none.
std::size_t utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const auto tail = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    return byte(i) >= low && byte(i) <= high;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return tail(1) ? 2 : 0;
  if (lead == 0xE0) return tail(1, 0xA0) && tail(2) ? 3 : 0;
  if (lead == 0xED) return tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;  // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return tail(1) && tail(2) ? 3 : 0;
  if (lead == 0xF0) return tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
  if (lead >= 0xF1 && lead <= 0xF3) return tail(1) && tail(2) && tail(3) ? 4 : 0;
  if (lead == 0xF4) return tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
  return 0;
}

// Appends text as a TEXT value: backslash, semicolon, comma and line breaks escaped, other control
// characters left out (a value may not hold them), bytes that are no UTF-8 written as U+FFFD.
void appendText(std::string& out, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const std::size_t length = utf8Length(text, at);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++at;
      continue;
    }
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\n' || c == '\r') {
      out += "\\n";
      if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    } else if (c == '\t' || static_cast<unsigned char>(c) >= 0x20) {
      if (c != '\x7F') out.append(text.substr(at, length));
    }
    at += length;
  }
}

// Appends one content line, folded so that no line is longer than 75 octets and no UTF-8 sequence
// is split: each fold is CR LF and one blank, which the reader takes out again.
void appendFolded(std::string& out, std::string_view line) {
  std::size_t room = 75;
  while (line.size() > room) {
    std::size_t cut = room;
    while ((static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    room = 74;
  }
  out.append(line);
  out += "\r\n";
}

void appendDigits(std::string& out, int64_t value, int width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, width - (end - digits))), '0');
  out.append(digits, end);
}

// YYYYMMDD.
void appendDate(std::string& out, sys_days date) {
  const std::chrono::year_month_day ymd(date);
  appendDigits(out, int{ymd.year()}, 4);
  appendDigits(out, unsigned{ymd.month()}, 2);
  appendDigits(out, unsigned{ymd.day()}, 2);
}

// YYYYMMDDTHHMMSSZ.
void appendUtc(std::string& out, sys_seconds time) {
  const sys_days date = std::chrono::floor<days>(time);
  const std::chrono::hh_mm_ss clock(time - date);
  appendDate(out, date);
  out += 'T';
  appendDigits(out, clock.hours().count(), 2);
  appendDigits(out, clock.minutes().count(), 2);
  appendDigits(out, clock.seconds().count(), 2);
  out += 'Z';
}

// The letters and digits of text in lower case, each run after a '-' ("Erev Tisha B'av" gives
// "-erev-tisha-b-av"), as a UID may hold them anywhere.
void appendUidWords(std::string& out, std::string_view text) {
  bool between = true;
  for (const char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    if (!upper && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')) {
      between = true;
      continue;
    }
    if (between) out += '-';
    between = false;
    out += upper ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

// 64-bit FNV-1a: names a place in a UID briefly and the same way on every run.
uint64_t fingerprint(std::string_view text) {
  uint64_t hash = 14695981039346656037u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211u;
  }
  return hash;
}

// 16 hexadecimal digits.
void appendHex(std::string& out, uint64_t value) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 15];
}

// By NameForm: how the calendar's name and the UIDs give it.
constexpr std::string_view kFormNames[] = {"Sephardi", "Ashkenazi", "Hebrew"};
constexpr std::string_view kFormUids[] = {"-sephardi-", "-ashkenazi-", "-hebrew-"};

// "diaspora rules, Sephardi names", as the calendar's name gives the rule set.
std::string rulesText(const IcsCalendarRequest& request) {
  return std::string(request.rules.inIsrael ? "Israel" : "diaspora") + " rules, " +
         std::string(kFormNames[static_cast<std::size_t>(request.rules.names)]) + " names";
}

// What makes one of the user's dates the same from file to file: its kind, its name and the
// Hebrew date it keeps, however the date was given.
std::string keptText(const KeptEntry& kept) {
  std::string text(dateKindName(kept.entry->kind, NameForm::Sephardi));
  text += '\n' + kept.entry->name + '\n' + hebrewDateText(kept.date, NameForm::Sephardi);
  return text;
}

// The user's dates of a run, each once: two entries that keep the same would be one event with
// the same UID twice.
std::vector<KeptEntry> distinctEntries(std::span<const DateEntry> entries) {
  std::vector<KeptEntry> kept = keptEntries(entries);
  std::set<std::string> seen;
  std::erase_if(kept, [&](const KeptEntry& entry) { return !seen.insert(keptText(entry)).second; });
  return kept;
}

// What every event of one run shares, formed once.
class EventWriter {
 public:
  explicit EventWriter(const IcsCalendarRequest& request) : request_(request) {
    stampLine_ = "DTSTAMP:";
    appendUtc(stampLine_, sys_seconds(std::chrono::seconds(request.stamp)));
    stampLine_ += "\r\n";

    // The same day, kind, rule set and place give the same UID, so a newer file updates the
    // events an older one put into the user's calendar.
    std::string place = request.placeName;
    place += '\n' + decimalText(request.place.latitude) + ',' +
             decimalText(request.place.longitude) + ',' + decimalText(request.place.utcOffset);
    uidEnd_ = request.rules.inIsrael ? "-israel" : "-diaspora";
    uidEnd_ += kFormUids[static_cast<std::size_t>(request.rules.names)];
    appendHex(uidEnd_, fingerprint(place));
    uidEnd_ += '@';
    uidEnd_ += uidDomain();

    line_ = "LOCATION:";
    appendText(line_, request.placeName);
    appendFolded(locationLine_, line_);

    if (request.alarmMinutes && request.holyTimeEvents && request.zone)
      keptTimes_.emplace(request.place, request.zone, request.holyTimes);
  }

  void appendCalendarHead(std::string& out) {
    out += kCalendarHead;
    line_ = "X-WR-CALNAME:";
    std::string name = "Tevorin: ";
    if (!request_.placeName.empty()) name += request_.placeName + " - ";
    name += rulesText(request_);
    appendText(line_, name);
    appendFolded(out, line_);
  }

  // An event of the whole day date.
  void appendDayEvent(std::string& out, sys_days date, EventKind kind, std::string_view summary) {
    appendOpening(out, date, kind);
    appendWholeDay(out, date);
    appendClosing(out, kKindNames[kind].category, summary);
  }

  // A name of the day as an event of the whole day. The holiday or fast keeps the UID it has
  // without more days; each other name adds its own words to it, so that every name of a day has
  // an event of its own, the same from file to file.
  void appendNameEvent(std::string& out, sys_days date, const DayItem& name) {
    appendOpening(out, date, Holiday,
                  name.kind == DayItemKind::Holiday ? std::string_view() : name.key);
    appendWholeDay(out, date);
    appendClosing(out, nameCategory(name.kind), name.text);
  }

  // A day one of the user's dates is kept on. Its UID is the date, the kind, the name form where
  // it changes the text ("-hebrew") and a fingerprint of keptText, so that the entry keeps its
  // events from file to file, whatever the rules and the place.
  void appendMyDateEvent(std::string& out, sys_days date, const KeptEntry& kept) {
    const DateEntry& entry = *kept.entry;
    const std::string_view kind = dateKindName(entry.kind, NameForm::Sephardi);
    out += "BEGIN:VEVENT\r\n";
    line_ = "UID:";
    appendDate(line_, date);
    appendUidWords(line_, kind);
    if (request_.rules.names == NameForm::Hebrew) line_ += "-hebrew";
    line_ += '-';
    appendHex(line_, fingerprint(keptText(kept)));
    line_ += '@';
    line_ += uidDomain();
    appendFolded(out, line_);
    out += stampLine_;
    appendWholeDay(out, date);
    appendClosing(out, kind, entryText(entry, request_.rules.names));
  }

  // The day's reading of a daily learning cycle, its category the cycle; its UID names the cycle.
  void appendLearningEvent(std::string& out, sys_days date, const DayItem& reading, bool hebrew) {
    appendOpening(out, date, Learning, reading.key);
    appendWholeDay(out, date);
    std::string summary(learningTitle(reading.cycle, hebrew));
    summary += ": ";
    summary += reading.text;
    appendClosing(out, learningTitle(reading.cycle, false), summary);
  }

  // A sunrise or sunset of date's cell at the minute shown, as long as a minute (a calendar may not
  // end an event where it starts, and some give one without an end an hour).
  void appendSunEvent(std::string& out, sys_days date, EventKind kind, sys_seconds moment) {
    appendOpening(out, date, kind);
    appendMinute(out, moment);
    out += locationLine_;
    appendClosing(out, kKindNames[kind].category, kind == Sunrise ? "Sunrise" : "Sunset");
  }

  // Candle lighting, Havdalah or a fast's beginning or end of the day whose evening or fast it is,
  // as long as a minute, with the run's alarm where it has one for the kind.
  void appendHolyTimeEvent(std::string& out, const DayItem& item) {
    const EventKind kind = kHolyTimeEvents[static_cast<std::size_t>(holyTimeKindOf(item.kind))];
    appendOpening(out, item.date, kind);
    appendMinute(out, *item.instant);
    out += locationLine_;
    appendClosing(out, kKindNames[kind].category, holyTimeItemName(item),
                  alarmed(item) ? alarmBlock(item) : std::string());
  }

 private:
  // The UID is the date, the kind, the words of uidWords if any ("rosh-chodesh-tevet") and what
  // the run's events share.
  void appendOpening(std::string& out, sys_days date, EventKind kind,
                     std::string_view uidWords = {}) {
    out += "BEGIN:VEVENT\r\n";
    line_ = "UID:";
    appendDate(line_, date);
    line_ += '-';
    line_ += kKindNames[kind].uid;
    appendUidWords(line_, uidWords);
    line_ += uidEnd_;
    // A name's words can make the line longer than one.
    appendFolded(out, line_);
    out += stampLine_;
  }

  void appendMinute(std::string& out, sys_seconds moment) {
    out += "DTSTART:";
    appendUtc(out, moment);
    out += "\r\nDTEND:";
    appendUtc(out, moment + minutes(1));
    out += "\r\n";
  }

  // Whether the run's alarm goes before the item: before a candle lighting or a fast's beginning,
  // unless it would ring while Shabbat or a festival day is kept (the second night's candles, a
  // fast that begins as Shabbat goes out).
  bool alarmed(const DayItem& item) {
    const HolyTimeKind kind = holyTimeKindOf(item.kind);
    if (!keptTimes_ || (kind != HolyTimeKind::CandleLighting && kind != HolyTimeKind::FastBegins))
      return false;
    return !isKeptAt(*item.instant - minutes(*request_.alarmMinutes), *keptTimes_, request_.rules);
  }

  // A reminder the calendar program shows before the event: "Candle lighting in 30 minutes".
  std::string alarmBlock(const DayItem& item) {
    const int32_t minutesBefore = *request_.alarmMinutes;
    std::string block = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT";
    block += integerText(minutesBefore);
    block += "M\r\n";
    line_ = "DESCRIPTION:";
    std::string text = holyTimeItemName(item);
    text += minutesBefore == 0 ? " now" : " in " + integerText(minutesBefore) + " minutes";
    appendText(line_, text);
    appendFolded(block, line_);
    block += "END:VALARM\r\n";
    return block;
  }

  void appendWholeDay(std::string& out, sys_days date) {
    out += "DTSTART;VALUE=DATE:";
    appendDate(out, date);
    out += "\r\nDTEND;VALUE=DATE:";
    appendDate(out, date + days(1));
    out += "\r\n";
  }

  void appendClosing(std::string& out, std::string_view category, std::string_view summary,
                     std::string_view alarm = {}) {
    line_ = "SUMMARY:";
    appendText(line_, summary);
    appendFolded(out, line_);
    out += "CATEGORIES:";
    out += category;
    out += "\r\n";
    out += alarm;
    out += kEventEnd;
  }

  const IcsCalendarRequest& request_;
  std::string stampLine_;
  std::string uidEnd_;  // from the rule set to the end of the UID
  std::string locationLine_;
  std::string line_;  // the content line being formed, before it is folded
  // The place's times again, to tell when Shabbat or a festival day is kept; only in runs with
  // alarms.
  std::optional<HolyTimes> keptTimes_;
};

// The events of the day the cursor stands on.
void appendDayEvents(std::string& out, EventWriter& events, const CalendarDay& day, sys_days date,
                     std::span<const DayItem> items) {
  const bool hebrew = day.hebrewNames();
  for (const DayItem& item : items) {
    switch (item.kind) {
      case DayItemKind::HebrewDate:
        // As the month page's detail line gives it: "11 Tevet 5767".
        events.appendDayEvent(out, date, HebrewDate, item.text);
        break;
      case DayItemKind::MyDate:
        events.appendMyDateEvent(out, date, *item.entry);
        break;
      case DayItemKind::Omer: {
        // A day with a name of its own ("Lag B'Omer") keeps its count beside it; in Hebrew letters
        // every day's text is its count ("ל״ג בעומר").
        const std::string counted = "Omer " + integerText(item.number);
        events.appendDayEvent(
            out, date, Omer,
            hebrew || item.text == counted ? item.text : item.text + " (" + counted + ")");
        break;
      }
      case DayItemKind::Portion:
        events.appendDayEvent(out, date, Portion,
                              hebrew ? std::string(kHebrewPortionHeading) + item.text
                                     : item.text + " (weekly portion)");
        break;
      case DayItemKind::Learning:
        events.appendLearningEvent(out, date, item, hebrew);
        break;
      case DayItemKind::Sunrise:
        events.appendSunEvent(out, date, Sunrise, *item.instant);
        break;
      case DayItemKind::Sunset:
        events.appendSunEvent(out, date, Sunset, *item.instant);
        break;
      case DayItemKind::SunTimes:
        break;
      default:
        if (isNameItem(item.kind)) {
          events.appendNameEvent(out, date, item);
        } else if (isHolyTimeItem(item.kind) && item.instant) {
          events.appendHolyTimeEvent(out, item);
        }
    }
  }
}

// The month count, or none once the refusal is logged; nothing has been touched yet either way.
std::optional<int32_t> checkedRun(const IcsCalendarRequest& request, const LogLine& log) {
  if (request.stamp < 0 || request.stamp > kLastStamp)
    throw std::invalid_argument("DTSTAMP outside 1970..9999");
  return checkedMonthCount(request, log);
}

void writeMonths(const IcsCalendarRequest& request, int32_t monthCount, const IcsSink& sink,
                 const LogLine& log) {
  EventWriter events(request);
  CalendarDay cursor(request.startMonth, 1, request.startYear, request.rules);
  std::optional<HolyTimes> holy;
  if (request.holyTimeEvents && request.zone)
    holy.emplace(request.place, request.zone, request.holyTimes);
  const IcsEventKinds& kinds = request.kinds;
  DayItems items({.hebrewDate = kinds.hebrewDates,
                  .names = kinds.holidays,
                  .omer = kinds.omer,
                  .portion = kinds.portions,
                  .sunInstants = kinds.sunTimes,
                  .learning = request.learning},
                 distinctEntries(request.myDates),
                 PlaceSunTimes(request.place, request.sunClock, request.zone), std::move(holy));
  sys_days date = std::chrono::year(request.startYear) / request.startMonth / 1;
  std::string out;
  events.appendCalendarHead(out);
  for (int32_t month = 1; month <= monthCount; ++month) {
    const int32_t length = cursor.gregorianMonthLength(cursor.gregorianMonth());
    for (int32_t day = 1; day <= length; ++day) {
      appendDayEvents(out, events, cursor, date, items.on(cursor));
      cursor.nextDay();
      date += days(1);
    }
    sink(out);
    out.clear();
    log(progressLine(month, request.monthCountText));
  }
  // A count below one still gives a whole calendar, without events.
  sink(out + std::string(kCalendarEnd));
}

}  // namespace

RunOutcome writeIcsCalendar(const IcsCalendarRequest& request, const IcsSink& sink,
                            const LogLine& log) {
  const auto monthCount = checkedRun(request, log);
  if (!monthCount) return RunOutcome::Refused;
  log(kStartingToGenerate);
  writeMonths(request, *monthCount, sink, log);
  log(kGeneratingDone);
  return RunOutcome::Written;
}

RunOutcome writeIcsCalendarFile(const IcsCalendarRequest& request, std::string_view outputPath,
                                const std::filesystem::path& programDir, const LogLine& log) {
  const auto monthCount = checkedRun(request, log);
  if (!monthCount) return RunOutcome::Refused;
  const auto path = checkedOutputPath(outputPath, programDir, log);
  if (path.empty()) return RunOutcome::Refused;
  ReplacementFile file(path);
  log(kStartingToGenerate);
  writeMonths(
      request, *monthCount, [&file](std::string_view bytes) { file.write(bytes); }, log);
  file.commit();
  log(kGeneratingDone);
  return RunOutcome::Written;
}

int64_t icsStampNow() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())
        .time_since_epoch()
        .count();
  }
  const std::string_view text(epoch);
  int64_t seconds = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || seconds < 0 ||
      seconds > kLastStamp) {
    throw ConversionError("SOURCE_DATE_EPOCH: '" + std::string(text) +
                          "' is not a whole number of seconds since 1970");
  }
  return seconds;
}

}  // namespace tevorin
