#pragma once

// The commands of tevorin-cli, one function each, with the command line it takes.

#include <ostream>
#include <span>
#include <string_view>

namespace tevorin::cli {

// Each command takes the arguments after its name, prints its result to out and its log lines to
// err, and returns the process exit code. It throws UsageError for a command line it cannot follow
// and other exceptions for what it could not do; main reports them in one line, a command line
// it cannot follow with the command's usage after it.

// days FROM TO [--israel] [--ashkenazi] [--hebrew] [--more-days] [--dates FILE] [--learning KEYS]
// [--place INDEX | --lat X --lon Y --utc Z]: one tab-separated line per day.
int runDays(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// html --month M --year Y --months N --out PATH [--israel] [--ashkenazi] [--hebrew] [--more-days]
//      [--dates FILE] [--learning KEYS] [--place INDEX | --lat X --lon Y --utc Z]: writes an HTML
//      calendar, its log lines on err.
int runHtml(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// pdf --month M --year Y --months N --out PATH [--paper a4|letter] and html's options: checks the
//     command line, then runs the PDF writer (kPdfWriterName) in this process's place, which
//     writes a PDF document of a page a month, its log lines on stderr.
int runPdf(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The program that writes the PDF document, beside tevorin-cli.
inline constexpr char kPdfWriterName[] = "tevorin-cli-pdf";

// ics --month M --year Y --months N --out PATH|- [--israel] [--ashkenazi] [--hebrew] [--more-days]
//     [--dates FILE] [--learning KEYS] [--place INDEX | --lat X --lon Y --utc Z] [--no-holidays]
//     [--no-portions] [--no-omer] [--sun] [--hebrew-dates]: writes an iCalendar file, or to out
//     for "-", its log lines on err.
int runIcs(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// today [--hebrew] [--place INDEX | --lat X --lon Y --utc Z]: the notification area's text for
// today, its carriage return printed as a line break.
int runToday(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// zmanim DATE [--israel] [--more-days] [--candle-minutes N] [--havdalah-minutes M] [--place INDEX
//        | --lat X --lon Y --utc Z --zone NAME]: the day's times, NAME<TAB>H:MM, then its candle
// lighting, Havdalah and fast's beginning and end.
int runZmanim(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// candles FROM TO [--israel] [--more-days] [--candle-minutes N] [--havdalah-minutes M] [--place
//         INDEX | --lat X --lon Y --utc Z --zone NAME]: YYYY-MM-DD<TAB>KIND<TAB>H:MM for every
// candle lighting, Havdalah and fast's beginning and end of the days, in time order.
int runCandles(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// places [TEXT]: index, display text, latitude, longitude and offset of every place whose display
// text holds TEXT, compared without regard to case and accents.
int runPlaces(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// convert DATE [--after-sunset] [--hebrew]: a Gregorian date's Hebrew date as days writes it, a
// Hebrew date's YYYY-MM-DD.
int runConvert(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// anniversary --yahrzeit|--birthday DATE [--after-sunset] --from YEAR --to YEAR [--hebrew]: one
// line per day on which the date is kept in those Gregorian years, its YYYY-MM-DD and its Hebrew
// date.
int runAnniversary(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// molad YEAR [TO-YEAR] [--hebrew] [--place INDEX | --lat X --lon Y --utc Z [--zone NAME]]: one
// line per month of the Hebrew years from Tishri, its molad and the bounds of Kiddush Levana.
int runMolad(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// learning FROM TO [--schedule KEYS] [--hebrew]: YYYY-MM-DD<TAB>cycle title<TAB>reading for
// every day and chosen cycle that has a reading, the cycles in their order.
int runLearning(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
// reading DATE [--israel] [--hebrew]: the Torah reading of a Saturday or festival day,
// YYYY-MM-DD<TAB>NAME, then LABEL<TAB>PASSAGE for each aliyah, the maftir and the haftarah;
// nothing on a day without a reading of its own.
int runReading(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace tevorin::cli
