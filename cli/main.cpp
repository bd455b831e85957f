// tevorin-cli: the calendar engine for scripts, export and checking.
#include <algorithm>
#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/one_line.h"
#include "common/product.h"
#include "common/replacement_file.h"
#include "common/standard_streams.h"
#include "sun/location_list.h"

namespace {

using tevorin::cli::runAnniversary;
using tevorin::cli::runCandles;
using tevorin::cli::runConvert;
using tevorin::cli::runDays;
using tevorin::cli::runHtml;
using tevorin::cli::runIcs;
using tevorin::cli::runLearning;
using tevorin::cli::runMolad;
using tevorin::cli::runPdf;
using tevorin::cli::runPlaces;
using tevorin::cli::runReading;
using tevorin::cli::runToday;
using tevorin::cli::runZmanim;

// One row of the dispatch table. main compares name with the first argument and calls run with the
// arguments after it. usage appears in the general listing, after a UsageError, and at the head of
// the command's help.
struct Command {
  std::string_view name;
  std::string_view usage;
  // What `help COMMAND` prints after the usage line.
  std::string_view help;
  // Its return value is the process's exit status. Its exceptions are caught and reported by main.
  int (*run)(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
};

// The option help is built from shared pieces, so an option reads the same in every command that
// takes it. This piece goes into days, html, pdf, ics, today and molad.
constexpr char kPlaceHelp[] =
    "  --place INDEX             the place of that number, as `tevorin-cli places` lists it\n"
    "  --lat X --lon Y --utc Z   a place of its own: latitude and longitude in degrees, north and\n"
    "                            east positive, and the offset of its standard time from UTC in\n"
    "                            hours\n"
    "  --zone NAME               with --lat, --lon and --utc: the place's time zone, as the\n"
    "                            system names it (America/New_York), for --clock\n";

// Appended to days, html, pdf and today. ics describes --clock in its own words instead.
constexpr char kClockHelp[] =
    "  --clock                   sunrise and sunset to the minute in the place's clock time,\n"
    "                            daylight saving included (else in its standard time, to about\n"
    "                            a minute); --:-- where the day has none\n";

// Shared by html, pdf, ics, zmanim and candles, the commands that give candle lighting and
// Havdalah.
constexpr char kHolyTimesHelp[] =
    "  --candle-minutes N        candles lit N minutes before sunset, 0 to 90 (else by the\n"
    "                            place's custom: 40 in Jerusalem, 30 in Haifa and Zikhron\n"
    "                            Ya'akov, 20 elsewhere in Israel, 18 everywhere else)\n"
    "  --havdalah-minutes M      Havdalah, and candles lit after nightfall, M minutes after\n"
    "                            sunset, 42, 50 or 72 (else, and with 0, at nightfall, the sun\n"
    "                            8.5 degrees below the horizon)\n";

// For zmanim and candles, whose usage lines require --zone alongside --lat, --lon and --utc,
// unlike kPlaceHelp, where --zone is optional.
constexpr char kClockPlaceHelp[] =
    "  --place INDEX             the place of that number, as `tevorin-cli places` lists it\n"
    "  --lat X --lon Y --utc Z --zone NAME\n"
    "                            a place of its own: latitude and longitude in degrees, north\n"
    "                            and east positive, the offset of its standard time from UTC in\n"
    "                            hours, and its time zone as the system names it\n"
    "                            (America/New_York)\n";

// The rule options of zmanim and candles, where --israel and --more-days change which days carry
// times rather than how names are spelled.
constexpr char kTimesRuleHelp[] =
    "  --israel                  Israel's festival days (else the diaspora's, with second days)\n"
    "  --more-days               the firstborn's fast on the eve of Pesach among the fasts\n";

// The rule options of the calendar commands days, html, pdf and ics.
constexpr char kRuleHelp[] =
    "  --israel                  the holidays and weekly portions of Israel (else the diaspora's)\n"
    "  --ashkenazi               the Ashkenazi spelling of holiday and portion names (else the\n"
    "                            Sephardi)\n"
    "  --hebrew                  the Hebrew date and the names of the Jewish year in Hebrew\n"
    "                            letters (כ״ה כסלו תשפ״ז); the Gregorian months and weekdays stay\n"
    "                            English, and --ashkenazi changes nothing beside it\n"
    "  --more-days               Rosh Chodesh, the special Shabbatot, Israel's modern days and\n"
    "                            the minor observances besides the holidays and fasts\n";

// Used only under --schedule in the learning command's help. Each key's indentation lines it up
// with the option text column.
constexpr char kLearningKeysHelp[] =
    "                            daf-yomi     the Babylonian Talmud, a page a day (from\n"
    "                                         1923-09-11)\n"
    "                            yerushalmi   the Jerusalem Talmud, Vilna edition (from\n"
    "                                         1980-02-02)\n"
    "                            mishna-yomit two mishnayot a day (from 1947-05-20)\n"
    "                            nach-yomi    the Prophets and Writings, a chapter a day\n"
    "                                         (from 2007-11-01)\n"
    "                            rambam-1     the Mishneh Torah, a chapter a day (from\n"
    "                                         1984-04-29)\n"
    "                            rambam-3     the same, three chapters a day\n"
    "                            tehillim     the Psalms by the day of the Hebrew month\n";

// Names the keys briefly and points to `help learning`, where kLearningKeysHelp tells them in
// full.
constexpr char kLearningOptionHelp[] =
    "  --learning KEYS           the readings of these daily learning cycles, comma-separated\n"
    "                            (daf-yomi, yerushalmi, mishna-yomit, nach-yomi, rambam-1,\n"
    "                            rambam-3, tehillim; `tevorin-cli help learning` tells them)\n";

// Appended to days, html and pdf. ics has its own --dates line, since there an entry is an event
// even when other kinds are left out.
constexpr char kDatesHelp[] =
    "  --dates FILE              the yahrzeits, birthdays and anniversaries of a dates file, one\n"
    "                            \"KIND; NAME; DATE\" a line (Yahrzeit; Miriam; 1998-03-14 after\n"
    "                            sunset), on the days they are kept; each line that cannot be\n"
    "                            read is told on stderr and passed over\n";

// The help texts joined from pieces are std::string objects built at program start. kCommands,
// defined later in this file, holds string_views into them. That works only because objects in one
// file are initialized in the order they are defined, so these texts must stay above kCommands.
const std::string kDaysHelp =
    std::string(
        "One tab-separated line per day from FROM to TO, both included: date, weekday,\n"
        "Hebrew date, holiday or fast, Omer count, weekly portion (on Saturdays),\n"
        "sunrise/sunset. A day of several names (--more-days, --dates) joins them with \"; \",\n"
        "the holiday or fast first and the user's dates (\"Yahrzeit: Miriam\") last.\n") +
    kRuleHelp + kDatesHelp + kLearningOptionHelp + kClockHelp + kPlaceHelp;

// --readings is described before the shared pieces because html alone takes it.
const std::string kHtmlHelp =
    std::string(
        "Writes an HTML calendar of N months (1 to 1000) from month M of year Y to PATH,\n"
        "with the page of the weekly portions, Parshiyot.htm, beside it. Its progress goes\n"
        "to stderr. With --hebrew or --dates the document is UTF-8; each of the user's dates\n"
        "is a line of its own in the day's cell. With --clock the day cells also carry candle\n"
        "lighting, Havdalah and the fasts' beginning and end (\"Candles 16:15\", \"Havdalah\n"
        "17:23\"), as candles gives them; --candle-minutes and --havdalah-minutes need "
        "--clock.\n"
        "  --readings                each Saturday's and festival's haftarah under its portion\n"
        "                            (\"Haftarah: Ezekiel 45:16-46:18\"), the Sephardi custom's\n"
        "                            but with --ashkenazi or --hebrew\n") +
    kRuleHelp + kDatesHelp + kLearningOptionHelp + kClockHelp + kHolyTimesHelp + kPlaceHelp;

// Describes --paper and --year-page, which only pdf takes. Its usage row in kCommands names them
// too.
const std::string kPdfHelp =
    std::string(
        "Writes a PDF document of N months (1 to 1000) from month M of year Y to PATH, one\n"
        "landscape page a month for printing: the Gregorian and Hebrew months, the place and\n"
        "the basis of its times at the top, then a cell for every day with its Hebrew date,\n"
        "its names, the portion, the user's dates, the Omer and the sun times, with --clock\n"
        "also candle lighting, Havdalah and the fasts' times. A cell's text takes a smaller\n"
        "size where it needs to; what still does not fit goes on at the page's foot. The file\n"
        "is written whole or not at all; the progress goes to stderr. No display is needed.\n"
        "  --paper a4|letter         the paper's size (A4 unless told)\n"
        "  --year-page               instead of the months, a page for every twelve of them\n"
        "                            with a table of their Saturdays and festivals, each with\n"
        "                            its Hebrew date, portion or name, candle lighting and\n"
        "                            Havdalah; needs --clock and the place's time zone\n") +
    kRuleHelp + kDatesHelp + kLearningOptionHelp + kClockHelp + kHolyTimesHelp + kPlaceHelp;

// Leaves out kDatesHelp and kClockHelp: for events, its --dates and --clock lines mean something
// different, so they are written here.
const std::string kIcsHelp =
    std::string(
        "Writes the same months as an iCalendar file to PATH (to stdout for -), for the user's\n"
        "own calendar program: holidays and fasts, weekly portions and the Omer as all-day\n"
        "events. The same day, rules and place keep their UIDs from file to file, so a newer\n"
        "file updates the events; SOURCE_DATE_EPOCH sets their DTSTAMP. Its progress goes to\n"
        "stderr.\n"
        "  --no-holidays             without the holidays and fasts\n"
        "  --no-portions             without the weekly portions\n"
        "  --no-omer                 without the Omer count\n"
        "  --sun                     sunrise and sunset as timed events in UTC, at the minute\n"
        "                            the program shows in standard time (none on polar days\n"
        "                            and nights)\n"
        "  --clock                   with --sun: the precise sunrise and sunset of each day on "
        "the\n"
        "                            place's clock, each at its nearest minute (still in UTC)\n"
        "  --hebrew-dates            the Hebrew date of every day\n"
        "  --candles                 candle lighting, Havdalah and the fasts' beginning and end\n"
        "                            as events of a minute in UTC, as candles gives them: the\n"
        "                            precise sun on the place's clock, as with --clock (--sun\n"
        "                            too), so the place needs its time zone\n"
        "  --alarm MINUTES           with --candles: an alarm MINUTES (0 to 1440) before each\n"
        "                            candle lighting and fast's beginning, none that would\n"
        "                            ring on Shabbat or a festival day\n"
        "  --candle-minutes N, --havdalah-minutes M\n"
        "                            with --candles: as below\n") +
    kRuleHelp +
    "  --dates FILE              as for days: each day an entry of the file is kept on is an\n"
    "                            event, whatever else is left out\n" +
    kLearningOptionHelp + kHolyTimesHelp + kPlaceHelp;

// today takes only --hebrew, the clock and the place, so it carries just those pieces.
const std::string kTodayHelp =
    std::string(
        "Today's Gregorian and Hebrew date and sun times, as the notification-area icon\n"
        "shows them; with --clock on a Friday or a festival's eve its candle lighting (by the\n"
        "place's custom) until the candles are lit, then its Havdalah.\n"
        "  --hebrew                  the Hebrew date in Hebrew letters\n") +
    kClockHelp + kPlaceHelp;

// Takes kClockPlaceHelp because these times are always on the place's clock and so need its zone.
const std::string kZmanimHelp =
    std::string(
        "The times of the day DATE at the place, on its clock (daylight saving included), one\n"
        "line each, NAME<TAB>H:MM: Alot Hashachar (dawn, the sun 16.1 degrees below the\n"
        "horizon), Misheyakir (11.5), Sunrise, Sof Zman Shma (MGA) (3 of the 12 hours from 72\n"
        "minutes before sunrise to 72 after sunset), Sof Zman Shma (GRA) (3 of the 12 hours\n"
        "from sunrise to sunset), Sof Zman Tfilla (GRA) (4), Chatzot (6), Mincha Gedola (6.5),\n"
        "Mincha Ketana (9.5), Plag Hamincha (10.75), Sunset, Tzeit Hakochavim (8.5 degrees);\n"
        "then the day's Candle lighting, Havdalah and its fast's beginning and end, as candles\n"
        "gives them. Each is rounded to the nearest minute of the clock, but for candle lighting\n"
        "and a fast's beginning (as candles gives them). --:-- stands for a time the sun does\n"
        "not reach that day.\n") +
    kTimesRuleHelp + kHolyTimesHelp + kClockPlaceHelp;

// Shares kTimesRuleHelp, kHolyTimesHelp and kClockPlaceHelp with zmanim, whose candle and fast
// lines follow these same rules.
const std::string kCandlesHelp =
    std::string(
        "Every candle lighting, Havdalah and fast's beginning and end from FROM to TO, in time\n"
        "order, one line each: YYYY-MM-DD<TAB>KIND<TAB>H:MM on the place's clock (daylight\n"
        "saving included), KIND Candle lighting, Havdalah, or the fast's name and begins or\n"
        "ends (Tzom Tevet begins, Tzom Tevet ends) in the chosen names and letters.\n"
        "Candles are lit before sunset on Fridays and on the eves of festivals, and after\n"
        "nightfall when a festival day follows Shabbat or another festival day; Havdalah ends\n"
        "Shabbat, a festival or Yom Kippur before a weekday. A minor fast runs from dawn (the\n"
        "sun 16.1 degrees below the horizon) to nightfall (7.083), Tisha B'av from sunset on\n"
        "its eve to nightfall (6.45), Yom Kippur from its candle lighting to its Havdalah.\n"
        "Each line is dated on the day its time falls on: a Havdalah after midnight on the\n"
        "next day. Candle lighting and a fast's beginning take the minute their sunset or dawn\n"
        "falls in, its seconds dropped, so they are never later than the true time; the other\n"
        "times are rounded to the nearest minute of the clock. Where the sun does not reach\n"
        "the time that day, H:MM is \"no dawn\", \"no sunset\" or \"no nightfall\", for Havdalah\n"
        "with \"(choose --havdalah-minutes)\".\n") +
    kTimesRuleHelp + kHolyTimesHelp + kClockPlaceHelp;

// A plain array, since places has no options to share.
constexpr char kPlacesHelp[] =
    "One tab-separated line per place whose name holds TEXT, compared without regard to case and\n"
    "accents (all places without TEXT): INDEX for --place, name and country, latitude, longitude,\n"
    "offset of the standard time from UTC in hours, time zone. Finding none is a failure\n"
    "(status 1).\n";

// Shared by convert and anniversary, both of which read a date that may be given for its evening.
constexpr char kAfterSunsetHelp[] =
    "  --after-sunset            the evening of the Gregorian date, which belongs to the next\n"
    "                            Hebrew day\n";

// --hebrew is written out here because its meaning, only the Hebrew date in letters, differs from
// kRuleHelp's.
const std::string kConvertHelp =
    std::string(
        "A Gregorian date YYYY-MM-DD of the years 1600 to 2500 gives its Hebrew date as `days`\n"
        "writes it (3 Tevet 5787); a Hebrew date D MONTH YYYY gives its YYYY-MM-DD. The months\n"
        "are named as `days` names them or in a common variant (Cheshvan, Tishrei, Teves, Shvat,\n"
        "Menachem Av, Adar 1), in any case; Adar I and Adar II are months of a leap year, Adar\n"
        "of a common one. Hebrew letters are read too (\"כ״ה כסלו תשפ״ז\", \"ט״ו בשבט\",\n"
        "\"ו׳ אלפים\" for 6000), vowel points and direction marks passed over. The words of a\n"
        "date need no quotes.\n") +
    kAfterSunsetHelp +
    "  --hebrew                  a Gregorian date's Hebrew date in Hebrew letters\n";

// Its options other than --after-sunset are written out here, as no other command takes them.
const std::string kAnniversaryHelp =
    std::string(
        "One line per day on which the date is kept in the Gregorian years FROM to TO: its\n"
        "YYYY-MM-DD, a tab and its Hebrew date. DATE is Gregorian or Hebrew, as for convert.\n"
        "  --yahrzeit                a date of death, kept from the next Hebrew year on: 30\n"
        "                            Heshvan or Kislev as the first year after it has it, Adar II\n"
        "                            in the year's last Adar, 30 Adar I as 30 Shevat in a common\n"
        "                            year\n"
        "  --birthday                a birthday or another anniversary: Adar of a common year and\n"
        "                            Adar II in the year's last Adar, a 30th the month lacks on\n"
        "                            the 1st of the next\n") +
    kAfterSunsetHelp + "  --from YEAR --to YEAR     the Gregorian years, within 1..9999\n" +
    "  --hebrew                  the Hebrew dates in Hebrew letters\n";

// Unlike the other texts, kLearningKeysHelp sits inside an option's description rather than after
// the command's text.
const std::string kLearningHelp =
    std::string(
        "The day's reading of each chosen daily learning cycle from FROM to TO, both included,\n"
        "one line a day and cycle: YYYY-MM-DD<TAB>cycle title<TAB>reading (\"Menachot 63\",\n"
        "\"Meilah 3:2-3\", \"Judges 8\", \"Sabbath 12-14\", \"Psalms 119:97-176\").\n"
        "A day before a cycle began, and the Yerushalmi's Yom Kippur and Tisha B'Av, have no\n"
        "line for it.\n"
        "  --schedule KEYS           the cycles, comma-separated (else daf-yomi):\n") +
    kLearningKeysHelp +
    "  --hebrew                  the names in Hebrew letters and the numbers as Hebrew\n"
    "                            numerals (מנחות ס״ג)\n";

// Takes kPlaceHelp with --zone optional: the text says the times fall back to standard time where
// the zone is unknown.
const std::string kMoladHelp =
    std::string(
        "One tab-separated line per month of the Hebrew years YEAR to TO-YEAR (within\n"
        "5360..6260), each year from Tishri: year, month, the molad's weekday, its time as the\n"
        "molad is announced (H:MM and N chalakim, 18 to a minute, from midnight in Jerusalem's\n"
        "mean time), then the nights of Kiddush Levana as YYYY-MM-DD HH:MM on the place's clock\n"
        "(daylight saving included): the earliest 3 days and 7 days after the molad, the latest\n"
        "half-way to the next molad and 15 days after it. An earliest time is shown at the\n"
        "minute after it, a latest at the minute before. Where the place's time zone is not\n"
        "known the times are in its standard time, and stderr says so.\n"
        "  --hebrew                  the months in Hebrew letters\n") +
    kPlaceHelp;

constexpr char kReadingHelp[] =
    "The Torah reading of DATE, a Saturday or a festival day of the years 1600 to 2500: a line\n"
    "YYYY-MM-DD<TAB>NAME (the portion, or the festival, and what changes its reading: the four\n"
    "portions of Adar and Nisan, Shabbat HaGadol and Shuva, Rosh Chodesh, Chanukah), then one\n"
    "line a part, LABEL<TAB>PASSAGE: the aliyot 1 to 7 (5 or 6 on a festival's weekday),\n"
    "maftir, haftarah as the Ashkenazi custom reads it and, where the Sephardi custom reads\n"
    "another, haftarah-sephardi. A passage is written Book C:V-C:V, its pieces joined by \", \"\n"
    "within a book and \"; \" between books. A day without a reading of its own prints\n"
    "nothing.\n"
    "  --israel                  the portions and festival days of Israel\n"
    "  --hebrew                  the names and the books in Hebrew letters\n";

// The rows' order is the order of printUsage's listing. findCommand takes the first row whose name
// matches, so names must be distinct. Each help field views one of the texts above.
const Command kCommands[] = {
    {"days",
     "days FROM TO [--israel] [--ashkenazi] [--hebrew] [--more-days] [--dates FILE] "
     "[--learning KEYS] [--clock] "
     "[--place INDEX | --lat X --lon Y --utc Z [--zone NAME]]",
     kDaysHelp, runDays},
    {"html",
     "html --month M --year Y --months N --out PATH [--israel] [--ashkenazi] [--hebrew] "
     "[--more-days] [--dates FILE] [--learning KEYS] [--clock [--candle-minutes N] "
     "[--havdalah-minutes M]] "
     "[--readings] [--place INDEX | --lat X --lon Y --utc Z [--zone NAME]]",
     kHtmlHelp, runHtml},
    {"pdf",
     "pdf --month M --year Y --months N --out PATH [--paper a4|letter] [--year-page] [--israel] "
     "[--ashkenazi] "
     "[--hebrew] [--more-days] [--dates FILE] [--learning KEYS] [--clock [--candle-minutes N] "
     "[--havdalah-minutes M]] [--place INDEX | --lat X --lon Y --utc Z [--zone NAME]]",
     kPdfHelp, runPdf},
    {"ics",
     "ics --month M --year Y --months N --out PATH|- [--israel] [--ashkenazi] [--hebrew] "
     "[--more-days] [--dates FILE] [--learning KEYS] [--place INDEX | --lat X --lon Y --utc Z "
     "[--zone NAME]] [--no-holidays] [--no-portions] [--no-omer] [--sun] [--clock] "
     "[--hebrew-dates] "
     "[--candles [--alarm MINUTES] [--candle-minutes N] [--havdalah-minutes M]]",
     kIcsHelp, runIcs},
    {"today", "today [--hebrew] [--clock] [--place INDEX | --lat X --lon Y --utc Z [--zone NAME]]",
     kTodayHelp, runToday},
    {"zmanim",
     "zmanim DATE [--israel] [--more-days] [--candle-minutes N] [--havdalah-minutes 0|42|50|72] "
     "[--place INDEX | --lat X --lon Y --utc Z --zone NAME]",
     kZmanimHelp, runZmanim},
    {"candles",
     "candles FROM TO [--israel] [--more-days] [--candle-minutes N] "
     "[--havdalah-minutes 0|42|50|72] [--place INDEX | --lat X --lon Y --utc Z --zone NAME]",
     kCandlesHelp, runCandles},
    {"molad",
     "molad YEAR [TO-YEAR] [--hebrew] [--place INDEX | --lat X --lon Y --utc Z [--zone NAME]]",
     kMoladHelp, runMolad},
    {"learning", "learning FROM TO [--schedule KEYS] [--hebrew]", kLearningHelp, runLearning},
    {"reading", "reading DATE [--israel] [--hebrew]", kReadingHelp, runReading},
    {"places", "places [TEXT]", kPlacesHelp, runPlaces},
    {"convert", "convert DATE [--after-sunset] [--hebrew]", kConvertHelp, runConvert},
    {"anniversary",
     "anniversary --yahrzeit|--birthday DATE [--after-sunset] --from YEAR --to YEAR [--hebrew]",
     kAnniversaryHelp, runAnniversary},
};

// Both spellings are accepted wherever help is asked for: as the first argument, as the only
// argument after a command, and as the argument of help.
bool isHelpOption(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

// A linear search with exact, case-sensitive comparison. It returns nullptr for a name not in the
// table, which every caller turns into exit status 2.
const Command* findCommand(std::string_view name) {
  const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&](const Command& c) { return c.name == name; });
  return command == std::end(kCommands) ? nullptr : command;
}

// Written to stdout for help and to stderr after a refusal, so it takes the stream.
void printUsage(std::ostream& out) {
  out << "usage:\n";
  for (const Command& command : kCommands) out << "  tevorin-cli " << command.usage << '\n';
  out << "  tevorin-cli help [COMMAND]\n"
         "  tevorin-cli --version\n"
         "Dates are written YYYY-MM-DD; convert and anniversary also take a Hebrew date,\n"
         "D MONTH YYYY.\n";
}

// Returns 0 so help can hand its result straight to main as the exit status.
int printHelp(std::ostream& out) {
  out << "tevorin-cli " << tevorin::kVersion
      << ": dates of the Jewish year, holidays, weekly portions and sun times for scripts.\n";
  printUsage(out);
  out << "Without a place option the place is " << tevorin::kDefaultPlaceIndex
      << ", Jerusalem. Sun times are in the place's\n"
         "standard (winter) time, with --clock in its clock time. `tevorin-cli help COMMAND`\n"
         "tells more of a command. Wrong arguments exit with status 2, failures with 1.\n";
  return 0;
}

// Each help text ends in a line break, so nothing is added after it.
int printCommandHelp(const Command& command, std::ostream& out) {
  out << "usage: tevorin-cli " << command.usage << '\n' << command.help;
  return 0;
}

// The one line naming the fault is printed; the usage follows it.
int refuse(std::string_view fault, std::ostream& err) {
  err << "tevorin-cli: " << tevorin::cli::oneLine(fault) << '\n';
  printUsage(err);
  // Status 2 is what printHelp promises for wrong arguments.
  return 2;
}

// A mistyped command is told in one line: the whole usage would bury it.
int refuseUnknown(std::string_view name, std::ostream& err) {
  err << "tevorin-cli: unknown command '" << tevorin::cli::oneLine(name)
      << "': run 'tevorin-cli help' for the commands\n";
  // Still status 2, since an unknown command is a wrong argument.
  return 2;
}

// Printed for `help help` and for `help --help` or `help -h`.
constexpr char kHelpHelp[] =
    "usage: tevorin-cli help [COMMAND]\n"
    "The usage of every command, or what COMMAND does and its options. `tevorin-cli --help`\n"
    "and `tevorin-cli COMMAND --help` say the same.\n";

// args are whatever follows help, --help or -h, so `tevorin-cli -h days` and `tevorin-cli help
// days` both print the days help. Help goes to stdout and refusals to stderr.
int help(std::span<const std::string_view> args) {
  if (args.empty()) return printHelp(std::cout);
  // `help days html` is refused with the full usage and status 2.
  if (args.size() > 1) return refuse("help takes one command", std::cerr);
  if (args.front() == "help" || isHelpOption(args.front())) {
    std::cout << kHelpHelp;
    return 0;
  }
  // `help frobnicate` goes to refuse, with the usage, rather than to refuseUnknown's single line.
  const Command* command = findCommand(args.front());
  if (command == nullptr)
    return refuse("help: unknown command '" + std::string(args.front()) + "'", std::cerr);
  return printCommandHelp(*command, std::cout);
}

}  // namespace

// Arguments are tried in order as help forms, then --version, then a command name. Only the chosen
// command's run is inside the try.
int main(int argc, char** argv) {
  // Called before anything is written to the standard streams.
  tevorin::openStandardStreams();
  tevorin::removeTemporaryFilesOnSignals();
  // argv[0] is left out. The views point into argv, which lasts as long as main does.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  // No arguments at all is a wrong argument: the fault, the usage, and status 2.
  if (args.empty()) return refuse("a command is needed", std::cerr);
  const std::string_view first = args.front();
  // rest is empty when only one argument was given. subspan(1) is valid because args is not empty
  // here.
  const auto rest = std::span(args).subspan(1);
  if (isHelpOption(first) || first == "help") return help(rest);
  // `--version extra` is refused rather than the extra word being ignored.
  if (first == "--version") {
    if (!rest.empty()) return refuse("--version takes no arguments", std::cerr);
    std::cout << "tevorin-cli " << tevorin::kVersion << '\n';
    return 0;
  }
  const Command* command = findCommand(first);
  // An unknown first word is reported in one line, and `tevorin-cli dayz` never reaches the try.
  if (command == nullptr) return refuseUnknown(first, std::cerr);
  // Only when --help or -h is the sole argument after the command: `days --help` prints the days
  // help, while `days 2025-01-01 2025-01-31 --help` is handed to runDays, whose parsing decides.
  if (rest.size() == 1 && isHelpOption(rest.front())) return printCommandHelp(*command, std::cout);
  // The clauses are tried in order. OneLineUsageError prints its message alone. UsageError prints
  // its message and this command's usage. Both exit with 2, and any other std::exception exits
  // with 1.
  try {
    // The command writes its results to stdout and its log lines to stderr. Its return value
    // becomes the exit status.
    return command->run(rest, std::cout, std::cerr);
  } catch (const tevorin::cli::OneLineUsageError& error) {
    std::cerr << "tevorin-cli " << command->name << ": " << tevorin::cli::oneLine(error.what())
              << '\n';
    return 2;
  } catch (const tevorin::cli::UsageError& error) {
    // The usage printed is this command's row alone, not the whole listing that refuse prints.
    std::cerr << "tevorin-cli " << command->name << ": " << tevorin::cli::oneLine(error.what())
              << '\n'
              << "usage: tevorin-cli " << command->usage << '\n';
    return 2;
  } catch (const std::exception& error) {
    // The place files, the output: what the command needed and could not have.
    std::cerr << "tevorin-cli " << command->name << ": " << tevorin::cli::oneLine(error.what())
              << '\n';
    // Status 1 for failures, as printHelp tells the user.
    return 1;
  }
}
