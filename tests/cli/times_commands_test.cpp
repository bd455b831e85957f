// zmanim and candles, the times of Shabbat and the fasts in the documents and the calendar file,
// and the refusals of their options. The minutes are @hebcal/core's and python3-ephem's
// (tools/holy-times), each a few seconds or more from a half minute.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cli_copy.h"
#include "tests/support/cli_run.h"
#include "tests/support/ics_reading.h"

namespace tevorin {
namespace {

using testing::CliRun;
using testing::expectRefused;
using testing::runCli;

// The place is given by coordinates and --zone together. Without --zone, coordinates are refused
// here, as one row of RefuseWhatTheyCannotFollow shows.
constexpr char kHelsinki[] = "--lat 60.1708 --lon 24.9375 --utc 2 --zone Europe/Helsinki";

TEST(CliZmanim, GivesTheDaysTimesInOrder) {
  const CliRun run = runCli(std::string("zmanim 2026-06-21 ") + kHelsinki);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // A white night: neither dawn nor nightfall.
  EXPECT_EQ(run.out,
            "Alot Hashachar\t--:--\n"
            "Misheyakir\t--:--\n"
            "Sunrise\t3:54\n"
            "Sof Zman Shma (MGA)\t8:02\n"
            "Sof Zman Shma (GRA)\t8:38\n"
            "Sof Zman Tfilla (GRA)\t10:13\n"
            "Chatzot\t13:22\n"
            "Mincha Gedola\t14:09\n"
            "Mincha Ketana\t18:53\n"
            "Plag Hamincha\t20:52\n"
            "Sunset\t22:50\n"
            "Tzeit Hakochavim\t--:--\n");
}

TEST(CliZmanim, EndsWithTheDaysCandlesHavdalahAndFast) {
  struct Row {
    const char* arguments;
    const char* after;  // the lines after the twelve times
  };
  // The 18-minute row is 22 minutes later than the default 40-minute row: 17:58 + 22 = 18:20.
  // Ta'anit Bechorot appears only with --more-days. In Helsinki a Saturday without nightfall
  // prints text in place of a time, unless --havdalah-minutes moves Havdalah to the Sunday.
  const Row rows[] = {
      // Jerusalem by default, its candles 40 minutes before sunset.
      {"zmanim 2026-09-20 --israel", "Candle lighting\t17:58\n"},
      {"zmanim 2026-09-20 --israel --candle-minutes 18", "Candle lighting\t18:20\n"},
      {"zmanim 2025-04-12 --israel", "Candle lighting\t19:43\n"},
      {"zmanim 2025-04-13 --israel", "Havdalah\t19:44\n"},
      {"zmanim 2025-04-10 --israel --more-days",
       "Ta'anit Bechorot begins\t5:02\nTa'anit Bechorot ends\t19:35\n"},
      {"zmanim 2025-04-10 --israel", ""},
      {"zmanim 2024-10-06 --place 7615", "Tzom Gedalia begins\t5:37\nTzom Gedalia ends\t19:02\n"},
      // 72 minutes after sunset falls after midnight: on the Sunday.
      {"zmanim 2026-06-20 --havdalah-minutes 72 --lat 60.1708 --lon 24.9375 --utc 2 --zone "
       "Europe/Helsinki",
       ""},
      {"zmanim 2026-06-21 --havdalah-minutes 72 --lat 60.1708 --lon 24.9375 --utc 2 --zone "
       "Europe/Helsinki",
       "Havdalah\t0:02\n"},
      {"zmanim 2026-06-20 --lat 60.1708 --lon 24.9375 --utc 2 --zone Europe/Helsinki",
       "Havdalah\tno nightfall (choose --havdalah-minutes)\n"},
      // London on 17 Tammuz: no dawn at 16.1 degrees, but nightfall at 7.083.
      {"zmanim 2026-07-02 --place 6261", "Tzom Tammuz begins\tno dawn\nTzom Tammuz ends\t22:19\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> all = testing::lines(run.out);
    // ASSERT ends the row before the loop below reads past a short output.
    ASSERT_GE(all.size(), 12U);
    std::string after;
    // Everything after the first twelve lines is joined back, each line with its newline.
    for (std::size_t i = 12; i < all.size(); ++i) after += all[i] + "\n";
    EXPECT_EQ(after, row.after);
  }
}

// Aberdeen in June: the day's nightfall comes after midnight, and Shabbat's Havdalah with it.
TEST(CliZmanim, NightfallAfterMidnightEndsTheDaysTimes) {
  const std::vector<std::string> saturday =
      testing::lines(runCli("zmanim 2026-06-20 --place 21").out);
  // Saturday has only its twelve times: the Havdalah that follows its nightfall falls after
  // midnight and is listed on Sunday.
  ASSERT_EQ(saturday.size(), 12U);
  EXPECT_EQ(saturday[10], "Sunset\t22:08");
  EXPECT_EQ(saturday[11], "Tzeit Hakochavim\t0:12");
  const std::vector<std::string> sunday =
      testing::lines(runCli("zmanim 2026-06-21 --place 21").out);
  ASSERT_EQ(sunday.size(), 13U);
  EXPECT_EQ(sunday[11], "Tzeit Hakochavim\t0:13");
  // Sunday's Havdalah at 0:12 is Saturday night's nightfall, a minute before Sunday's own
  // nightfall at 0:13.
  EXPECT_EQ(sunday[12], "Havdalah\t0:12");
}

TEST(CliCandles, ListsEveryTimeOfTheDaysInOrder) {
  // Only days that have a time get a line, so 2024-10-01 and 2024-10-07, though inside the run,
  // print nothing.
  const CliRun run = runCli("candles 2024-10-01 2024-10-07 --place 7615");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "2024-10-02\tCandle lighting\t18:17\n"
            "2024-10-03\tCandle lighting\t19:14\n"
            "2024-10-04\tCandle lighting\t18:13\n"
            "2024-10-05\tHavdalah\t19:11\n"
            "2024-10-06\tTzom Gedalia begins\t5:37\n"
            "2024-10-06\tTzom Gedalia ends\t19:02\n");

  // A place of one's own with its zone, and a night without nightfall.
  const CliRun helsinki = runCli(std::string("candles 2026-06-19 2026-06-20 ") + kHelsinki);
  // candles prints the same text in place of a time that zmanim prints for a Havdalah without
  // nightfall.
  EXPECT_EQ(helsinki.out,
            "2026-06-19\tCandle lighting\t22:31\n2026-06-20\tHavdalah\tno nightfall "
            "(choose --havdalah-minutes)\n");
}

// A run of one day, FROM = TO, holds the times that fall on it: a Havdalah after midnight on the
// day after Shabbat.
TEST(CliCandles, OneDayHoldsTheTimesThatFallOnIt) {
  struct Row {
    const char* arguments;
    const char* expected;
  };
  // Place 4282 with 72 minutes gives the same 22:31 and 0:02 as Helsinki's coordinates do under
  // zmanim. The single-day runs of 2027-08-07 and 2027-08-08 show that Havdalah is placed on
  // Sunday.
  const Row rows[] = {
      {"candles 2024-10-04 2024-10-04 --place 7615", "2024-10-04\tCandle lighting\t18:13\n"},
      {"candles 2024-10-03 2024-10-03 --place 7615", "2024-10-03\tCandle lighting\t19:14\n"},
      {"candles 2024-10-07 2024-10-07 --place 7615", ""},
      // Reykjavik: Shabbat ends at 0:24 on the Sunday.
      {"candles 2027-08-07 2027-08-07 --place 9050", ""},
      {"candles 2027-08-08 2027-08-08 --place 9050", "2027-08-08\tHavdalah\t0:24\n"},
      {"candles 2027-08-06 2027-08-09 --place 9050",
       "2027-08-06\tCandle lighting\t21:57\n2027-08-08\tHavdalah\t0:24\n"},
      {"candles 2026-06-19 2026-06-21 --place 4282 --havdalah-minutes 72",
       "2026-06-19\tCandle lighting\t22:31\n2026-06-21\tHavdalah\t0:02\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, row.expected);
  }
}

TEST(CliCandles, ATenYearSpanHasItsShabbatot) {
  const CliRun run = runCli("candles 2021-01-01 2030-12-31 --place 7615");
  ASSERT_EQ(run.exitCode, 0);
  std::size_t fridays = 0;
  std::string lastDate;
  for (const std::string& line : testing::lines(run.out)) {
    // YYYY-MM-DD strings compare in date order. GE, rather than GT, allows several lines on one
    // day.
    ASSERT_GE(line.substr(0, 10), lastDate);  // in the order of the days
    lastDate = line.substr(0, 10);
    if (line.find("\tCandle lighting\t") != std::string::npos) ++fridays;
  }
  // 522 Fridays, and the festivals' evenings besides.
  EXPECT_GT(fridays, 522U);
  // The upper bound only guards against a count far beyond one evening per Friday and festival.
  EXPECT_LT(fridays, 640U);
}

TEST(CliTimes, RefuseWhatTheyCannotFollow) {
  struct Row {
    const char* command;
    const char* arguments;
    const char* fault;
  };
  // Values too large for an int are reported as outside 0..90, not as invalid integers. For
  // --havdalah-minutes, a value that is not a number gets the same message as a value outside the
  // set. Under ics, --alarm and --havdalah-minutes require --candles. Under html, the candle
  // minutes require --clock.
  const Row rows[] = {
      {"zmanim", "zmanim", "needs one date, DATE (YYYY-MM-DD)"},
      {"zmanim", "zmanim 2026-01-01 2026-01-02", "needs one date, DATE (YYYY-MM-DD)"},
      {"zmanim", "zmanim 2026-02-30", "'2026-02-30' is not a date of the calendar"},
      {"zmanim", "zmanim 2026-01-01 --ashkenazi", "unknown option --ashkenazi"},
      {"zmanim", "zmanim 2026-01-01 --clock", "unknown option --clock"},
      {"zmanim", "zmanim 2026-01-01 --lat 40.7 --lon -74 --utc -5",
       "--lat, --lon and --utc need --zone here: the times are on the place's clock"},
      {"zmanim", "zmanim 2026-01-01 --lat 40.7 --lon -74 --utc -5 --zone Mars/Olympus",
       "--zone: unknown time zone 'Mars/Olympus'"},
      {"zmanim", "zmanim 2026-01-01 --place 7615 --lat 40.7 --lon -74 --utc -5 --zone UTC",
       "--place and --lat, --lon, --utc exclude each other"},
      {"zmanim", "zmanim 2026-01-01 --candle-minutes 91",
       "--candle-minutes: '91' is outside 0..90"},
      {"zmanim", "zmanim 2026-01-01 --candle-minutes x",
       "--candle-minutes: 'x' is not a valid integer value"},
      {"zmanim", "zmanim 2026-01-01 --candle-minutes 99999999999",
       "--candle-minutes: '99999999999' is outside 0..90"},
      {"zmanim", "zmanim 2026-01-01 --candle-minutes -99999999999",
       "--candle-minutes: '-99999999999' is outside 0..90"},
      {"candles", "candles 2026-01-01 2026-01-31 --havdalah-minutes 45",
       "--havdalah-minutes: '45' must be one of 0 (nightfall), 42, 50, 72"},
      {"candles", "candles 2026-01-01 2026-01-31 --havdalah-minutes 10000",
       "--havdalah-minutes: '10000' must be one of 0 (nightfall), 42, 50, 72"},
      {"candles", "candles 2026-01-01 2026-01-31 --havdalah-minutes x",
       "--havdalah-minutes: 'x' must be one of 0 (nightfall), 42, 50, 72"},
      {"candles", "candles 2026-01-01 2026-01-31 --havdalah-minutes 42 --havdalah-minutes 50",
       "--havdalah-minutes is given twice"},
      {"candles", "candles 2026-01-01", "needs two dates, FROM and TO (YYYY-MM-DD)"},
      {"candles", "candles 2026-01-31 2026-01-01", "TO (2026-01-01) is before FROM (2026-01-31)"},
      {"ics", "ics --month 1 --year 2026 --months 1 --out - --alarm 30",
       "--alarm goes with --candles"},
      {"ics", "ics --month 1 --year 2026 --months 1 --out - --havdalah-minutes 72",
       "--havdalah-minutes goes with --candles"},
      {"ics", "ics --month 1 --year 2026 --months 1 --out - --candles --alarm 1441",
       "--alarm: '1441' is outside 0..1440"},
      {"ics", "ics --month 1 --year 2026 --months 1 --out - --candles --lat 1 --lon 2 --utc 3",
       "--lat, --lon and --utc need --zone here: the times are on the place's clock"},
      {"html", "html --month 1 --year 2026 --months 1 --out c.html --candle-minutes 20",
       "--candle-minutes and --havdalah-minutes need --clock: candle lighting and Havdalah are "
       "given in clock time"},
  };
  // Each row's fault text is handed to expectRefused with the command's name.
  for (const Row& row : rows) expectRefused(row.command, row.arguments, row.fault);
}

// Without a zone for a place of the list the times cannot be had: a failure, said in one line.
class CliTimesFiles : public testing::CliCopyTest {};

TEST_F(CliTimesFiles, WithoutThePlacesZoneTheyFail) {
  // Unlike places, which only leaves the zone field empty, these three commands fail with exit
  // code 1 once zone.dat is gone.
  std::filesystem::remove(programDir / "zone.dat");
  const std::string zones = (programDir / "zone.dat").string();
  for (const char* arguments : {"zmanim 2026-01-01", "candles 2026-01-01 2026-01-31",
                                "ics --month 1 --year 2026 --months 1 --out - --candles"}) {
    SCOPED_TRACE(arguments);
    const CliRun run = runInOutputDir(arguments, "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // The command's name is the arguments up to the first space.
    const std::string command(arguments, std::string_view(arguments).find(' '));
    EXPECT_EQ(run.err, "tevorin-cli " + command + ": Cannot open file " + zones +
                           ": the times need the place's time zone\n");
  }
}

// The calendar file's times: UTC, a minute long, the place as LOCATION, stable UIDs, and the
// alarms that calendar programs show.
class CliIcsCandles : public ::testing::Test {
 protected:
  // The outputs passed to icalendar.add during a test are checked once the test body has ended.
  void TearDown() override { icalendar.check(); }
  testing::IcalendarReading icalendar;
};

TEST_F(CliIcsCandles, AddTimedEventsWithAlarms) {
  const CliRun run =
      runCli("ics --month 10 --year 2024 --months 1 --place 7615 --out - --candles --alarm 30",
             TEVORIN_BIN_DIR, "SOURCE_DATE_EPOCH=1700000000 ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  icalendar.add(run.out);
  const testing::IcsCalendar calendar = testing::readIcs(run.out);
  std::vector<std::string> timed;
  for (const testing::IcsEvent& event : calendar.events) {
    // Only events that carry a DTSTART key are collected, in the order the file gives them.
    if (event.count("DTSTART") == 0) continue;
    timed.push_back(event.at("SUMMARY") + " " + event.at("DTSTART") + " " + event.at("DTEND") +
                    " " + event.at("LOCATION") + " " +
                    (event.count("VALARM/TRIGGER") ? event.at("VALARM/TRIGGER") : "-"));
  }
  ASSERT_GE(timed.size(), 6U);
  // 22:17Z is 18:17 in New York on daylight saving time (UTC-4), the same minute candles prints.
  // DTEND is one minute later, and the comma in LOCATION is escaped as \, as the iCalendar format
  // requires.
  EXPECT_EQ(timed[0],
            "Candle lighting 20241002T221700Z 20241002T221800Z New York\\, United States -PT30M");
  // The second night of Rosh Hashanah: its alarm would ring on the first day.
  EXPECT_EQ(timed[1],
            "Candle lighting 20241003T231400Z 20241003T231500Z New York\\, United States -");
  EXPECT_EQ(timed[3], "Havdalah 20241005T231100Z 20241005T231200Z New York\\, United States -");
  EXPECT_EQ(
      timed[4],
      "Tzom Gedalia begins 20241006T093700Z 20241006T093800Z New York\\, United States -PT30M");
  EXPECT_EQ(timed[5],
            "Tzom Gedalia ends 20241006T230200Z 20241006T230300Z New York\\, United States -");

  // The UID is built from the date, the kind of event and the custom, not from the time, so it
  // survives a change of minutes.
  const std::string uid = "UID:20241004-candle-lighting-diaspora-sephardi-";
  EXPECT_NE(run.out.find(uid), std::string::npos);
  EXPECT_NE(run.out.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT30M\r\n"
                         "DESCRIPTION:Tzom Gedalia begins in 30 minutes\r\nEND:VALARM\r\n"),
            std::string::npos);

  // The same UIDs with other minutes, so that a newer file moves the events; --clock changes
  // nothing, as --candles takes the precise sun already.
  const CliRun other = runCli(
      "ics --month 10 --year 2024 --months 1 --place 7615 --out - --candles --clock "
      "--candle-minutes 20 --havdalah-minutes 50",
      TEVORIN_BIN_DIR, "SOURCE_DATE_EPOCH=1700000000 ");
  ASSERT_EQ(other.exitCode, 0) << other.err;
  icalendar.add(other.out);
  const auto uids = [](const std::string& text) {
    std::vector<std::string> found;
    for (const testing::IcsEvent& event : testing::readIcs(text).events)
      found.push_back(event.at("UID"));
    return found;
  };
  // The same events keep the same UIDs, in the same order, although their minutes differ.
  EXPECT_EQ(uids(other.out), uids(run.out));
  EXPECT_EQ(other.out.find("BEGIN:VALARM"), std::string::npos);
  // Without --alarm there is no VALARM. 20 candle minutes give 22:15Z, two minutes before the
  // 22:17Z of the first run.
  EXPECT_NE(other.out.find("DTSTART:20241002T221500Z"), std::string::npos);
}

// Helsinki's white nights: Havdalah has no time, so no event; the candles keep theirs, and an
// alarm of 0 minutes rings at the time.
TEST_F(CliIcsCandles, WhiteNightsGiveNoEventWithoutATime) {
  const CliRun run =
      runCli("ics --month 6 --year 2026 --months 1 --place 4282 --out - --candles --alarm 0",
             TEVORIN_BIN_DIR, "SOURCE_DATE_EPOCH=1700000000 ");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::size_t candles = 0;
  for (const testing::IcsEvent& event : testing::readIcs(run.out).events) {
    const std::string& summary = event.at("SUMMARY");
    EXPECT_NE(summary, "Havdalah");
    if (summary != "Candle lighting") continue;
    ++candles;
    ASSERT_EQ(event.count("DTSTART"), 1U);
    EXPECT_EQ(event.at("DTSTART").back(), 'Z');
    EXPECT_EQ(event.at("VALARM/TRIGGER"), "-PT0M");
  }
  // A June with four Fridays gives four candle events, each with a UTC DTSTART and a zero-minute
  // trigger.
  EXPECT_EQ(candles, 4U);
  // A zero-minute alarm's description says "now" instead of giving a count of minutes.
  EXPECT_NE(run.out.find("DESCRIPTION:Candle lighting now\r\n"), std::string::npos);
}

// With --clock the sun's events are the precise sun's, at the minutes `days --clock` shows.
TEST_F(CliIcsCandles, SunEventsFollowTheClock) {
  const CliRun run =
      runCli("ics --month 7 --year 2026 --months 1 --place 7615 --out - --candles --sun --clock",
             TEVORIN_BIN_DIR, "SOURCE_DATE_EPOCH=1700000000 ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  icalendar.add(run.out);
  // New York on 1 July 2026, daylight saving: four hours behind UTC.
  const std::string sun =
      testing::lines(runCli("days 2026-07-01 2026-07-01 --place 7615 --clock").out).at(0);
  // The last tab-separated field of the days line holds the sunrise and sunset as "rise/set".
  const std::string times = sun.substr(sun.rfind('\t') + 1);
  const auto utc = [](const std::string& clock) {
    // Adding 4 hours modulo 24 converts the clock time to UTC. A result below 4 has crossed
    // midnight, so it moves to 2 July. For example, "20:31" gives hour 0 and "20260702T003100Z".
    const int hours = (std::stoi(clock.substr(0, clock.find(':'))) + 4) % 24;
    const std::string minutes = clock.substr(clock.find(':') + 1);
    return std::string(hours < 4 ? "20260702T" : "20260701T") + (hours < 10 ? "0" : "") +
           std::to_string(hours) + minutes + "00Z";
  };
  std::vector<std::string> found;
  for (const testing::IcsEvent& event : testing::readIcs(run.out).events) {
    const std::string& summary = event.at("SUMMARY");
    // The UID prefix keeps only the events of 1 July, the day the days command was asked about.
    if ((summary == "Sunrise" || summary == "Sunset") && event.at("UID").starts_with("20260701-"))
      found.push_back(event.at("DTSTART"));
  }
  const std::vector<std::string> expected = {utc(times.substr(0, times.find('/'))),
                                             utc(times.substr(times.find('/') + 1))};
  EXPECT_EQ(found, expected);
}

TEST(CliHtmlCandles, ClockTimeCellsCarryTheTimes) {
  const testing::ScratchFolder scratch;
  const std::string html = (scratch.path() / "c.html").string();
  const CliRun run =
      runCli("html --month 10 --year 2024 --months 1 --place 7615 --clock --out '" + html + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string document = testing::readFile(html);
  // These are the clock-time minutes that candles printed for the same days in New York.
  EXPECT_NE(document.find("<BR>Candles 18:13</font></TD>"), std::string::npos);
  EXPECT_NE(document.find("<BR>Havdalah 19:11</font></TD></TR>"), std::string::npos);
  EXPECT_NE(document.find("<BR>Tzom Gedalia begins 5:37<BR>Tzom Gedalia ends 19:02</font></TD>"),
            std::string::npos);

  // With the minutes given on the command line, and on the day after midnight.
  const CliRun minutes = runCli(
      "html --month 10 --year 2024 --months 1 --place 7615 --clock "
      "--candle-minutes 20 --out '" +
      html + "'");
  ASSERT_EQ(minutes.exitCode, 0) << minutes.err;
  // 20 candle minutes give 18:11, two minutes before the default's 18:13.
  EXPECT_NE(testing::readFile(html).find("<BR>Candles 18:11</font></TD>"), std::string::npos);
  const CliRun reykjavik =
      runCli("html --month 8 --year 2027 --months 1 --place 9050 --clock --out '" + html + "'");
  ASSERT_EQ(reykjavik.exitCode, 0) << reykjavik.err;
  // In the cell of the 8th, after its sun times.
  EXPECT_NE(testing::readFile(html).find("<BR>4:56/22:09<BR>Havdalah 0:24</font>"),
            std::string::npos);

  const CliRun standard =
      runCli("html --month 10 --year 2024 --months 1 --place 7615 --out '" + html + "'");
  ASSERT_EQ(standard.exitCode, 0);
  // Without --clock no cell holds candle lighting at all.
  EXPECT_EQ(testing::readFile(html).find("Candles"), std::string::npos);
}

}  // namespace
}  // namespace tevorin
