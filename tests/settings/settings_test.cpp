// The settings as one value: what each key gives, what cannot be used, and what is written back.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tevorin {
namespace {

TEST(Settings, AnEmptyFileGivesTheDefaults) {
  const SettingsRead read = readSettings(SettingsFile::parse(""));
  EXPECT_TRUE(read.faults.empty());
  EXPECT_EQ(read.values.placeIndex, 4935);
  EXPECT_EQ(read.values.generate.month, "1");
  EXPECT_EQ(read.values.generate.year, "2007");
  EXPECT_EQ(read.values.generate.monthCount, "1");
  EXPECT_EQ(read.values.generate.path, "calendar.html");
  EXPECT_EQ(read.values.month, 2);
  EXPECT_EQ(read.values.year, 2007);
  EXPECT_EQ(read.values.rules, Rules{});
}

// Each value that cannot be used is one fault naming its section and key, and the default stands
// in for it; the keys around it are read all the same.
TEST(Settings, AValueThatCannotBeUsedIsAFaultAndItsDefaultStandsIn) {
  const struct {
    const char* file;
    std::vector<std::string> faults;
    Settings expected;
  } cases[] = {
      {"[Location]\nListCountry=0x10\n[CHMonth]\nYear=2010\n",
       {"[Location] ListCountry=0x10 is not a whole number; 4935 is used instead"},
       {4935, {}, 2, 2010, {}}},
      {"[CHMonth]\nYear=99999999999999\nMonth=3\n",
       {"[CHMonth] Year=99999999999999 is not a year from 1600 to 2500; 2007 is used instead"},
       {4935, {}, 4, 2007, {}}},
      {"[CHMonth]\nYear=2501\n",
       {"[CHMonth] Year=2501 is not a year from 1600 to 2500; 2007 is used instead"},
       {4935, {}, 2, 2007, {}}},
      {"[CHMonth]\nYear=\nMonth=x\n",
       {"[CHMonth] Month=x is not a whole number; 1 is used instead",
        "[CHMonth] Year= is not a year from 1600 to 2500; 2007 is used instead"},
       {4935, {}, 2, 2007, {}}},
      {"[Generate]\nMonthNo=May\nYear=2030\nNoMonthsGen=\n",
       {"[Generate] MonthNo=May is not a whole number; 1 is used instead"},
       {4935, {"1", "2030", "", "calendar.html"}, 2, 2007, {}}},
      {"[Rules]\nInIsrael=yes\n",
       {"[Rules] InIsrael=yes is not 0 or 1; 0 is used instead"},
       {4935, {}, 2, 2007, {}}},
      // Only the first of a key or section given twice is read; the rest is kept, and said.
      {"[CHMonth]\nYear=2010\nyear=2020\n",
       {"[CHMonth] year is given again on line 3; the one on line 2 is used, the other is kept as "
        "it is"},
       {4935, {}, 2, 2010, {}}},
      {"[CHMonth]\nYear=2010\n[Location]\nListCountry=7\n[chmonth]\nYear=2020\nMonth=5\n",
       {"[chmonth] is given again on line 5; the one on line 1 is used, the other is kept as it "
        "is"},
       {7, {}, 2, 2010, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const SettingsRead read = readSettings(SettingsFile::parse(c.file));
    EXPECT_EQ(read.faults, c.faults);
    EXPECT_EQ(read.values.placeIndex, c.expected.placeIndex);
    EXPECT_EQ(read.values.generate.month, c.expected.generate.month);
    EXPECT_EQ(read.values.generate.year, c.expected.generate.year);
    EXPECT_EQ(read.values.generate.monthCount, c.expected.generate.monthCount);
    EXPECT_EQ(read.values.month, c.expected.month);
    EXPECT_EQ(read.values.year, c.expected.year);
  }
}

// Out of a month's range and out of the place list are for the pages to correct, as they correct
// typing; they are no fault of the file.
TEST(Settings, NumbersThePagesCorrectAreTakenAsTheyStand) {
  const SettingsRead read = readSettings(SettingsFile::parse(
      "[Location]\nListCountry=-1\n[Generate]\nMonthNo=13\nNoMonthsGen=5000\n[CHMonth]\nMonth=20\n"
      "[Rules]\nInIsrael=0\nAshkenaziNames=1\n"));
  EXPECT_TRUE(read.faults.empty());
  EXPECT_EQ(read.values.placeIndex, -1);
  EXPECT_EQ(read.values.generate.month, "13");
  EXPECT_EQ(read.values.generate.monthCount, "5000");
  EXPECT_EQ(read.values.month, 21);
  EXPECT_FALSE(read.values.rules.inIsrael);
  EXPECT_EQ(read.values.rules.names, NameForm::Ashkenazi);
}

// More days and Hebrew letters are 0 or 1, absent meaning 0; any other value is a fault. While
// Hebrew letters are chosen the Ashkenazi choice is ignored.
TEST(Settings, MoreDaysAndHebrewLettersAreReadAsZeroOrOne) {
  const struct {
    const char* file;
    Rules rules;
    std::vector<std::string> faults;
  } cases[] = {
      {"[Rules]\nMoreDays=1\n", {.moreDays = true}, {}},
      {"[Rules]\nMoreDays=0\nHebrewNames=0\nAshkenaziNames=1\n",
       {.names = NameForm::Ashkenazi},
       {}},
      {"[rules]\nhebrewnames=1\nAshkenaziNames=1\nInIsrael=1\n",
       {.inIsrael = true, .names = NameForm::Hebrew},
       {}},
      {"[Rules]\nMoreDays=yes\nHebrewNames=2\nAshkenaziNames=1\n",
       {.names = NameForm::Ashkenazi},
       {"[Rules] MoreDays=yes is not 0 or 1; 0 is used instead",
        "[Rules] HebrewNames=2 is not 0 or 1; 0 is used instead"}},
      {"[Rules]\nMoreDays=\n", {}, {"[Rules] MoreDays= is not 0 or 1; 0 is used instead"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const SettingsRead read = readSettings(SettingsFile::parse(c.file));
    EXPECT_EQ(read.values.rules, c.rules);
    EXPECT_EQ(read.faults, c.faults);
  }
}

// A file of a run that never chose them stays as it was; once chosen, or once in the file, they are
// written, a value that could not be used as 0.
TEST(Settings, MoreDaysAndHebrewLettersAreWrittenOnceChosenOrHeld) {
  const std::string classic = "[Rules]\r\nInIsrael=0\r\nAshkenaziNames=0\r\n";
  SettingsFile file;
  storeSettings(Settings{}, file);
  EXPECT_TRUE(file.text().ends_with("\r\n\r\n" + classic)) << file.text();

  Settings chosen;
  chosen.rules = {.names = NameForm::Hebrew, .moreDays = true};
  storeSettings(chosen, file);
  EXPECT_TRUE(
      file.text().ends_with("[Rules]\r\nInIsrael=0\r\nAshkenaziNames=0\r\nMoreDays=1\r\n"
                            "HebrewNames=1\r\n"))
      << file.text();
  EXPECT_EQ(readSettings(file).values.rules, chosen.rules);

  storeSettings(Settings{}, file);
  EXPECT_TRUE(
      file.text().ends_with("[Rules]\r\nInIsrael=0\r\nAshkenaziNames=0\r\nMoreDays=0\r\n"
                            "HebrewNames=0\r\n"))
      << file.text();

  SettingsFile faulty = SettingsFile::parse("[Rules]\r\nMoreDays=yes\r\n");
  storeSettings(readSettings(faulty).values, faulty);
  EXPECT_EQ(faulty.value("Rules", "MoreDays", ""), "0");
  EXPECT_EQ(faulty.value("Rules", "HebrewNames", "absent"), "absent");
}

// [Rules] Learning: absent or empty, no cycle; each key that names no cycle is one fault naming
// the key, and is gone from the file once it is written again.
TEST(Settings, TheDailyLearningIsReadAndAnUnknownKeyIsAFaultDroppedOnWriting) {
  const std::string known =
      "(daf-yomi, yerushalmi, mishna-yomit, nach-yomi, rambam-1, rambam-3, tehillim)";
  LearningCycles dafAndRambam;
  dafAndRambam.add(LearningCycle::DafYomi);
  dafAndRambam.add(LearningCycle::RambamOneChapter);
  const struct {
    const char* file;
    LearningCycles cycles;
    std::vector<std::string> faults;
  } cases[] = {
      {"", {}, {}},
      {"[Rules]\r\nLearning=\r\n", {}, {}},
      {"[Rules]\r\nLearning=rambam-1,daf-yomi\r\n", dafAndRambam, {}},
      {"[Rules]\r\nLearning=daf-yomi,daf,rambam-1,\r\n",
       dafAndRambam,
       {"[Rules] Learning=daf-yomi,daf,rambam-1,: 'daf' is not a daily learning cycle " + known +
            "; it is left out",
        "[Rules] Learning=daf-yomi,daf,rambam-1,: '' is not a daily learning cycle " + known +
            "; it is left out"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SettingsFile file = SettingsFile::parse(c.file);
    const SettingsRead read = readSettings(file);
    EXPECT_EQ(read.values.learning, c.cycles);
    EXPECT_EQ(read.faults, c.faults);
    storeSettings(read.values, file);
    EXPECT_EQ(file.value("Rules", "Learning", "absent"),
              std::string(c.file).empty() ? "absent" : learningKeysText(c.cycles));
    EXPECT_TRUE(readSettings(file).faults.empty());
  }
  Settings chosen;
  chosen.learning = dafAndRambam;
  SettingsFile file;
  storeSettings(chosen, file);
  EXPECT_EQ(file.value("Rules", "Learning", ""), "daf-yomi,rambam-1");
  storeSettings(Settings{}, file);
  EXPECT_EQ(file.value("Rules", "Learning", "absent"), "");
}

// The times' choices: absent, each has its default (standard time, the place's custom, nightfall,
// 30 minutes); a value that cannot be used is a fault once, and its default stands in.
TEST(Settings, TheTimesChoicesAreReadAndABadValueIsAFault) {
  const struct {
    const char* file;
    TimesChoice times;
    std::vector<std::string> faults;
  } cases[] = {
      {"[Times]\n", {}, {}},
      {"[Times]\nClockTime=1\nCandleMinutes=40\nHavdalahMinutes=72\nReminderMinutes=0\n"
       "LastReminder=2026-09-11 candles\n",
       {true, 40, 72, 0, "2026-09-11 candles"},
       {}},
      {"[Times]\nCandleMinutes=0\nReminderMinutes=1440\n",
       {.candleMinutes = 0, .reminderMinutes = 1440},
       {}},
      {"[Times]\nCandleMinutes=\n", {}, {}},
      {"[Times]\nClockTime=2\nCandleMinutes=91\nHavdalahMinutes=45\nReminderMinutes=1441\n",
       {},
       {"[Times] ClockTime=2 is not 0 or 1; 0 is used instead",
        "[Times] CandleMinutes=91 is not a whole number from 0 to 90; the place's custom is used "
        "instead",
        "[Times] HavdalahMinutes=45 is none of 0 (nightfall), 42, 50 and 72; 0 is used instead",
        "[Times] ReminderMinutes=1441 is not a whole number from 0 to 1440; 30 is used instead"}},
      {"[Times]\nClockTime=yes\nCandleMinutes=-1\nHavdalahMinutes=x\nReminderMinutes=-5\n",
       {},
       {"[Times] ClockTime=yes is not 0 or 1; 0 is used instead",
        "[Times] CandleMinutes=-1 is not a whole number from 0 to 90; the place's custom is used "
        "instead",
        "[Times] HavdalahMinutes=x is none of 0 (nightfall), 42, 50 and 72; 0 is used instead",
        "[Times] ReminderMinutes=-5 is not a whole number from 0 to 1440; 30 is used instead"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const SettingsRead read = readSettings(SettingsFile::parse(c.file));
    EXPECT_EQ(read.values.times, c.times);
    EXPECT_EQ(read.faults, c.faults);
  }
}

// A file of a run that kept the defaults gets no [Times]; chosen values are written and read back,
// and a return to the defaults is written over what the file held.
TEST(Settings, TheTimesChoicesAreWrittenOnceChosenOrHeld) {
  SettingsFile file;
  storeSettings(Settings{}, file);
  EXPECT_EQ(file.text().find("[Times]"), std::string::npos) << file.text();

  Settings chosen;
  chosen.times = {true, 25, 50, 45, "2026-07-02 fast"};
  storeSettings(chosen, file);
  EXPECT_TRUE(
      file.text().ends_with("[Times]\r\nClockTime=1\r\nCandleMinutes=25\r\n"
                            "HavdalahMinutes=50\r\nReminderMinutes=45\r\n"
                            "LastReminder=2026-07-02 fast\r\n"))
      << file.text();
  const SettingsRead read = readSettings(file);
  EXPECT_TRUE(read.faults.empty());
  EXPECT_EQ(read.values.times, chosen.times);

  storeSettings(Settings{}, file);
  EXPECT_TRUE(
      file.text().ends_with("[Times]\r\nClockTime=0\r\nCandleMinutes=\r\n"
                            "HavdalahMinutes=0\r\nReminderMinutes=30\r\n"
                            "LastReminder=\r\n"))
      << file.text();
  EXPECT_EQ(readSettings(file).values.times, TimesChoice{});
}

// The window's language: absent until chosen (the desktop's), then one of three keys; another text
// is a fault and the desktop's stands in.
TEST(Settings, TheInterfaceLanguageIsReadAndWrittenOnceChosen) {
  const struct {
    const char* file;
    std::optional<LanguageChoice> language;
    std::vector<std::string> faults;
  } cases[] = {
      {"", std::nullopt, {}},
      {"[Interface]\nLanguage=system\n", LanguageChoice::System, {}},
      {"[Interface]\nLanguage=en\n", LanguageChoice::English, {}},
      {"[interface]\nlanguage=he\n", LanguageChoice::Hebrew, {}},
      {"[Interface]\nLanguage=fr\n",
       std::nullopt,
       {"[Interface] Language=fr is not system, en or he; system is used instead"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const SettingsRead read = readSettings(SettingsFile::parse(c.file));
    EXPECT_EQ(read.values.language, c.language);
    EXPECT_EQ(read.faults, c.faults);
  }

  SettingsFile file;
  storeSettings(Settings{}, file);
  EXPECT_EQ(file.text().find("[Interface]"), std::string::npos) << file.text();
  Settings chosen;
  chosen.language = LanguageChoice::Hebrew;
  storeSettings(chosen, file);
  EXPECT_TRUE(file.text().ends_with("[Interface]\r\nLanguage=he\r\n")) << file.text();
  EXPECT_EQ(readSettings(file).values.language, LanguageChoice::Hebrew);
  // A run that did not read the choice leaves it as the file holds it.
  storeSettings(Settings{}, file);
  EXPECT_EQ(readSettings(file).values.language, LanguageChoice::Hebrew);
}

TEST(Settings, WrittenValuesAreReadBackAndTheFilesOtherLinesStay) {
  Settings values;
  values.placeIndex = 12;
  values.generate = {"5", "2030", "24", "/srv/web/year.html"};
  values.month = 11;
  values.year = 2010;
  values.rules = {true, NameForm::Ashkenazi};
  SettingsFile file = SettingsFile::parse("; mine\r\n[Mine]\r\nA=1\r\n");
  storeSettings(values, file);
  EXPECT_EQ(file.text(),
            "; mine\r\n[Mine]\r\nA=1\r\n\r\n"
            "[Location]\r\nListCountry=12\r\n\r\n"
            "[Generate]\r\nMonth=4\r\nMonthNo=5\r\nYear=2030\r\nNoMonthsGen=24\r\n"
            "Path=/srv/web/year.html\r\n\r\n"
            "[CHMonth]\r\nMonth=10\r\nYear=2010\r\n\r\n"
            "[Rules]\r\nInIsrael=1\r\nAshkenaziNames=1\r\n");
  const SettingsRead read = readSettings(file);
  EXPECT_TRUE(read.faults.empty());
  EXPECT_EQ(read.values.placeIndex, 12);
  EXPECT_EQ(read.values.generate.path, "/srv/web/year.html");
  EXPECT_EQ(read.values.month, 11);
  EXPECT_EQ(read.values.year, 2010);
  EXPECT_EQ(read.values.rules, values.rules);

  // Without a place this run, the stored one is kept.
  values.placeIndex.reset();
  storeSettings(values, file);
  EXPECT_EQ(readSettings(file).values.placeIndex, 12);
}

}  // namespace
}  // namespace tevorin
