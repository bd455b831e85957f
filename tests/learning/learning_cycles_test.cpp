// The daily learning cycles against known days of the published calendars (as @hebcal/learning
// gives them), and a sweep that each cycle reads its whole text once a cycle.
#include "learning/learning_cycles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tevorin {
namespace {

using enum LearningCycle;

CalendarDay dayOf(int32_t year, int32_t month, int32_t date, NameForm names = NameForm::Sephardi) {
  return CalendarDay(month, date, year, {.names = names});
}

// The reading, or "-" for a day without one.
std::string readingOn(LearningCycle cycle, const CalendarDay& day) {
  std::string text;
  return appendLearning(text, cycle, day) ? text : "-";
}

struct Known {
  LearningCycle cycle;
  int32_t year, month, day;
  const char* reading;
};

TEST(LearningCycles, KnownDays) {
  const Known known[] = {
      // The first cycle's first page, Shekalim's last page of 13 and its end.
      {DafYomi, 1923, 9, 11, "Berachot 2"},
      {DafYomi, 1924, 12, 8, "Shekalim 13"},
      {DafYomi, 1924, 12, 9, "Yoma 2"},
      {DafYomi, 1923, 9, 10, "-"},
      // Meilah's pages run on into Kinnim, Tamid and Middot.
      {DafYomi, 1930, 11, 7, "Meilah 22"},
      {DafYomi, 1930, 11, 8, "Kinnim 23"},
      {DafYomi, 1930, 11, 10, "Kinnim 25"},
      {DafYomi, 1930, 11, 11, "Tamid 26"},
      {DafYomi, 1930, 11, 18, "Tamid 33"},
      {DafYomi, 1930, 11, 19, "Midot 34"},
      {DafYomi, 1930, 11, 22, "Midot 37"},
      {DafYomi, 1931, 2, 3, "Berachot 2"},
      // The seventh cycle's end, the eighth's start and its Shekalim of 22 pages.
      {DafYomi, 1975, 6, 23, "Niddah 73"},
      {DafYomi, 1975, 6, 24, "Berachot 2"},
      {DafYomi, 1976, 9, 29, "Shekalim 22"},
      {DafYomi, 1976, 9, 30, "Yoma 2"},
      {DafYomi, 2020, 1, 4, "Niddah 73"},
      {DafYomi, 2020, 1, 5, "Berachot 2"},
      {DafYomi, 2026, 3, 20, "Menachot 68"},
      {Yerushalmi, 1980, 2, 2, "Berakhot 1"},
      {Yerushalmi, 1980, 2, 1, "-"},
      {Yerushalmi, 1984, 4, 10, "Avodah Zarah 37"},
      {Yerushalmi, 1984, 4, 11, "Horayot 1"},
      {Yerushalmi, 1984, 5, 12, "Niddah 13"},
      {Yerushalmi, 1984, 5, 13, "Berakhot 1"},
      // 9 Av 5782 was a Saturday: its page is read, and none on Sunday 10 Av.
      {Yerushalmi, 2022, 8, 5, "Sanhedrin 28"},
      {Yerushalmi, 2022, 8, 6, "Sanhedrin 29"},
      {Yerushalmi, 2022, 8, 7, "-"},
      {Yerushalmi, 2022, 8, 8, "Sanhedrin 30"},
      // 9 Av 5784 on a Tuesday and Yom Kippur 5785.
      {Yerushalmi, 2024, 8, 12, "Beitzah 15"},
      {Yerushalmi, 2024, 8, 13, "-"},
      {Yerushalmi, 2024, 8, 14, "Beitzah 16"},
      {Yerushalmi, 2024, 10, 11, "Yoma 30"},
      {Yerushalmi, 2024, 10, 12, "-"},
      {Yerushalmi, 2024, 10, 13, "Yoma 31"},
      {MishnaYomit, 1947, 5, 20, "Berakhot 1:1-2"},
      {MishnaYomit, 1947, 5, 19, "-"},
      {MishnaYomit, 1947, 5, 22, "Berakhot 1:5-2:1"},
      // Chapters whose length a misremembered table gets wrong: Rosh Hashanah 2 has 9, Avot
      // reads its sixth chapter, Oholot 4 has 3, Tahorot 2 has 8.
      {MishnaYomit, 1949, 1, 11, "Rosh Hashanah 2:9-3:1"},
      {MishnaYomit, 1950, 10, 6, "Avodah Zarah 5:12-Avot 1:1"},
      {MishnaYomit, 1950, 11, 24, "Avot 6:1-2"},
      {MishnaYomit, 1950, 11, 29, "Avot 6:11-Horayot 1:1"},
      {MishnaYomit, 1952, 2, 16, "Oholot 4:2-3"},
      {MishnaYomit, 1952, 8, 3, "Tahorot 2:8-3:1"},
      {MishnaYomit, 1951, 8, 19, "Meilah 6:5-6"},
      {MishnaYomit, 1951, 9, 23, "Kinnim 1:1-2"},
      {MishnaYomit, 1953, 2, 12, "Oktzin 3:11-12"},
      {MishnaYomit, 1953, 2, 13, "Berakhot 1:1-2"},
      {MishnaYomit, 2026, 3, 20, "Meilah 4:4-5"},
      {NachYomi, 2007, 11, 1, "Joshua 1"},
      {NachYomi, 2007, 10, 31, "-"},
      {NachYomi, 2007, 11, 24, "Joshua 24"},
      {NachYomi, 2007, 11, 25, "Judges 1"},
      {NachYomi, 2009, 11, 11, "II Chronicles 36"},
      {NachYomi, 2009, 11, 12, "Joshua 1"},
      {NachYomi, 2026, 3, 20, "Judges 13"},
      {NachYomi, 2008, 10, 18, "Nahum 1"},
      // The opening sections in their parts, the two cycles' different groupings, the end.
      {RambamOneChapter, 1984, 4, 29, "Transmission of the Oral Law 1-21"},
      {RambamOneChapter, 1984, 4, 28, "-"},
      {RambamOneChapter, 1984, 5, 2, "Positive Mitzvot 1-83"},
      {RambamOneChapter, 1984, 8, 14, "The Order of Prayer 4-5"},
      {RambamOneChapter, 1984, 10, 10, "Leavened and Unleavened Bread 8"},
      {RambamOneChapter, 1984, 10, 11, "Leavened and Unleavened Bread 9"},
      {RambamOneChapter, 1987, 2, 9, "Kings and Wars 12"},
      {RambamOneChapter, 1987, 2, 10, "Transmission of the Oral Law 1-21"},
      {RambamThreeChapters, 1984, 4, 29, "Transmission of the Oral Law 1-45"},
      {RambamThreeChapters, 1984, 5, 6, "Foundations of the Torah 10, Human Dispositions 1-2"},
      {RambamThreeChapters, 1984, 6, 3, "The Order of Prayer 2-4"},
      {RambamThreeChapters, 1984, 6, 4, "The Order of Prayer 5, Sabbath 1-2"},
      {RambamThreeChapters, 1984, 6, 23,
       "Leavened and Unleavened Bread 8-9, Shofar, Sukkah and Lulav 1-2"},
      {RambamThreeChapters, 1985, 4, 2, "Kings and Wars 10-12"},
      {RambamThreeChapters, 1985, 4, 3, "Transmission of the Oral Law 1-45"},
      {RambamThreeChapters, 2026, 3, 20, "Sabbath 27-29"},
      // Adar 5786 has 29 days: its 29th reads the 30th's psalms too; Nisan has 30.
      {Tehillim, 2026, 3, 18, "Psalms 140-150"},
      {Tehillim, 2026, 3, 19, "Psalms 1-9"},
      {Tehillim, 2026, 4, 16, "Psalms 140-144"},
      {Tehillim, 2026, 4, 17, "Psalms 145-150"},
      {Tehillim, 2026, 3, 14, "Psalms 119:1-96"},
      {Tehillim, 2026, 3, 15, "Psalms 119:97-176"},
      {Tehillim, 1600, 1, 1, "Psalms 72-76"},
  };
  for (const Known& k : known) {
    EXPECT_EQ(readingOn(k.cycle, dayOf(k.year, k.month, k.day)), k.reading)
        << learningKey(k.cycle) << ' ' << k.year << '-' << k.month << '-' << k.day;
  }
}

TEST(LearningCycles, HebrewLettersAndNumerals) {
  const Known known[] = {
      {DafYomi, 2026, 3, 20, "מנחות ס״ח"},
      {Yerushalmi, 2026, 3, 20, "קידושין ה׳"},
      {MishnaYomit, 2026, 3, 20, "מעילה ד׳:ד׳-ה׳"},
      {NachYomi, 2026, 3, 20, "שופטים י״ג"},
      {RambamThreeChapters, 2026, 3, 20, "הלכות שבת כ״ז-כ״ט"},
      {Tehillim, 2026, 3, 15, "תהלים קי״ט:צ״ז-קע״ו"},
  };
  for (const Known& k : known) {
    EXPECT_EQ(readingOn(k.cycle, dayOf(k.year, k.month, k.day, NameForm::Hebrew)), k.reading)
        << learningKey(k.cycle);
  }
}

struct Cycle {
  LearningCycle cycle;
  int32_t year, month, day;  // a cycle's first day
  int32_t days;              // the days of a cycle, or for the Yerushalmi its pages
};

// From a cycle's first day, every reading of the cycle differs from the others, and the day after
// its last reads the first day's again.
TEST(LearningCycles, EachCycleReadsItsWholeTextOnce) {
  const Cycle cycles[] = {
      {DafYomi, 1923, 9, 11, 2702},          {DafYomi, 1975, 6, 24, 2711},
      {DafYomi, 2020, 1, 5, 2711},           {Yerushalmi, 1980, 2, 2, 1554},
      {MishnaYomit, 1947, 5, 20, 2096},      {NachYomi, 2007, 11, 1, 742},
      {RambamOneChapter, 1984, 4, 29, 1017}, {RambamThreeChapters, 1984, 4, 29, 339},
  };
  for (const Cycle& c : cycles) {
    CalendarDay day = dayOf(c.year, c.month, c.day);
    const std::string first = readingOn(c.cycle, day);
    std::set<std::string> read;
    int32_t readings = 0;
    while (readings < c.days) {
      const std::string reading = readingOn(c.cycle, day);
      day.nextDay();
      if (reading == "-") continue;
      ++readings;
      EXPECT_TRUE(read.insert(reading).second) << learningKey(c.cycle) << ": " << reading;
    }
    EXPECT_EQ(readingOn(c.cycle, day), first) << learningKey(c.cycle);
  }
}

// Over a month of 30 days every psalm is read, Psalm 119 over two days.
TEST(LearningCycles, TehillimReadsThePsalmsInAMonth) {
  CalendarDay day = dayOf(2026, 3, 19);  // 1 Nisan 5786
  std::string month;
  for (int32_t date = 1; date <= 30; ++date, day.nextDay()) month += readingOn(Tehillim, day) + ";";
  EXPECT_EQ(month,
            "Psalms 1-9;Psalms 10-17;Psalms 18-22;Psalms 23-28;Psalms 29-34;Psalms 35-38;"
            "Psalms 39-43;Psalms 44-48;Psalms 49-54;Psalms 55-59;Psalms 60-65;Psalms 66-68;"
            "Psalms 69-71;Psalms 72-76;Psalms 77-78;Psalms 79-82;Psalms 83-87;Psalms 88-89;"
            "Psalms 90-96;Psalms 97-103;Psalms 104-105;Psalms 106-107;Psalms 108-112;"
            "Psalms 113-118;Psalms 119:1-96;Psalms 119:97-176;Psalms 120-134;Psalms 135-139;"
            "Psalms 140-144;Psalms 145-150;");
}

TEST(LearningCycles, KeysAndTitles) {
  for (const LearningCycle cycle : kLearningCyclesInOrder)
    EXPECT_EQ(learningCycleOfKey(learningKey(cycle)), cycle);
  EXPECT_EQ(learningCycleOfKey("daf"), std::nullopt);
  EXPECT_EQ(learningCycleOfKey(""), std::nullopt);
  EXPECT_EQ(learningKeyList(),
            "daf-yomi, yerushalmi, mishna-yomit, nach-yomi, rambam-1, rambam-3, tehillim");
}

// A list of keys gives its cycles and the pieces that name none; written back, the cycles come in
// their order, each once.
TEST(LearningCycles, ListsOfKeys) {
  const struct {
    const char* keys;
    const char* written;
    std::vector<std::string> unknown;
  } cases[] = {
      {"tehillim,daf-yomi,tehillim", "daf-yomi,tehillim", {}},
      {"rambam-3", "rambam-3", {}},
      {"daf,nach-yomi,,Tehillim", "nach-yomi", {"daf", "", "Tehillim"}},
      {"", "", {""}},
  };
  for (const auto& c : cases) {
    const LearningKeys read = learningCyclesOfKeys(c.keys);
    EXPECT_EQ(learningKeysText(read.cycles), c.written) << c.keys;
    EXPECT_EQ(read.unknown, c.unknown) << c.keys;
  }
}

}  // namespace
}  // namespace tevorin
