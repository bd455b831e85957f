// The Hebrew names of the months, days and portions, in the unpointed spelling of Hebrew
// calendars; where the traditional texts spell a portion without the vowel letters of modern
// spelling, the common printed form is taken ("בחוקותי", "כי תבוא").
#include "calendar/hebrew_names.h"

#include <array>

#include "calendar/hebrew_year.h"

namespace tevorin {

namespace {

// Indexed by month number, with slot 0 left empty so that Nisan sits at 1 and Adar II at 13. Slot
// 12 holds plain Adar, the name month 12 carries in a common year.
constexpr std::array<std::string_view, 14> kMonthNames = {"",    "ניסן", "אייר", "סיון",  "תמוז",
                                                          "אב",  "אלול", "תשרי", "חשון",  "כסלו",
                                                          "טבת", "שבט",  "אדר",  "אדר ב׳"};
// Kept outside the array because month 12 needs two names. In a leap year it is Adar I; in a
// common year it is plain Adar. The array has no second slot for it, so hebrewLetterMonthName
// picks this one by the leapYear flag.
constexpr std::string_view kAdarI = "אדר א׳";

// One row of the lookup that hebrewNameOf scans. It is keyed only by the engine's Sephardi text,
// so an Ashkenazi spelling such as "Shabbos Shuva" matches no row.
struct HebrewName {
  std::string_view sephardi;
  std::string_view hebrew;
};

// Every name the calendar engine gives, by its Sephardi text.
constexpr HebrewName kNames[] = {
    // The holidays and fasts.
    {"Erev Pesach", "ערב פסח"},
    {"Pesach", "פסח"},
    {"Chol Hamoed Pesach", "חול המועד פסח"},
    {"Pesach Sheni", "פסח שני"},
    {"Shavuot", "שבועות"},
    {"Tzom Tammuz", "צום תמוז"},
    {"Tisha B'av", "תשעה באב"},
    {"Tu B'Av", "ט״ו באב"},
    {"Erev Rosh Hashanah", "ערב ראש השנה"},
    {"Rosh Hashanah", "ראש השנה"},
    {"Tzom Gedalia", "צום גדליה"},
    {"Erev Yom Kippur", "ערב יום כיפור"},
    {"Yom Kippur", "יום כיפור"},
    {"Erev Sukkot", "ערב סוכות"},
    {"Sukkot", "סוכות"},
    {"Chol Hamoed Sukkot", "חול המועד סוכות"},
    {"Hoshana Rabah", "הושענא רבה"},
    {"Shmini Atzeret", "שמיני עצרת"},
    {"Simchat Torah", "שמחת תורה"},
    {"Erev Chanukah", "ערב חנוכה"},
    {"Chanukah", "חנוכה"},
    {"Tzom Tevet", "עשרה בטבת"},
    {"Tu B'Shvat", "ט״ו בשבט"},
    {"Ta'anit Esther", "תענית אסתר"},
    {"Purim", "פורים"},
    {"Shushan Purim", "שושן פורים"},
    {"Purim Katan", "פורים קטן"},
    // The new months; 1 Tishri is Rosh Hashanah.
    {"Rosh Chodesh Nisan", "ראש חודש ניסן"},
    {"Rosh Chodesh Iyar", "ראש חודש אייר"},
    {"Rosh Chodesh Sivan", "ראש חודש סיון"},
    {"Rosh Chodesh Tammuz", "ראש חודש תמוז"},
    {"Rosh Chodesh Av", "ראש חודש אב"},
    {"Rosh Chodesh Elul", "ראש חודש אלול"},
    {"Rosh Chodesh Heshvan", "ראש חודש חשון"},
    {"Rosh Chodesh Kislev", "ראש חודש כסלו"},
    {"Rosh Chodesh Tevet", "ראש חודש טבת"},
    {"Rosh Chodesh Shevat", "ראש חודש שבט"},
    {"Rosh Chodesh Adar", "ראש חודש אדר"},
    {"Rosh Chodesh Adar I", "ראש חודש אדר א׳"},
    {"Rosh Chodesh Adar II", "ראש חודש אדר ב׳"},
    // The special Sabbaths.
    {"Shabbat Shuva", "שבת שובה"},
    {"Shabbat Shekalim", "שבת שקלים"},
    {"Shabbat Zachor", "שבת זכור"},
    {"Shabbat Parah", "שבת פרה"},
    {"Shabbat HaChodesh", "שבת החודש"},
    {"Shabbat HaGadol", "שבת הגדול"},
    {"Shabbat Chazon", "שבת חזון"},
    {"Shabbat Nachamu", "שבת נחמו"},
    {"Shabbat Mevarchim Chodesh Nisan", "שבת מברכים חודש ניסן"},
    {"Shabbat Mevarchim Chodesh Iyar", "שבת מברכים חודש אייר"},
    {"Shabbat Mevarchim Chodesh Sivan", "שבת מברכים חודש סיון"},
    {"Shabbat Mevarchim Chodesh Tammuz", "שבת מברכים חודש תמוז"},
    {"Shabbat Mevarchim Chodesh Av", "שבת מברכים חודש אב"},
    {"Shabbat Mevarchim Chodesh Elul", "שבת מברכים חודש אלול"},
    {"Shabbat Mevarchim Chodesh Heshvan", "שבת מברכים חודש חשון"},
    {"Shabbat Mevarchim Chodesh Kislev", "שבת מברכים חודש כסלו"},
    {"Shabbat Mevarchim Chodesh Tevet", "שבת מברכים חודש טבת"},
    {"Shabbat Mevarchim Chodesh Shevat", "שבת מברכים חודש שבט"},
    {"Shabbat Mevarchim Chodesh Adar", "שבת מברכים חודש אדר"},
    {"Shabbat Mevarchim Chodesh Adar I", "שבת מברכים חודש אדר א׳"},
    {"Shabbat Mevarchim Chodesh Adar II", "שבת מברכים חודש אדר ב׳"},
    // Israel's modern days.
    {"Yom HaShoah", "יום השואה"},
    {"Yom HaZikaron", "יום הזיכרון"},
    {"Yom HaAtzmaut", "יום העצמאות"},
    {"Yom Yerushalayim", "יום ירושלים"},
    {"Yom HaAliyah", "יום העלייה"},
    {"Sigd", "סיגד"},
    // The minor observances.
    {"Ta'anit Bechorot", "תענית בכורות"},
    {"Erev Shavuot", "ערב שבועות"},
    {"Erev Tisha B'av", "ערב תשעה באב"},
    {"Leil Selichot", "ליל סליחות"},
    {"Lag B'Omer", "ל״ג בעומר"},
    {"Birkat HaChamah", "ברכת החמה"},
    // The weekly portions in reading order, then the pairs read together.
    {"Bereshit", "בראשית"},
    {"Noach", "נח"},
    {"Lech-Lecha", "לך לך"},
    {"Vayera", "וירא"},
    {"Chayei Sara", "חיי שרה"},
    {"Toldot", "תולדות"},
    {"Vayetzei", "ויצא"},
    {"Vayishlach", "וישלח"},
    {"Vayeshev", "וישב"},
    {"Miketz", "מקץ"},
    {"Vayigash", "ויגש"},
    {"Vayechi", "ויחי"},
    {"Shemot", "שמות"},
    {"Vaera", "וארא"},
    {"Bo", "בא"},
    {"Beshalach", "בשלח"},
    {"Yitro", "יתרו"},
    {"Mishpatim", "משפטים"},
    {"Terumah", "תרומה"},
    {"Tetzaveh", "תצוה"},
    {"Ki Tisa", "כי תשא"},
    {"Vayakhel", "ויקהל"},
    {"Pekudei", "פקודי"},
    {"Vayikra", "ויקרא"},
    {"Tzav", "צו"},
    {"Shmini", "שמיני"},
    {"Tazria", "תזריע"},
    {"Metzora", "מצורע"},
    {"Achrei Mot", "אחרי מות"},
    {"Kedoshim", "קדושים"},
    {"Emor", "אמור"},
    {"Behar", "בהר"},
    {"Bechukotai", "בחוקותי"},
    {"Bamidbar", "במדבר"},
    {"Nasso", "נשא"},
    {"Beha'alotcha", "בהעלותך"},
    {"Sh'lach", "שלח"},
    {"Korach", "קורח"},
    {"Chukat", "חקת"},
    {"Balak", "בלק"},
    {"Pinchas", "פינחס"},
    {"Matot", "מטות"},
    {"Masei", "מסעי"},
    {"Devarim", "דברים"},
    {"Vaetchanan", "ואתחנן"},
    {"Eikev", "עקב"},
    {"Re'eh", "ראה"},
    {"Shoftim", "שופטים"},
    {"Ki Teitzei", "כי תצא"},
    {"Ki Tavo", "כי תבוא"},
    {"Nitzavim", "נצבים"},
    {"Vayeilech", "וילך"},
    {"Ha'Azinu", "האזינו"},
    {"Vayakhel Pekudei", "ויקהל-פקודי"},
    {"Tazria Metzora", "תזריע-מצורע"},
    {"Achrei Mot Kedoshim", "אחרי מות-קדושים"},
    {"Behar Bechukotai", "בהר-בחוקותי"},
    {"Chukat Balak", "חקת-בלק"},
    {"Matot Masei", "מטות-מסעי"},
    {"Nitzavim Vayeilech", "נצבים-וילך"},
};

}  // namespace

// Example: month 12 with leapYear true returns kAdarI, while month 12 with leapYear false returns
// the Adar at slot 12. Month 13 gives Adar II whatever leapYear is, since only month 12 is checked
// against the flag.
std::string_view hebrewLetterMonthName(int32_t month, bool leapYear) {
  // Keeps the index inside the 14-entry array. Zero, negative or too-large months return an empty
  // view rather than reading past either end.
  if (month < Nisan || month > AdarII) return {};
  if (month == Adar && leapYear) return kAdarI;
  // After the range check above, month is at least 1, so the cast to size_t cannot wrap a negative
  // number.
  return kMonthNames[static_cast<std::size_t>(month)];
}

// A linear scan over the constant table that stops at the first row whose text equals the argument
// byte for byte. A name differing only in case, spacing or punctuation finds nothing. Pairs read
// together must be passed space-joined ("Chukat Balak") and come back hyphen-joined. The returned
// view points into a constant, so it stays valid for the program's life.
std::optional<std::string_view> hebrewNameOf(std::string_view sephardiName) {
  for (const HebrewName& name : kNames) {
    if (name.sephardi == sephardiName) return name.hebrew;
  }
  // std::nullopt rather than an empty view, so a caller can tell an unknown name apart from a
  // found one. No row in the table has empty Hebrew text.
  return std::nullopt;
}

}  // namespace tevorin
