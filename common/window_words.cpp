// The window's catalogue of the engine's words, English and Hebrew pairs written by hand. Names of
// the Jewish year are not here: the engine gives them in Hebrew letters itself.
#include "common/window_words.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tevorin {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr Pair kHebrew[] = {
    // The zmanim (times/zmanim.h).
    {"Alot Hashachar", "עלות השחר"},
    {"Misheyakir", "משיכיר"},
    {"Sunrise", "הנץ החמה"},
    {"Sof Zman Shma (MGA)", "סוף זמן ק״ש (מג״א)"},
    {"Sof Zman Shma (GRA)", "סוף זמן ק״ש (גר״א)"},
    {"Sof Zman Tfilla (GRA)", "סוף זמן תפילה (גר״א)"},
    {"Chatzot", "חצות"},
    {"Mincha Gedola", "מנחה גדולה"},
    {"Mincha Ketana", "מנחה קטנה"},
    {"Plag Hamincha", "פלג המנחה"},
    {"Sunset", "שקיעה"},
    {"Tzeit Hakochavim", "צאת הכוכבים"},
    // The holy times (times/holy_times.h), whole and in a day's box.
    {"Candle lighting", "הדלקת נרות"},
    {"Havdalah", "הבדלה"},
    {"Fast begins", "תחילת הצום"},
    {"Fast ends", "סוף הצום"},
    {"%1 begins", "תחילת %1"},
    {"%1 ends", "סוף %1"},
    {"Candles", "נרות"},
    {"Fast", "צום"},
    {"Ends", "סוף"},
    // The reminders (times/reminders.h).
    {"%1 in %2 minutes", "%1 בעוד %2 דקות"},
    {"%1 in 1 minute", "%1 בעוד דקה"},
    {"At %1 in %2", "בשעה %1, %2"},
    {"At %1", "בשעה %1"},
    // The day's detail line (views/month_text.h).
    {"%1, %2 %3, %4", "יום %1, %3 ב%2 %4"},
    {", from sunset %1", ", מהשקיעה %1"},
    {"Sunrise/Sunset: %1", "זריחה/שקיעה: %1"},
    {"Location: %1", "מקום: %1"},
    {" (standard time: zone unknown)", " (שעון חורף: אזור הזמן אינו ידוע)"},
    // The notification area's tooltip (views/tray_text.h).
    {"%1 %2, %3", "%2 ב%1 %3"},
    {"Candles %1", "נרות %1"},
    {"Havdalah %1", "הבדלה %1"},
    {"Havdalah %1 %2", "הבדלה ביום %1 %2"},
    // The dates page (views/my_dates_text.h).
    {"%1 after sunset", "%1 אחרי השקיעה"},
    // Dates typed that the program cannot take (calendar/date_parsing.h). The Hebrew opens with a
    // right-to-left mark, a line that opens with the quoted text being a Hebrew one all the same,
    // and
    // the texts quoted keep their own order between isolates.
    {"'%1' is not a date of the form YYYY-MM-DD",
     "\u200f'\u2068%1\u2069' אינו תאריך בצורה YYYY-MM-DD"},
    {"'%1': the year must lie within %2..%3",
     "\u200f'\u2068%1\u2069': השנה צריכה להיות בין %2 ל-%3"},
    {"'%1' is not a date of the calendar", "\u200f'\u2068%1\u2069' אינו תאריך שקיים בלוח"},
    {"'%1' is not a Hebrew date of the form D MONTH YYYY",
     "\u200f'\u2068%1\u2069' אינו תאריך עברי בצורה יום חודש שנה (3 Tevet 5787)"},
    {"'%1': '%2' is not the name of a Hebrew month",
     "\u200f'\u2068%1\u2069': '\u2068%2\u2069' אינו שם של חודש עברי"},
    {"'%1': '%2' is not a year: digits (5787) or Hebrew letters (תשפ״ז)",
     "\u200f'\u2068%1\u2069': '\u2068%2\u2069' אינו שנה: ספרות (5787) או אותיות עבריות (תשפ״ז)"},
    {"'%1': %2 is a leap year, with Adar I and Adar II",
     "\u200f'\u2068%1\u2069': %2 היא שנה מעוברת, ובה אדר א׳ ואדר ב׳"},
    {"'%1': %2 is a common year, with one Adar",
     "\u200f'\u2068%1\u2069': %2 היא שנה פשוטה, ובה אדר אחד"},
    {"'%1': %2 %3 has %4 days", "\u200f'\u2068%1\u2069': ב%5 %3 יש %4 ימים"},
    {"'%1' lies outside the days the program knows, 18 Tevet 3761 to 28 Heshvan 13760",
     "\u200f'\u2068%1\u2069' מחוץ לימים שהתוכנה מכירה, מי״ח בטבת 3761 עד כ״ח בחשוון 13760"},
    {"'%1' is not a date of the form YYYY-MM-DD or D MONTH YYYY",
     "\u200f'\u2068%1\u2069' אינו תאריך בצורה YYYY-MM-DD או יום חודש שנה"},
    // The weekdays, after "יום".
    {"Sunday", "ראשון"},
    {"Monday", "שני"},
    {"Tuesday", "שלישי"},
    {"Wednesday", "רביעי"},
    {"Thursday", "חמישי"},
    {"Friday", "שישי"},
    {"Saturday", "שבת"},
    // The Gregorian months, as Hebrew calendars name them.
    {"January", "ינואר"},
    {"February", "פברואר"},
    {"March", "מרץ"},
    {"April", "אפריל"},
    {"May", "מאי"},
    {"June", "יוני"},
    {"July", "יולי"},
    {"August", "אוגוסט"},
    {"September", "ספטמבר"},
    {"October", "אוקטובר"},
    {"November", "נובמבר"},
    {"December", "דצמבר"},
};

// The engine's error messages: their forms, and the words they quote that the catalogue names.
constexpr Pair kHebrewMessages[] = {
    {"'%1' is not a valid integer value", "\u200f'\u2068%1\u2069' אינו מספר שלם"},
    {"'%1' is not a valid floating point value", "\u200f'\u2068%1\u2069' אינו מספר"},
    {"Cannot open file %1", "לא ניתן לפתוח את הקובץ \u2068%1\u2069"},
    {"Cannot write file '%1': %2", "לא ניתן לכתוב את הקובץ '\u2068%1\u2069': %2"},
    {"Cannot create file '%1': %2", "לא ניתן ליצור את הקובץ '\u2068%1\u2069': %2"},
    {"Cannot create folder '%1': %2", "לא ניתן ליצור את התיקייה '\u2068%1\u2069': %2"},
    {"The choices of this run were not saved. %1", "הבחירות של הפעלה זו לא נשמרו. %1"},
    {"%1: [%2] %3=%4 is %5; %6 is used instead",
     "\u2068%1\u2069: [%2] %3=\u2068%4\u2069 הוא %5; במקומו נלקח %6"},
    {"Year out of range", "השנה מחוץ לטווח"},
    // The document writers' lines on the Generate page.
    {"Starting to generate...", "מתחיל ליצור..."},
    {"%1 of %2 months was generated", "נוצרו %1 מתוך %2 חודשים"},
    {"Generating process done", "היצירה הסתיימה"},
    {"Bad filename or path", "שם הקובץ או הנתיב שגוי"},
    // What a settings value is not, and what stands in for it.
    {"not a whole number", "אינו מספר שלם"},
    {"not a whole number from 0 up", "אינו מספר שלם מ-0 ומעלה"},
    {"not a whole number from 0 to 90", "אינו מספר שלם מ-0 עד 90"},
    {"not a whole number from 0 to 1440", "אינו מספר שלם מ-0 עד 1440"},
    {"not a year from 1600 to 2500", "אינו שנה מ-1600 עד 2500"},
    {"none of 0 (nightfall), 42, 50 and 72", "אינו אחד מ-0 (צאת הכוכבים), 42, 50 ו-72"},
    {"not 0 or 1", "אינו 0 או 1"},
    {"the place's custom", "מנהג המקום"},
    // The system's reasons a file could not be read or written.
    {"Permission denied", "אין הרשאה"},
    {"No such file or directory", "אין קובץ או תיקייה כאלה"},
    {"No space left on device", "אין מקום פנוי בהתקן"},
    {"Read-only file system", "מערכת קבצים לקריאה בלבד"},
    {"Is a directory", "זוהי תיקייה"},
    {"Not a directory", "אינו תיקייה"},
    {"File too large", "הקובץ גדול מדי"},
    {"Disk quota exceeded", "חריגה ממכסת הדיסק"},
    {"Input/output error", "שגיאת קלט/פלט"},
};

std::string filledIn(std::string_view pattern, std::span<const std::string_view> arguments) {
  std::string sentence;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto number = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && number < arguments.size()) {
      sentence += arguments[number];
      ++i;
    } else {
      sentence += pattern[i];
    }
  }
  return sentence;
}

constexpr int kMostMatchSteps = 200000;

// The parts of a line that a form's %1, %2, ... stand for, each as short as the rest allows;
// false when the form does not match the whole line. A line quoting the user's text could make the
// search try every split: past `steps` tries it gives up, and the line stays as it is.
bool matchForm(std::string_view form, std::string_view line, std::vector<std::string>& parts,
               int& steps) {
  if (--steps < 0) return false;
  if (form.empty()) return line.empty();
  if (form.size() >= 2 && form[0] == '%' && form[1] >= '1' && form[1] <= '9') {
    const auto slot = static_cast<std::size_t>(form[1] - '1');
    if (parts.size() <= slot) parts.resize(slot + 1);
    for (std::size_t length = 1; length <= line.size(); ++length) {
      parts[slot] = std::string(line.substr(0, length));
      if (matchForm(form.substr(2), line.substr(length), parts, steps)) return true;
      if (steps < 0) return false;
    }
    return false;
  }
  return !line.empty() && line[0] == form[0] &&
         matchForm(form.substr(1), line.substr(1), parts, steps);
}

std::string lineIn(std::string_view line, int depth) {
  for (const auto& [english, hebrew] : kHebrewMessages) {
    std::vector<std::string> parts;
    if (english.find('%') == std::string_view::npos) {
      if (english == line) return std::string(hebrew);
      continue;
    }
    int steps = kMostMatchSteps;
    if (!matchForm(english, line, parts, steps)) continue;
    if (depth > 0)
      for (std::string& part : parts) part = lineIn(part, depth - 1);
    const std::vector<std::string_view> views(parts.begin(), parts.end());
    return filledIn(hebrew, views);
  }
  return std::string(line);
}

}  // namespace

std::string messageIn(std::string_view english, Language language) {
  if (language != Language::Hebrew) return std::string(english);
  std::string message;
  for (std::size_t start = 0; start <= english.size();) {
    const std::size_t end = std::min(english.find('\n', start), english.size());
    if (start != 0) message += '\n';
    // A quoted part may be a message itself: "The choices ... not saved. Cannot write file ...".
    message += lineIn(english.substr(start, end - start), 2);
    start = end + 1;
  }
  return message;
}

std::string_view wordsIn(std::string_view english, Language language) {
  if (language != Language::Hebrew) return english;
  const auto* found = std::ranges::find(kHebrew, english, &Pair::first);
  return found == std::end(kHebrew) ? english : found->second;
}

std::string sentenceIn(std::string_view english, Language language,
                       std::initializer_list<std::string_view> arguments) {
  return filledIn(wordsIn(english, language), std::span(arguments.begin(), arguments.size()));
}

std::string sentenceIn(std::string_view english, Language language,
                       std::span<const std::string> arguments) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return filledIn(wordsIn(english, language), views);
}

}  // namespace tevorin
