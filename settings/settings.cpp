// The settings file's sections and keys, and how each value is read and written.
#include "settings/settings.h"

#include <string_view>

#include "calendar/calendar_day.h"
#include "common/number_text.h"
#include "sun/location_list.h"

namespace tevorin {

namespace {

struct Key {
  std::string_view section;
  std::string_view name;
};

constexpr Key kPlace{"Location", "ListCountry"};
// The Generate page's month list follows its month field; the list's row is still written for
// files read by older versions.
constexpr Key kGenerateListMonth{"Generate", "Month"};
constexpr Key kGenerateMonth{"Generate", "MonthNo"};
constexpr Key kGenerateYear{"Generate", "Year"};
constexpr Key kGenerateMonthCount{"Generate", "NoMonthsGen"};
constexpr Key kGeneratePath{"Generate", "Path"};
constexpr Key kMonth{"CHMonth", "Month"};  // 0-based: 0 is January
constexpr Key kYear{"CHMonth", "Year"};
constexpr Key kInIsrael{"Rules", "InIsrael"};
constexpr Key kAshkenaziNames{"Rules", "AshkenaziNames"};
// Written once chosen, or when the file holds them: a file of a run without them stays as it was.
constexpr Key kMoreDays{"Rules", "MoreDays"};
constexpr Key kHebrewNames{"Rules", "HebrewNames"};  // AshkenaziNames is ignored while it is 1
// The cycles' keys joined with ","; written, as MoreDays is, once chosen or when the file holds it.
constexpr Key kLearning{"Rules", "Learning"};
// Written, as MoreDays is, once chosen or when the file holds them.
constexpr Key kClockTime{"Times", "ClockTime"};
constexpr Key kCandleMinutes{"Times", "CandleMinutes"};  // absent: the place's custom
constexpr Key kHavdalahMinutes{"Times", "HavdalahMinutes"};
constexpr Key kReminderMinutes{"Times", "ReminderMinutes"};
constexpr Key kLastReminder{"Times", "LastReminder"};
// All five written once the user has moved, sized or maximised the window, none before.
constexpr Key kWindowWidth{"Window", "Width"};
constexpr Key kWindowHeight{"Window", "Height"};
constexpr Key kWindowLeft{"Window", "Left"};
constexpr Key kWindowTop{"Window", "Top"};
constexpr Key kWindowMaximized{"Window", "Maximized"};
// Written once chosen, or when the file holds it.
constexpr Key kLanguage{"Interface", "Language"};

class Reader {
 public:
  explicit Reader(const SettingsFile& file) : file_(file) {}

  std::optional<std::string> text(const Key& key) const {
    constexpr std::string_view kAbsent = "\n";  // no value can hold a line break
    std::string value = file_.value(key.section, key.name, kAbsent);
    if (value == kAbsent) return std::nullopt;
    return value;
  }

  // A whole number within [least, most], or the fallback with a fault.
  int32_t number(const Key& key, int32_t fallback, int32_t least, int32_t most,
                 std::string_view what) {
    const auto stored = text(key);
    if (!stored) return fallback;
    try {
      const int32_t value = parseInteger(*stored);
      if (value >= least && value <= most) return value;
    } catch (const ConversionError&) {
    }
    fault(key, *stored, what, integerText(fallback));
    return fallback;
  }

  // A field's text: empty, or a whole number the page then corrects.
  std::string fieldText(const Key& key, const std::string& fallback) {
    const auto stored = text(key);
    if (!stored) return fallback;
    try {
      if (!stored->empty()) parseInteger(*stored);
      return *stored;
    } catch (const ConversionError&) {
      fault(key, *stored, "not a whole number", fallback);
      return fallback;
    }
  }

  // "0" or "1"; anything else is a fault, and the default "0" stands in for it.
  bool checkedFlag(const Key& key) {
    const auto stored = text(key);
    if (!stored || *stored == "0" || *stored == "1") return stored == "1";
    fault(key, *stored, "not 0 or 1", "0");
    return false;
  }

  // The cycles of a list of keys; absent or empty, none. A key that names no cycle is a fault, and
  // is left out.
  LearningCycles learningCycles(const Key& key) {
    const auto stored = text(key);
    if (!stored || stored->empty()) return {};
    const LearningKeys read = learningCyclesOfKeys(*stored);
    for (const std::string& unknown : read.unknown) {
      faults.push_back("[" + std::string(key.section) + "] " + std::string(key.name) + "=" +
                       *stored + ": '" + unknown + "' is not a daily learning cycle (" +
                       learningKeyList() + "); it is left out");
    }
    return read.cycles;
  }

  // "system", "en" or "he"; none when absent, and for another text with a fault.
  std::optional<LanguageChoice> languageChoice(const Key& key) {
    const auto stored = text(key);
    if (!stored) return std::nullopt;
    const auto choice = languageChoiceOfKey(*stored);
    if (!choice) fault(key, *stored, "not system, en or he", "system");
    return choice;
  }

  std::vector<std::string> faults;

  // A number the test accepts, or the fallback with a fault.
  std::optional<int32_t> choice(const Key& key, std::optional<int32_t> fallback,
                                bool (*valid)(int32_t), std::string_view what) {
    const auto stored = text(key);
    if (!stored) return fallback;
    try {
      const int32_t value = parseInteger(*stored);
      if (valid(value)) return value;
    } catch (const ConversionError&) {
    }
    fault(key, *stored, what, fallback ? integerText(*fallback) : "the place's custom");
    return fallback;
  }

 private:
  void fault(const Key& key, std::string_view stored, std::string_view what,
             std::string_view used) {
    faults.push_back("[" + std::string(key.section) + "] " + std::string(key.name) + "=" +
                     std::string(stored) + " is " + std::string(what) + "; " + std::string(used) +
                     " is used instead");
  }

  const SettingsFile& file_;
};

constexpr int32_t kMostInt = 2147483647;
constexpr int32_t kLeastInt = -kMostInt - 1;

void put(SettingsFile& file, const Key& key, std::string_view value) {
  file.setValue(key.section, key.name, value);
}

bool holds(const SettingsFile& file, const Key& key) {
  constexpr std::string_view kAbsent = "\n";
  return file.value(key.section, key.name, kAbsent) != kAbsent;
}

// A choice that a file without its key keeps as "0" is added only once it is "1".
void putChoice(SettingsFile& file, const Key& key, bool chosen) {
  if (chosen || holds(file, key)) put(file, key, chosen ? "1" : "0");
}

// A value that a file without its key keeps as its default is added only once it differs.
void putValue(SettingsFile& file, const Key& key, std::string_view value,
              std::string_view fallback) {
  if (value != fallback || holds(file, key)) put(file, key, value);
}

}  // namespace

SettingsRead readSettings(const SettingsFile& file) {
  Reader read(file);
  read.faults = file.repeats();
  Settings values;
  values.placeIndex =
      read.number(kPlace, kDefaultPlaceIndex, kLeastInt, kMostInt, "not a whole number");
  GenerateChoices& generate = values.generate;
  generate.month = read.fieldText(kGenerateMonth, generate.month);
  generate.year = read.fieldText(kGenerateYear, generate.year);
  generate.monthCount = read.fieldText(kGenerateMonthCount, generate.monthCount);
  if (const auto path = read.text(kGeneratePath)) generate.path = *path;
  // The page corrects a month outside the year to its first or last month, as typing does.
  values.month =
      read.number(kMonth, values.month - 1, kLeastInt + 1, kMostInt - 1, "not a whole number") + 1;
  values.year = read.number(kYear, values.year, kFirstShownYear, kLastShownYear,
                            "not a year from 1600 to 2500");
  values.rules.inIsrael = read.checkedFlag(kInIsrael);
  values.rules.names = read.checkedFlag(kAshkenaziNames) ? NameForm::Ashkenazi : NameForm::Sephardi;
  values.rules.moreDays = read.checkedFlag(kMoreDays);
  if (read.checkedFlag(kHebrewNames)) values.rules.names = NameForm::Hebrew;
  values.learning = read.learningCycles(kLearning);
  TimesChoice& times = values.times;
  times.clockTime = read.checkedFlag(kClockTime);
  // Empty as well as absent: the custom.
  if (const auto stored = read.text(kCandleMinutes); stored && !stored->empty()) {
    times.candleMinutes = read.choice(kCandleMinutes, std::nullopt, isCandleMinutesChoice,
                                      "not a whole number from 0 to 90");
  }
  times.havdalahMinutes =
      *read.choice(kHavdalahMinutes, times.havdalahMinutes, isHavdalahMinutesChoice,
                   "none of 0 (nightfall), 42, 50 and 72");
  times.reminderMinutes = read.number(kReminderMinutes, times.reminderMinutes, 0,
                                      kMostReminderMinutes, "not a whole number from 0 to 1440");
  if (const auto last = read.text(kLastReminder)) times.lastReminder = *last;
  if (read.text(kWindowWidth) || read.text(kWindowHeight) || read.text(kWindowLeft) ||
      read.text(kWindowTop) || read.text(kWindowMaximized)) {
    // A size of 0 never fits a screen: the window then opens at its least size.
    WindowPlacement& window = values.window.emplace();
    window.width = read.number(kWindowWidth, 0, 0, kMostInt, "not a whole number from 0 up");
    window.height = read.number(kWindowHeight, 0, 0, kMostInt, "not a whole number from 0 up");
    window.left = read.number(kWindowLeft, 0, kLeastInt, kMostInt, "not a whole number");
    window.top = read.number(kWindowTop, 0, kLeastInt, kMostInt, "not a whole number");
    window.maximized = read.checkedFlag(kWindowMaximized);
  }
  values.language = read.languageChoice(kLanguage);
  return {values, std::move(read.faults)};
}

void storeSettings(const Settings& settings, SettingsFile& file) {
  if (settings.placeIndex) put(file, kPlace, integerText(*settings.placeIndex));
  const GenerateChoices& generate = settings.generate;
  int32_t listMonth = 0;
  try {
    listMonth = generate.month.empty() ? 0 : parseInteger(generate.month) - 1;
  } catch (const ConversionError&) {
  }
  put(file, kGenerateListMonth, integerText(listMonth));
  put(file, kGenerateMonth, generate.month);
  put(file, kGenerateYear, generate.year);
  put(file, kGenerateMonthCount, generate.monthCount);
  put(file, kGeneratePath, generate.path);
  put(file, kMonth, integerText(int64_t{settings.month} - 1));
  put(file, kYear, integerText(settings.year));
  put(file, kInIsrael, settings.rules.inIsrael ? "1" : "0");
  put(file, kAshkenaziNames, settings.rules.names == NameForm::Ashkenazi ? "1" : "0");
  putChoice(file, kMoreDays, settings.rules.moreDays);
  putChoice(file, kHebrewNames, settings.rules.names == NameForm::Hebrew);
  putValue(file, kLearning, learningKeysText(settings.learning), "");
  const TimesChoice& times = settings.times;
  putChoice(file, kClockTime, times.clockTime);
  // Back to the place's custom: the key stays, empty, which reads as the custom again.
  if (times.candleMinutes || holds(file, kCandleMinutes))
    put(file, kCandleMinutes, times.candleMinutes ? integerText(*times.candleMinutes) : "");
  putValue(file, kHavdalahMinutes, integerText(times.havdalahMinutes), "0");
  putValue(file, kReminderMinutes, integerText(times.reminderMinutes),
           integerText(kDefaultReminderMinutes));
  putValue(file, kLastReminder, times.lastReminder, "");
  if (const auto& window = settings.window) {
    put(file, kWindowWidth, integerText(window->width));
    put(file, kWindowHeight, integerText(window->height));
    put(file, kWindowLeft, integerText(window->left));
    put(file, kWindowTop, integerText(window->top));
    put(file, kWindowMaximized, window->maximized ? "1" : "0");
  }
  if (settings.language) put(file, kLanguage, languageChoiceKey(*settings.language));
}

}  // namespace tevorin
