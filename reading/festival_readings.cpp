// The Torah readings, maftir and haftarot of the festivals, from the Shulchan Aruch (Orach Chaim
// 488-494 for Pesach and Shavuot, 584 and 601 for Rosh Hashanah, 621 for Yom Kippur, 659-669 for
// Sukkot, Shmini Atzeret and Simchat Torah), with the Saturday's seven aliyot as the printed
// festival prayer books divide them and the haftarot as the two customs read them.
#include "reading/festival_readings.h"

#include <string_view>

namespace tevorin {

namespace {

struct FestivalText {
  Book book;
  std::array<std::string_view, 7> weekday;   // five aliyot, six on Yom Kippur
  std::array<std::string_view, 7> saturday;  // none where the day never falls on a Saturday
  std::string_view maftir;
  std::string_view haftarah;
  std::string_view sephardi = {};
};

constexpr auto G = Book::Genesis;
constexpr auto E = Book::Exodus;
constexpr auto L = Book::Leviticus;
constexpr auto D = Book::Deuteronomy;

// The Saturday of the intermediate days reads of the Tablets given again (Exodus 33-34).
constexpr std::array<std::string_view, 7> kCholHamoedShabbat = {
    "33:12-16", "33:17-19", "33:20-23", "34:1-3", "34:4-10", "34:11-17", "34:18-26"};
constexpr std::array<std::string_view, 7> kFestivalsOfTheYear = {
    "22:26-23:3", "23:4-14", "23:15-22", "23:23-32", "23:33-44"};
constexpr std::array<std::string_view, 7> kFestivalsOfTheYearShabbat = {
    "22:26-33", "23:1-3", "23:4-8", "23:9-14", "23:15-22", "23:23-32", "23:33-44"};
constexpr std::array<std::string_view, 7> kTithesAndFestivalsShabbat = {
    "14:22-29", "15:1-18", "15:19-23", "16:1-3", "16:4-8", "16:9-12", "16:13-17"};
constexpr std::array<std::string_view, 7> kFirstbornAndFestivals = {"15:19-23", "16:1-3", "16:4-8",
                                                                    "16:9-12", "16:13-17"};

// The Torah finished and begun again, by the two who are called its bridegrooms.
constexpr std::array<std::string_view, 7> kSimchatTorah = {
    "33:1-7", "33:8-12", "33:13-17", "33:18-21", "33:22-26", "33:27-34:12", "Genesis 1:1-2:3"};

// By Festival. The maftir of Sukkot's intermediate Saturday is the day's offering, read apart.
// clang-format off
// A function rather than a table: the compiler refuses to read the defaulted members of a constant
// table's rows while building the readings from it.
constexpr std::array<FestivalText, 15> festivalTexts() {
  return {{
    {G, {"21:1-4", "21:5-12", "21:13-21", "21:22-27", "21:28-34"},
        {"21:1-4", "21:5-8", "21:9-12", "21:13-17", "21:18-21", "21:22-27", "21:28-34"},
        "Numbers 29:1-6", "I Samuel 1:1-2:10"},
    {G, {"22:1-3", "22:4-8", "22:9-14", "22:15-19", "22:20-24"}, {},
        "Numbers 29:1-6", "Jeremiah 31:1-19"},
    {L, {"16:1-6", "16:7-11", "16:12-17", "16:18-24", "16:25-30", "16:31-34"},
        {"16:1-3", "16:4-6", "16:7-11", "16:12-17", "16:18-24", "16:25-30", "16:31-34"},
        "Numbers 29:7-11", "Isaiah 57:14-58:14"},
    {L, kFestivalsOfTheYear, kFestivalsOfTheYearShabbat, "Numbers 29:12-16", "Zechariah 14:1-21"},
    {L, kFestivalsOfTheYear, {}, "Numbers 29:12-16", "I Kings 8:2-21"},
    {E, {}, kCholHamoedShabbat, {}, "Ezekiel 38:18-39:16"},
    {D, {"14:22-29", "15:1-18", "15:19-16:3", "16:4-8", "16:9-17"}, kTithesAndFestivalsShabbat,
        "Numbers 29:35-30:1", "I Kings 8:54-66"},
    {D, kSimchatTorah, kSimchatTorah,
        "Numbers 29:35-30:1", "Joshua 1:1-18", "Joshua 1:1-9"},
    {E, {"12:21-24", "12:25-28", "12:29-36", "12:37-42", "12:43-51"},
        {"12:21-24", "12:25-28", "12:29-32", "12:33-36", "12:37-42", "12:43-47", "12:48-51"},
        "Numbers 28:16-25", "Joshua 3:5-7, 5:2-6:1, 6:27", "Joshua 5:2-6:1, 6:27"},
    {L, kFestivalsOfTheYear, {}, "Numbers 28:16-25", "II Kings 23:1-9, 23:21-25"},
    {E, {}, kCholHamoedShabbat, "Numbers 28:19-25", "Ezekiel 37:1-14"},
    {E, {"13:17-22", "14:1-8", "14:9-14", "14:15-25", "14:26-15:26"},
        {"13:17-19", "13:20-22", "14:1-4", "14:5-8", "14:9-14", "14:15-25", "14:26-15:26"},
        "Numbers 28:19-25", "II Samuel 22:1-51"},
    {D, kFirstbornAndFestivals, kTithesAndFestivalsShabbat, "Numbers 28:19-25",
        "Isaiah 10:32-12:6"},
    {E, {"19:1-6", "19:7-13", "19:14-19", "19:20-20:14", "20:15-23"}, {},
        "Numbers 28:26-31", "Ezekiel 1:1-28, 3:12"},
    {D, kFirstbornAndFestivals, kTithesAndFestivalsShabbat, "Numbers 28:26-31",
        "Habakkuk 2:20-3:19", "Habakkuk 3:1-19"},
}};
}
// clang-format on

constexpr std::string_view kSukkotOfferings[] = {"29:12-16", "29:17-19", "29:20-22", "29:23-25",
                                                 "29:26-28", "29:29-31", "29:32-34"};

constexpr Passage aliyahPassage(Book book, std::string_view text) {
  return passage_parsing::isDigit(text[0]) ? Passage(book, text) : Passage(text);
}

constexpr FestivalReading reading(const FestivalText& text, bool saturday) {
  const auto& aliyot = saturday && !text.saturday[0].empty() ? text.saturday : text.weekday;
  FestivalReading reading;
  for (const std::string_view aliyah : aliyot) {
    if (aliyah.empty()) break;
    reading.aliyot[reading.aliyahCount++] = aliyahPassage(text.book, aliyah);
  }
  if (!text.maftir.empty()) reading.maftir = Passage(text.maftir);
  reading.haftarah = Passage(text.haftarah);
  reading.sephardiHaftarah = Passage(text.sephardi.empty() ? text.haftarah : text.sephardi);
  return reading;
}

template <bool Saturday>
constexpr auto readings() {
  const std::array<FestivalText, 15> texts = festivalTexts();
  std::array<FestivalReading, 15> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = reading(texts[i], Saturday);
  return all;
}

constexpr auto kWeekdayReadings = readings<false>();
constexpr auto kSaturdayReadings = readings<true>();

}  // namespace

FestivalReading festivalReading(Festival festival, bool saturday) {
  return (saturday ? kSaturdayReadings : kWeekdayReadings)[static_cast<std::size_t>(festival)];
}

Passage sukkotOffering(int32_t day) {
  return Passage(Book::Numbers, kSukkotOfferings[static_cast<std::size_t>(day - 1)]);
}

}  // namespace tevorin
