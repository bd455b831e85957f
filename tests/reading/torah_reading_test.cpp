// The readings of Saturdays and festival days: a table of known readings under their titles, one
// for each rule that changes a reading, and the soundness of the portions' tables.
#include "reading/torah_reading.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "calendar/portions.h"
#include "day/reading_title.h"
#include "reading/passage.h"
#include "reading/reading_lines.h"
#include "reading/weekly_readings.h"

namespace tevorin {
namespace {

// Builds the exact text that each known-reading row is compared against. The text is the day's
// title on one line, then one "label<TAB>passage" line per reading line, with every line ending in
// a newline. A date with no reading gives the empty string instead. That is why the weekday test
// can compare against "", and why even a day with a title prints nothing when it has no reading.
std::string readingText(const GregorianDate& date, bool israel) {
  // Every rule except inIsrael keeps its default, so names come out in the English form that the
  // table's titles and passages use.
  Rules rules;
  // This flag is the only thing that separates the Israel rows from the diaspora rows of the same
  // date. For example, 2026-05-23 gives Shavuot abroad but Nasso in Israel, and 2022-04-30 gives
  // Achrei Mot abroad but Kedoshim in Israel.
  rules.inIsrael = israel;
  // The result is dereferenced without a check, so every date passed in here must convert to a
  // calendar day under these rules.
  const CalendarDay day = *dayOfGregorianDate(date, rules);
  // The reading is chosen from the CalendarDay alone, so the Israel flag reaches torahReading only
  // through the day built with these rules.
  const auto reading = torahReading(day);
  // An empty reading returns before the title is added. The title line is therefore never printed
  // on its own.
  if (!reading) return "";
  // The title comes from the day rather than the reading. Joined names such as "Behar Bechukotai"
  // and added Saturdays such as ", Shabbat Shekalim" come from readingTitle. The lines below
  // depend only on the reading.
  std::string text = readingTitle(day) + '\n';
  // Passing false keeps the passages in the English form; NamesInHebrewLetters passes true and
  // gets the Hebrew form. The order of the lines is the order readingLines returns. In the table
  // that is the numbered aliyot, then maftir, then haftarah, then haftarah-sephardi when one is
  // given.
  for (const ReadingLine& line : readingLines(*reading, false))
    text += line.label + '\t' + line.passage + '\n';
  return text;
}

// One row of the known-reading table: a date, the place it is read for, and the full expected
// output of readingText for that pair.
struct KnownReading {
  // A Gregorian date written as {year, month, day}. The same date may appear twice, once for each
  // value of israel.
  GregorianDate date;
  // True gives rules.inIsrael; false gives the diaspora reading.
  bool israel;
  // The expected text, title line first. Weekday festivals such as Rosh Hashanah II or Pesach VIII
  // have five or six numbered lines, while Saturdays have seven. A haftarah-sephardi line appears
  // only in rows that list one.
  const char* text;
};

// clang-format off
const KnownReading kKnownReadings[] = {
    // A plain portion.
    {{2025, 11, 8}, false,
     "Vayera\n"
     "1\tGenesis 18:1-14\n"
     "2\tGenesis 18:15-33\n"
     "3\tGenesis 19:1-20\n"
     "4\tGenesis 19:21-21:4\n"
     "5\tGenesis 21:5-21\n"
     "6\tGenesis 21:22-34\n"
     "7\tGenesis 22:1-24\n"
     "maftir\tGenesis 22:20-24\n"
     "haftarah\tII Kings 4:1-37\n"
     "haftarah-sephardi\tII Kings 4:1-23\n"},
    // Joined portions, with the second's haftarah.
    {{2025, 5, 24}, false,
     "Behar Bechukotai\n"
     "1\tLeviticus 25:1-18\n"
     "2\tLeviticus 25:19-28\n"
     "3\tLeviticus 25:29-38\n"
     "4\tLeviticus 25:39-26:9\n"
     "5\tLeviticus 26:10-46\n"
     "6\tLeviticus 27:1-15\n"
     "7\tLeviticus 27:16-34\n"
     "maftir\tLeviticus 27:32-34\n"
     "haftarah\tJeremiah 16:19-17:14\n"},
    // Shekalim.
    {{2026, 2, 14}, false,
     "Mishpatim, Shabbat Shekalim\n"
     "1\tExodus 21:1-19\n"
     "2\tExodus 21:20-22:3\n"
     "3\tExodus 22:4-26\n"
     "4\tExodus 22:27-23:5\n"
     "5\tExodus 23:6-19\n"
     "6\tExodus 23:20-25\n"
     "7\tExodus 23:26-24:18\n"
     "maftir\tExodus 30:11-16\n"
     "haftarah\tII Kings 12:1-17\n"
     "haftarah-sephardi\tII Kings 11:17-12:17\n"},
    // Shekalim on Rosh Chodesh: the portion in six, Rosh Chodesh seventh.
    {{2025, 3, 1}, false,
     "Terumah, Shabbat Shekalim, Rosh Chodesh Adar\n"
     "1\tExodus 25:1-16\n"
     "2\tExodus 25:17-30\n"
     "3\tExodus 25:31-26:14\n"
     "4\tExodus 26:15-30\n"
     "5\tExodus 26:31-37\n"
     "6\tExodus 27:1-19\n"
     "7\tNumbers 28:9-15\n"
     "maftir\tExodus 30:11-16\n"
     "haftarah\tII Kings 12:1-17\n"
     "haftarah-sephardi\tII Kings 11:17-12:17\n"},
    // Zachor.
    {{2026, 2, 28}, false,
     "Tetzaveh, Shabbat Zachor\n"
     "1\tExodus 27:20-28:12\n"
     "2\tExodus 28:13-30\n"
     "3\tExodus 28:31-43\n"
     "4\tExodus 29:1-18\n"
     "5\tExodus 29:19-37\n"
     "6\tExodus 29:38-46\n"
     "7\tExodus 30:1-10\n"
     "maftir\tDeuteronomy 25:17-19\n"
     "haftarah\tI Samuel 15:2-34\n"
     "haftarah-sephardi\tI Samuel 15:1-34\n"},
    // Parah.
    {{2026, 3, 7}, false,
     "Ki Tisa, Shabbat Parah\n"
     "1\tExodus 30:11-31:17\n"
     "2\tExodus 31:18-33:11\n"
     "3\tExodus 33:12-16\n"
     "4\tExodus 33:17-23\n"
     "5\tExodus 34:1-9\n"
     "6\tExodus 34:10-26\n"
     "7\tExodus 34:27-35\n"
     "maftir\tNumbers 19:1-22\n"
     "haftarah\tEzekiel 36:16-38\n"
     "haftarah-sephardi\tEzekiel 36:16-36\n"},
    // HaChodesh.
    {{2026, 3, 14}, false,
     "Vayakhel Pekudei, Shabbat HaChodesh\n"
     "1\tExodus 35:1-29\n"
     "2\tExodus 35:30-37:16\n"
     "3\tExodus 37:17-29\n"
     "4\tExodus 38:1-39:1\n"
     "5\tExodus 39:2-21\n"
     "6\tExodus 39:22-43\n"
     "7\tExodus 40:1-38\n"
     "maftir\tExodus 12:1-20\n"
     "haftarah\tEzekiel 45:16-46:18\n"
     "haftarah-sephardi\tEzekiel 45:18-46:15\n"},
    // HaGadol.
    {{2026, 3, 28}, false,
     "Tzav, Shabbat HaGadol\n"
     "1\tLeviticus 6:1-11\n"
     "2\tLeviticus 6:12-7:10\n"
     "3\tLeviticus 7:11-38\n"
     "4\tLeviticus 8:1-13\n"
     "5\tLeviticus 8:14-21\n"
     "6\tLeviticus 8:22-29\n"
     "7\tLeviticus 8:30-36\n"
     "maftir\tLeviticus 8:33-36\n"
     "haftarah\tMalachi 3:4-24\n"},
    // Rosh Chodesh on a Saturday.
    {{2024, 11, 2}, false,
     "Noach, Rosh Chodesh Heshvan\n"
     "1\tGenesis 6:9-22\n"
     "2\tGenesis 7:1-16\n"
     "3\tGenesis 7:17-8:14\n"
     "4\tGenesis 8:15-9:7\n"
     "5\tGenesis 9:8-17\n"
     "6\tGenesis 9:18-10:32\n"
     "7\tGenesis 11:1-32\n"
     "maftir\tNumbers 28:9-15\n"
     "haftarah\tIsaiah 66:1-24\n"},
    // Rosh Chodesh on the Sunday: Machar Chodesh.
    {{2024, 11, 30}, false,
     "Toldot\n"
     "1\tGenesis 25:19-26:5\n"
     "2\tGenesis 26:6-12\n"
     "3\tGenesis 26:13-22\n"
     "4\tGenesis 26:23-29\n"
     "5\tGenesis 26:30-27:27\n"
     "6\tGenesis 27:28-28:4\n"
     "7\tGenesis 28:5-9\n"
     "maftir\tGenesis 28:7-9\n"
     "haftarah\tI Samuel 20:18-42\n"},
    // Chanukah without Rosh Chodesh.
    {{2024, 12, 28}, false,
     "Miketz, Chanukah\n"
     "1\tGenesis 41:1-14\n"
     "2\tGenesis 41:15-38\n"
     "3\tGenesis 41:39-52\n"
     "4\tGenesis 41:53-42:18\n"
     "5\tGenesis 42:19-43:15\n"
     "6\tGenesis 43:16-29\n"
     "7\tGenesis 43:30-44:17\n"
     "maftir\tNumbers 7:24-29\n"
     "haftarah\tZechariah 2:14-4:7\n"},
    // Chanukah with Rosh Chodesh.
    {{2025, 12, 20}, false,
     "Miketz, Chanukah, Rosh Chodesh Tevet\n"
     "1\tGenesis 41:1-14\n"
     "2\tGenesis 41:15-38\n"
     "3\tGenesis 41:39-52\n"
     "4\tGenesis 41:53-42:18\n"
     "5\tGenesis 42:19-43:15\n"
     "6\tGenesis 43:16-44:17\n"
     "7\tNumbers 28:9-15\n"
     "maftir\tNumbers 7:42-47\n"
     "haftarah\tZechariah 2:14-4:7\n"},
    // The first of two Saturdays of Chanukah.
    {{2026, 12, 5}, false,
     "Vayeshev, Chanukah\n"
     "1\tGenesis 37:1-11\n"
     "2\tGenesis 37:12-22\n"
     "3\tGenesis 37:23-36\n"
     "4\tGenesis 38:1-30\n"
     "5\tGenesis 39:1-6\n"
     "6\tGenesis 39:7-23\n"
     "7\tGenesis 40:1-23\n"
     "maftir\tNumbers 7:1-17\n"
     "haftarah\tZechariah 2:14-4:7\n"},
    // The second Saturday of Chanukah.
    {{2026, 12, 12}, false,
     "Miketz, Chanukah\n"
     "1\tGenesis 41:1-14\n"
     "2\tGenesis 41:15-38\n"
     "3\tGenesis 41:39-52\n"
     "4\tGenesis 41:53-42:18\n"
     "5\tGenesis 42:19-43:15\n"
     "6\tGenesis 43:16-29\n"
     "7\tGenesis 43:30-44:17\n"
     "maftir\tNumbers 7:54-8:4\n"
     "haftarah\tI Kings 7:40-50\n"},
    // Shuva with Ha'azinu.
    {{2024, 10, 5}, false,
     "Ha'Azinu, Shabbat Shuva\n"
     "1\tDeuteronomy 32:1-6\n"
     "2\tDeuteronomy 32:7-12\n"
     "3\tDeuteronomy 32:13-18\n"
     "4\tDeuteronomy 32:19-28\n"
     "5\tDeuteronomy 32:29-39\n"
     "6\tDeuteronomy 32:40-43\n"
     "7\tDeuteronomy 32:44-52\n"
     "maftir\tDeuteronomy 32:48-52\n"
     "haftarah\tHosea 14:2-10; Joel 2:15-27\n"
     "haftarah-sephardi\tHosea 14:2-10; Micah 7:18-20\n"},
    // Shuva with Vayeilech.
    {{2025, 9, 27}, false,
     "Vayeilech, Shabbat Shuva\n"
     "1\tDeuteronomy 31:1-3\n"
     "2\tDeuteronomy 31:4-6\n"
     "3\tDeuteronomy 31:7-9\n"
     "4\tDeuteronomy 31:10-13\n"
     "5\tDeuteronomy 31:14-19\n"
     "6\tDeuteronomy 31:20-24\n"
     "7\tDeuteronomy 31:25-30\n"
     "maftir\tDeuteronomy 31:28-30\n"
     "haftarah\tHosea 14:2-10; Micah 7:18-20\n"},
    // Pinchas after 17 Tammuz.
    {{2025, 7, 19}, false,
     "Pinchas\n"
     "1\tNumbers 25:10-26:4\n"
     "2\tNumbers 26:5-51\n"
     "3\tNumbers 26:52-27:5\n"
     "4\tNumbers 27:6-23\n"
     "5\tNumbers 28:1-15\n"
     "6\tNumbers 28:16-29:11\n"
     "7\tNumbers 29:12-30:1\n"
     "maftir\tNumbers 29:35-30:1\n"
     "haftarah\tJeremiah 1:1-2:3\n"},
    // Rosh Chodesh Av: the three weeks' haftarah.
    {{2025, 7, 26}, false,
     "Matot Masei, Rosh Chodesh Av\n"
     "1\tNumbers 30:2-31:12\n"
     "2\tNumbers 31:13-54\n"
     "3\tNumbers 32:1-19\n"
     "4\tNumbers 32:20-33:49\n"
     "5\tNumbers 33:50-34:15\n"
     "6\tNumbers 34:16-35:8\n"
     "7\tNumbers 35:9-36:13\n"
     "maftir\tNumbers 28:9-15\n"
     "haftarah\tJeremiah 2:4-28, 3:4\n"
     "haftarah-sephardi\tJeremiah 2:4-28, 4:1-2; Isaiah 66:1, 66:23\n"},
    // Chazon.
    {{2025, 8, 2}, false,
     "Devarim, Shabbat Chazon\n"
     "1\tDeuteronomy 1:1-10\n"
     "2\tDeuteronomy 1:11-21\n"
     "3\tDeuteronomy 1:22-38\n"
     "4\tDeuteronomy 1:39-2:1\n"
     "5\tDeuteronomy 2:2-30\n"
     "6\tDeuteronomy 2:31-3:14\n"
     "7\tDeuteronomy 3:15-22\n"
     "maftir\tDeuteronomy 3:20-22\n"
     "haftarah\tIsaiah 1:1-27\n"},
    // Rosh Chodesh Elul on Re'eh.
    {{2022, 8, 27}, false,
     "Re'eh, Rosh Chodesh Elul\n"
     "1\tDeuteronomy 11:26-12:10\n"
     "2\tDeuteronomy 12:11-28\n"
     "3\tDeuteronomy 12:29-13:19\n"
     "4\tDeuteronomy 14:1-21\n"
     "5\tDeuteronomy 14:22-29\n"
     "6\tDeuteronomy 15:1-18\n"
     "7\tDeuteronomy 15:19-16:17\n"
     "maftir\tNumbers 28:9-15\n"
     "haftarah\tIsaiah 66:1-24\n"},
    // Ki Teitzei on 14 Elul takes Re'eh's haftarah too.
    {{2022, 9, 10}, false,
     "Ki Teitzei\n"
     "1\tDeuteronomy 21:10-21\n"
     "2\tDeuteronomy 21:22-22:7\n"
     "3\tDeuteronomy 22:8-23:7\n"
     "4\tDeuteronomy 23:8-24\n"
     "5\tDeuteronomy 23:25-24:4\n"
     "6\tDeuteronomy 24:5-13\n"
     "7\tDeuteronomy 24:14-25:19\n"
     "maftir\tDeuteronomy 25:17-19\n"
     "haftarah\tIsaiah 54:1-10, 54:11-55:5\n"},
    // Rosh Hashanah I.
    {{2025, 9, 23}, false,
     "Rosh Hashanah\n"
     "1\tGenesis 21:1-4\n"
     "2\tGenesis 21:5-12\n"
     "3\tGenesis 21:13-21\n"
     "4\tGenesis 21:22-27\n"
     "5\tGenesis 21:28-34\n"
     "maftir\tNumbers 29:1-6\n"
     "haftarah\tI Samuel 1:1-2:10\n"},
    // Rosh Hashanah I on a Saturday.
    {{2027, 10, 2}, false,
     "Rosh Hashanah\n"
     "1\tGenesis 21:1-4\n"
     "2\tGenesis 21:5-8\n"
     "3\tGenesis 21:9-12\n"
     "4\tGenesis 21:13-17\n"
     "5\tGenesis 21:18-21\n"
     "6\tGenesis 21:22-27\n"
     "7\tGenesis 21:28-34\n"
     "maftir\tNumbers 29:1-6\n"
     "haftarah\tI Samuel 1:1-2:10\n"},
    // Rosh Hashanah II.
    {{2025, 9, 24}, false,
     "Rosh Hashanah\n"
     "1\tGenesis 22:1-3\n"
     "2\tGenesis 22:4-8\n"
     "3\tGenesis 22:9-14\n"
     "4\tGenesis 22:15-19\n"
     "5\tGenesis 22:20-24\n"
     "maftir\tNumbers 29:1-6\n"
     "haftarah\tJeremiah 31:1-19\n"},
    // Yom Kippur.
    {{2025, 10, 2}, false,
     "Yom Kippur\n"
     "1\tLeviticus 16:1-6\n"
     "2\tLeviticus 16:7-11\n"
     "3\tLeviticus 16:12-17\n"
     "4\tLeviticus 16:18-24\n"
     "5\tLeviticus 16:25-30\n"
     "6\tLeviticus 16:31-34\n"
     "maftir\tNumbers 29:7-11\n"
     "haftarah\tIsaiah 57:14-58:14\n"},
    // Sukkot I.
    {{2025, 10, 7}, false,
     "Sukkot\n"
     "1\tLeviticus 22:26-23:3\n"
     "2\tLeviticus 23:4-14\n"
     "3\tLeviticus 23:15-22\n"
     "4\tLeviticus 23:23-32\n"
     "5\tLeviticus 23:33-44\n"
     "maftir\tNumbers 29:12-16\n"
     "haftarah\tZechariah 14:1-21\n"},
    // Sukkot II.
    {{2025, 10, 8}, false,
     "Sukkot\n"
     "1\tLeviticus 22:26-23:3\n"
     "2\tLeviticus 23:4-14\n"
     "3\tLeviticus 23:15-22\n"
     "4\tLeviticus 23:23-32\n"
     "5\tLeviticus 23:33-44\n"
     "maftir\tNumbers 29:12-16\n"
     "haftarah\tI Kings 8:2-21\n"},
    // Sukkot's intermediate Saturday in the diaspora.
    {{2025, 10, 11}, false,
     "Chol Hamoed Sukkot\n"
     "1\tExodus 33:12-16\n"
     "2\tExodus 33:17-19\n"
     "3\tExodus 33:20-23\n"
     "4\tExodus 34:1-3\n"
     "5\tExodus 34:4-10\n"
     "6\tExodus 34:11-17\n"
     "7\tExodus 34:18-26\n"
     "maftir\tNumbers 29:23-28\n"
     "haftarah\tEzekiel 38:18-39:16\n"},
    // And in Israel.
    {{2025, 10, 11}, true,
     "Chol Hamoed Sukkot\n"
     "1\tExodus 33:12-16\n"
     "2\tExodus 33:17-19\n"
     "3\tExodus 33:20-23\n"
     "4\tExodus 34:1-3\n"
     "5\tExodus 34:4-10\n"
     "6\tExodus 34:11-17\n"
     "7\tExodus 34:18-26\n"
     "maftir\tNumbers 29:26-28\n"
     "haftarah\tEzekiel 38:18-39:16\n"},
    // Shmini Atzeret.
    {{2025, 10, 14}, false,
     "Shmini Atzeret\n"
     "1\tDeuteronomy 14:22-29\n"
     "2\tDeuteronomy 15:1-18\n"
     "3\tDeuteronomy 15:19-16:3\n"
     "4\tDeuteronomy 16:4-8\n"
     "5\tDeuteronomy 16:9-17\n"
     "maftir\tNumbers 29:35-30:1\n"
     "haftarah\tI Kings 8:54-66\n"},
    // Simchat Torah.
    {{2025, 10, 15}, false,
     "Simchat Torah\n"
     "1\tDeuteronomy 33:1-7\n"
     "2\tDeuteronomy 33:8-12\n"
     "3\tDeuteronomy 33:13-17\n"
     "4\tDeuteronomy 33:18-21\n"
     "5\tDeuteronomy 33:22-26\n"
     "6\tDeuteronomy 33:27-34:12\n"
     "7\tGenesis 1:1-2:3\n"
     "maftir\tNumbers 29:35-30:1\n"
     "haftarah\tJoshua 1:1-18\n"
     "haftarah-sephardi\tJoshua 1:1-9\n"},
    // Israel's Shmini Atzeret.
    {{2025, 10, 14}, true,
     "Shmini Atzeret\n"
     "1\tDeuteronomy 33:1-7\n"
     "2\tDeuteronomy 33:8-12\n"
     "3\tDeuteronomy 33:13-17\n"
     "4\tDeuteronomy 33:18-21\n"
     "5\tDeuteronomy 33:22-26\n"
     "6\tDeuteronomy 33:27-34:12\n"
     "7\tGenesis 1:1-2:3\n"
     "maftir\tNumbers 29:35-30:1\n"
     "haftarah\tJoshua 1:1-18\n"
     "haftarah-sephardi\tJoshua 1:1-9\n"},
    // Pesach I.
    {{2026, 4, 2}, false,
     "Pesach\n"
     "1\tExodus 12:21-24\n"
     "2\tExodus 12:25-28\n"
     "3\tExodus 12:29-36\n"
     "4\tExodus 12:37-42\n"
     "5\tExodus 12:43-51\n"
     "maftir\tNumbers 28:16-25\n"
     "haftarah\tJoshua 3:5-7, 5:2-6:1, 6:27\n"
     "haftarah-sephardi\tJoshua 5:2-6:1, 6:27\n"},
    // Pesach II.
    {{2026, 4, 3}, false,
     "Pesach\n"
     "1\tLeviticus 22:26-23:3\n"
     "2\tLeviticus 23:4-14\n"
     "3\tLeviticus 23:15-22\n"
     "4\tLeviticus 23:23-32\n"
     "5\tLeviticus 23:33-44\n"
     "maftir\tNumbers 28:16-25\n"
     "haftarah\tII Kings 23:1-9, 23:21-25\n"},
    // Pesach's intermediate Saturday.
    {{2026, 4, 4}, false,
     "Chol Hamoed Pesach\n"
     "1\tExodus 33:12-16\n"
     "2\tExodus 33:17-19\n"
     "3\tExodus 33:20-23\n"
     "4\tExodus 34:1-3\n"
     "5\tExodus 34:4-10\n"
     "6\tExodus 34:11-17\n"
     "7\tExodus 34:18-26\n"
     "maftir\tNumbers 28:19-25\n"
     "haftarah\tEzekiel 37:1-14\n"},
    // Pesach VII.
    {{2026, 4, 8}, false,
     "Pesach\n"
     "1\tExodus 13:17-22\n"
     "2\tExodus 14:1-8\n"
     "3\tExodus 14:9-14\n"
     "4\tExodus 14:15-25\n"
     "5\tExodus 14:26-15:26\n"
     "maftir\tNumbers 28:19-25\n"
     "haftarah\tII Samuel 22:1-51\n"},
    // Pesach VIII.
    {{2026, 4, 9}, false,
     "Pesach\n"
     "1\tDeuteronomy 15:19-23\n"
     "2\tDeuteronomy 16:1-3\n"
     "3\tDeuteronomy 16:4-8\n"
     "4\tDeuteronomy 16:9-12\n"
     "5\tDeuteronomy 16:13-17\n"
     "maftir\tNumbers 28:19-25\n"
     "haftarah\tIsaiah 10:32-12:6\n"},
    // Shavuot I.
    {{2026, 5, 22}, false,
     "Shavuot\n"
     "1\tExodus 19:1-6\n"
     "2\tExodus 19:7-13\n"
     "3\tExodus 19:14-19\n"
     "4\tExodus 19:20-20:14\n"
     "5\tExodus 20:15-23\n"
     "maftir\tNumbers 28:26-31\n"
     "haftarah\tEzekiel 1:1-28, 3:12\n"},
    // Shavuot II on a Saturday.
    {{2026, 5, 23}, false,
     "Shavuot\n"
     "1\tDeuteronomy 14:22-29\n"
     "2\tDeuteronomy 15:1-18\n"
     "3\tDeuteronomy 15:19-23\n"
     "4\tDeuteronomy 16:1-3\n"
     "5\tDeuteronomy 16:4-8\n"
     "6\tDeuteronomy 16:9-12\n"
     "7\tDeuteronomy 16:13-17\n"
     "maftir\tNumbers 28:26-31\n"
     "haftarah\tHabakkuk 2:20-3:19\n"
     "haftarah-sephardi\tHabakkuk 3:1-19\n"},
    // Israel reads Nasso while the diaspora keeps Shavuot.
    {{2026, 5, 23}, true,
     "Nasso\n"
     "1\tNumbers 4:21-37\n"
     "2\tNumbers 4:38-49\n"
     "3\tNumbers 5:1-10\n"
     "4\tNumbers 5:11-6:27\n"
     "5\tNumbers 7:1-41\n"
     "6\tNumbers 7:42-71\n"
     "7\tNumbers 7:72-89\n"
     "maftir\tNumbers 7:87-89\n"
     "haftarah\tJudges 13:2-25\n"},
    // The diaspora reads Achrei Mot.
    {{2022, 4, 30}, false,
     "Achrei Mot\n"
     "1\tLeviticus 16:1-17\n"
     "2\tLeviticus 16:18-24\n"
     "3\tLeviticus 16:25-34\n"
     "4\tLeviticus 17:1-7\n"
     "5\tLeviticus 17:8-18:5\n"
     "6\tLeviticus 18:6-21\n"
     "7\tLeviticus 18:22-30\n"
     "maftir\tLeviticus 18:28-30\n"
     "haftarah\tI Samuel 20:18-42\n"},
    // While Israel is a portion ahead.
    {{2022, 4, 30}, true,
     "Kedoshim\n"
     "1\tLeviticus 19:1-14\n"
     "2\tLeviticus 19:15-22\n"
     "3\tLeviticus 19:23-32\n"
     "4\tLeviticus 19:33-37\n"
     "5\tLeviticus 20:1-7\n"
     "6\tLeviticus 20:8-22\n"
     "7\tLeviticus 20:23-27\n"
     "maftir\tLeviticus 20:25-27\n"
     "haftarah\tI Samuel 20:18-42\n"},    // Pesach VII on a Saturday: seven aliyot.
    {{2025, 4, 19}, false,
     "Pesach\n"
     "1\tExodus 13:17-19\n"
     "2\tExodus 13:20-22\n"
     "3\tExodus 14:1-4\n"
     "4\tExodus 14:5-8\n"
     "5\tExodus 14:9-14\n"
     "6\tExodus 14:15-25\n"
     "7\tExodus 14:26-15:26\n"
     "maftir\tNumbers 28:19-25\n"
     "haftarah\tII Samuel 22:1-51\n"},
    // Achrei Mot alone.
    {{2024, 5, 4}, false,
     "Achrei Mot\n"
     "1\tLeviticus 16:1-17\n"
     "2\tLeviticus 16:18-24\n"
     "3\tLeviticus 16:25-34\n"
     "4\tLeviticus 17:1-7\n"
     "5\tLeviticus 17:8-18:5\n"
     "6\tLeviticus 18:6-21\n"
     "7\tLeviticus 18:22-30\n"
     "maftir\tLeviticus 18:28-30\n"
     "haftarah\tAmos 9:7-15\n"
     "haftarah-sephardi\tEzekiel 22:1-16\n"},
    // Kedoshim alone.
    {{2024, 5, 11}, false,
     "Kedoshim\n"
     "1\tLeviticus 19:1-14\n"
     "2\tLeviticus 19:15-22\n"
     "3\tLeviticus 19:23-32\n"
     "4\tLeviticus 19:33-37\n"
     "5\tLeviticus 20:1-7\n"
     "6\tLeviticus 20:8-22\n"
     "7\tLeviticus 20:23-27\n"
     "maftir\tLeviticus 20:25-27\n"
     "haftarah\tEzekiel 22:1-19\n"
     "haftarah-sephardi\tEzekiel 20:2-20\n"},
    // Achrei Mot and Kedoshim joined.
    {{2025, 5, 10}, false,
     "Achrei Mot Kedoshim\n"
     "1\tLeviticus 16:1-24\n"
     "2\tLeviticus 16:25-17:7\n"
     "3\tLeviticus 17:8-18:21\n"
     "4\tLeviticus 18:22-19:14\n"
     "5\tLeviticus 19:15-32\n"
     "6\tLeviticus 19:33-20:7\n"
     "7\tLeviticus 20:8-27\n"
     "maftir\tLeviticus 20:25-27\n"
     "haftarah\tAmos 9:7-15\n"
     "haftarah-sephardi\tEzekiel 20:2-20\n"},
    // Chukat and Balak joined.
    {{2026, 6, 27}, false,
     "Chukat Balak\n"
     "1\tNumbers 19:1-20:6\n"
     "2\tNumbers 20:7-21\n"
     "3\tNumbers 20:22-21:20\n"
     "4\tNumbers 21:21-22:12\n"
     "5\tNumbers 22:13-38\n"
     "6\tNumbers 22:39-23:26\n"
     "7\tNumbers 23:27-25:9\n"
     "maftir\tNumbers 25:7-9\n"
     "haftarah\tMicah 5:6-6:8\n"},
    // Nitzavim alone.
    {{2025, 9, 20}, false,
     "Nitzavim\n"
     "1\tDeuteronomy 29:9-11\n"
     "2\tDeuteronomy 29:12-14\n"
     "3\tDeuteronomy 29:15-28\n"
     "4\tDeuteronomy 30:1-6\n"
     "5\tDeuteronomy 30:7-10\n"
     "6\tDeuteronomy 30:11-14\n"
     "7\tDeuteronomy 30:15-20\n"
     "maftir\tDeuteronomy 30:15-20\n"
     "haftarah\tIsaiah 61:10-63:9\n"},
    // Tazria alone.
    {{2024, 4, 13}, false,
     "Tazria\n"
     "1\tLeviticus 12:1-13:5\n"
     "2\tLeviticus 13:6-17\n"
     "3\tLeviticus 13:18-23\n"
     "4\tLeviticus 13:24-28\n"
     "5\tLeviticus 13:29-39\n"
     "6\tLeviticus 13:40-54\n"
     "7\tLeviticus 13:55-59\n"
     "maftir\tLeviticus 13:57-59\n"
     "haftarah\tII Kings 4:42-5:19\n"},
    // Miketz after Chanukah.
    {{2023, 12, 16}, false,
     "Miketz\n"
     "1\tGenesis 41:1-14\n"
     "2\tGenesis 41:15-38\n"
     "3\tGenesis 41:39-52\n"
     "4\tGenesis 41:53-42:18\n"
     "5\tGenesis 42:19-43:15\n"
     "6\tGenesis 43:16-29\n"
     "7\tGenesis 43:30-44:17\n"
     "maftir\tGenesis 44:14-17\n"
     "haftarah\tI Kings 3:15-4:1\n"},
    // Kedoshim takes Achrei Mot's haftarah when Machar Chodesh took its Saturday.
    {{2022, 5, 7},
     false,
     "Kedoshim\n"
     "1\tLeviticus 19:1-14\n"
     "2\tLeviticus 19:15-22\n"
     "3\tLeviticus 19:23-32\n"
     "4\tLeviticus 19:33-37\n"
     "5\tLeviticus 20:1-7\n"
     "6\tLeviticus 20:8-22\n"
     "7\tLeviticus 20:23-27\n"
     "maftir\tLeviticus 20:25-27\n"
     "haftarah\tAmos 9:7-15\n"
     "haftarah-sephardi\tEzekiel 20:2-20\n"},
    // And when Shabbat HaGadol took it, with Pesach between them.
    {{2005, 5, 7},
     false,
     "Kedoshim\n"
     "1\tLeviticus 19:1-14\n"
     "2\tLeviticus 19:15-22\n"
     "3\tLeviticus 19:23-32\n"
     "4\tLeviticus 19:33-37\n"
     "5\tLeviticus 20:1-7\n"
     "6\tLeviticus 20:8-22\n"
     "7\tLeviticus 20:23-27\n"
     "maftir\tLeviticus 20:25-27\n"
     "haftarah\tAmos 9:7-15\n"
     "haftarah-sephardi\tEzekiel 20:2-20\n"},
};
// clang-format on

TEST(TorahReading, GivesTheKnownReadings) {
  // Each row is checked independently with EXPECT_EQ, so a single run reports every mismatching
  // date rather than stopping at the first.
  for (const KnownReading& known : kKnownReadings) {
    // The streamed message names the ISO date and marks Israel rows. Two rows can share a date, so
    // without the place the message would not identify the failing row.
    EXPECT_EQ(readingText(known.date, known.israel), known.text)
        << isoDateText(known.date) << (known.israel ? " in Israel" : "");
  }
}

// These three dates must produce no reading at all, so readingText returns "" without a title
// line. The loop reads them with the diaspora rules only.
TEST(TorahReading, NoneOnAWeekdayWithoutAFestival) {
  // A Thursday, an intermediate day of Sukkot and a weekday of Chanukah.
  for (const GregorianDate date :
       {GregorianDate{2025, 11, 20}, GregorianDate{2025, 10, 9}, GregorianDate{2025, 12, 17}})
    EXPECT_EQ(readingText(date, false), "") << isoDateText(date);
}

// Checks the Hebrew forms through two separate switches: the title follows Rules::names, while the
// passages follow the second argument of readingLines.
TEST(TorahReading, NamesInHebrewLetters) {
  // A fresh Rules is used so that only the name form differs from the defaults; inIsrael is left
  // at its default.
  Rules rules;
  rules.names = NameForm::Hebrew;
  // The date is the HaChodesh row of the known-reading table, where the English title is "Vayakhel
  // Pekudei, Shabbat HaChodesh".
  const CalendarDay day = *dayOfGregorianDate({2026, 3, 14}, rules);
  const auto reading = torahReading(day);
  // ASSERT stops the test here if there is no reading, so the dereference below never touches an
  // empty value.
  ASSERT_TRUE(reading);
  // In the English title the two joined portion names are separated by a space; in this Hebrew
  // title they are joined with a hyphen. The comma before the added Saturday is kept.
  EXPECT_EQ(readingTitle(day), "ויקהל-פקודי, שבת החודש");
  // back() is the last reading line. For this date that is the haftarah-sephardi line, Ezekiel
  // 45:18-46:15 in the English table. The Hebrew form changes the book name but keeps the numbers
  // and punctuation as they are.
  EXPECT_EQ(readingLines(*reading, true).back().passage, "יחזקאל 45:18-46:15");
}

// Each aliyah starts where the one before it ends, and the maftir ends the portion.
TEST(PortionReadings, RunOnWithoutGapsAndEndWithTheMaftir) {
  // Walks portion indices 0 through 59. These include the joined readings 53 to 59 from the next
  // test, so joined readings must also run on without gaps.
  for (int32_t portion = 0; portion < 60; ++portion) {
    // The reading is taken by reference and read through aliyot and maftir. Each aliyah is a
    // sequence of ranges, each with first and last verses.
    const PortionReading& reading = portionReading(portion);
    // Starts at 1 so that each aliyah is compared with the one before it. Only the seams between
    // aliyot are checked, not the ranges inside one aliyah.
    for (std::size_t i = 1; i < reading.aliyot.size(); ++i) {
      // The end of the previous aliyah is the last verse of its final range. back() needs every
      // aliyah to be non-empty.
      const Verse last = reading.aliyot[i - 1].back().last;
      // The start of this aliyah is the first verse of its first range.
      const Verse first = reading.aliyot[i].front().first;
      // The next aliyah must open on the following verse of the same chapter or on verse 1 of the
      // next chapter. Vayera shows both cases: 18:14 is followed by 18:15, and 18:33 is followed
      // by 19:1. A skipped or repeated verse fails either comparison. The casts keep the int sums
      // from narrowing inside the int16_t braces.
      const bool next = first == Verse{last.chapter, static_cast<int16_t>(last.verse + 1)} ||
                        first == Verse{static_cast<int16_t>(last.chapter + 1), 1};
      // The portion index is cast to size_t to index portionNames, and i + 1 names the aliyah by
      // its one-based number, the way the table's labels count them.
      EXPECT_TRUE(next) << portionNames[static_cast<std::size_t>(portion)].sephardi << " aliyah "
                        << i + 1;
    }
    // The maftir repeats the portion's closing verses, so its last verse must equal the seventh
    // aliyah's last verse. For example, Vayera's maftir 22:20-24 ends with aliyah 7's 22:1-24.
    // Only the ends are compared, and aliyot[6] requires at least seven aliyot in every portion.
    EXPECT_EQ(reading.maftir.back().last, reading.aliyot[6].back().last)
        << portionNames[static_cast<std::size_t>(portion)].sephardi;
  }
}

// A joined reading runs from the first portion's start to the second's end.
TEST(PortionReadings, JoinedPortionsSpanBoth) {
  // Each row is {joined reading, first portion, second portion}, all given as indices into
  // portionReading.
  const int32_t pairs[][3] = {{53, 21, 22}, {54, 26, 27}, {55, 28, 29}, {56, 31, 32},
                              {57, 38, 39}, {58, 41, 42}, {59, 50, 51}};
  // Structured bindings split each three-int row into named values, so the checks below read in
  // the same order as the rows.
  for (const auto& [joined, first, second] : pairs) {
    // The joined reading's first aliyah must start at the same verse as the first portion's first
    // aliyah.
    EXPECT_EQ(portionReading(joined).aliyot[0].front().first,
              portionReading(first).aliyot[0].front().first);
    // The joined reading's seventh aliyah must end at the same verse as the second portion's
    // seventh aliyah. Together with the gap test, this fixes the whole span the joined reading
    // covers.
    EXPECT_EQ(portionReading(joined).aliyot[6].back().last,
              portionReading(second).aliyot[6].back().last);
  }
}

// Parses each citation into a Passage and prints it again. The English output must match the input
// exactly, and the Hebrew output must match the second column.
TEST(Passage, IsWrittenAsTheEditionsCiteIt) {
  struct Row {
    const char* text;
    const char* hebrew;
  };
  // The rows cover the citation forms the readings use. A comma separates further ranges in the
  // same book, and a semicolon starts a new book. A lone verse such as 66:1 is written without a
  // range. A range may cross a chapter, as in 27:6-28:13.
  const Row rows[] = {
      {"Isaiah 27:6-28:13, 29:22-23", "ישעיהו 27:6-28:13, 29:22-23"},
      {"Hosea 14:2-10; Micah 7:18-20", "הושע 14:2-10; מיכה 7:18-20"},
      {"Jeremiah 2:4-28, 4:1-2; Isaiah 66:1, 66:23", "ירמיהו 2:4-28, 4:1-2; ישעיהו 66:1, 66:23"},
      {"I Kings 7:51-8:21", "מלכים א 7:51-8:21"},
  };
  // Each row is checked both ways from the same parsed text, so a parse that loses a range or a
  // separator fails the English round trip.
  for (const Row& row : rows) {
    // No second argument is passed here, and the output is compared with the English form.
    EXPECT_EQ(passageText(Passage(row.text)), row.text);
    // With true, only the book names change; the chapter and verse numbers, the dashes, commas and
    // semicolons stay as in the English text.
    EXPECT_EQ(passageText(Passage(row.text), true), row.hebrew);
  }
}

// Joining keeps the first passage's start and the second's end, so two adjacent aliyot print as
// one range.
TEST(Passage, JoinsTwoAliyotIntoOne) {
  // These are Miketz's sixth and seventh aliyot from the table. Their join, 43:16-44:17, is the
  // sixth line of the Chanukah-with-Rosh-Chodesh row, where the seventh line becomes Numbers
  // 28:9-15.
  EXPECT_EQ(passageText(joinedPassage(Passage("Genesis 43:16-29"), Passage("Genesis 43:30-44:17"))),
            "Genesis 43:16-44:17");
}

}  // namespace
}  // namespace tevorin
