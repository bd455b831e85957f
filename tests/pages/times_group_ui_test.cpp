// The Sun times group: standard or clock time in the detail line, the boxes and the documents, as
// tevorin-cli gives them, the [Times] keys, and a place or a zone file without a zone.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <string>

#include "pages/about_page.h"
#include "pages/generate_page.h"
#include "pages/location_group.h"
#include "pages/month_page.h"
#include "pages/times_group.h"
#include "pages/tray_display.h"
#include "tests/support/cli_run.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"

namespace tevorin::testing {
namespace {

constexpr int kNewYork = 7615;
constexpr int kJerusalem = 4935;

class TimesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copyShippedPlaces();
    fs::copy_file(fs::path(TEVORIN_BIN_DIR) / "Parsh.htm", dir_ / "Parsh.htm");
  }

  std::unique_ptr<TForm1> openAt(int place, bool clockTime) {
    writeFile("tvrn.ini", "[Location]\nListCountry=" + std::to_string(place) +
                              "\n[Times]\nClockTime=" + (clockTime ? "1" : "0") + "\n");
    return openWindow();
  }

  static void showMonth(TForm1& form, int month, int year) {
    testing::control<QLineEdit>(form.ScrollBox1, "YearEdit1")->setText(QString::number(year));
    testing::control<QLineEdit>(form.ScrollBox1, "MonthEdit1")->setText(QString::number(month));
  }

  static const DayBox* boxOf(const TForm1& form, int day) {
    for (const DayBox* box : testing::controls<DayBox>(form.ScrollBox1, "RichEdit", 42)) {
      if (!box->isHidden() && box->toPlainText().split('\n').first() == QString::number(day))
        return box;
    }
    ADD_FAILURE() << "no box for day " << day;
    return testing::controls<DayBox>(form.ScrollBox1, "RichEdit", 42)[0];
  }

  // The lines of a day's box after its day number and its Hebrew date, whole: from its tooltip
  // when the box cannot show them all.
  static std::string boxLines(const TForm1& form, int day) {
    const DayBox* box = boxOf(form, day);
    if (box->toolTip().isEmpty())
      return box->toPlainText().split('\n').mid(2).join(" / ").toStdString();
    QTextDocument tip;
    tip.setHtml(box->toolTip());
    return tip.toPlainText().split('\n').join(" / ").toStdString();
  }

  static std::string detail(const TForm1& form, int day) {
    return boxOf(form, day)->hint().toStdString();
  }

  // The sun times column of tevorin-cli days for one day.
  static std::string cliSunTimes(const std::string& date, int place, bool clockTime) {
    const CliRun run = runCli("days " + date + " " + date + " --place " + std::to_string(place) +
                              (clockTime ? " --clock" : ""));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string line = run.out.substr(0, run.out.find('\n'));
    return line.substr(line.rfind('\t') + 1);
  }
};

// The detail line of a day in either clock, as tevorin-cli days gives its sun times.
TEST_F(TimesTest, TheDetailLineIsInTheChosenClock) {
  const struct {
    int place;
    bool clockTime;
    int month;
    int day;
    const char* detail;
  } cases[] = {
      {kNewYork, false, 7, 1,
       " Wednesday, July 1, 2026 - 16 Tammuz 5786 - Sunrise/Sunset: 4:29/19:29 - Location: New "
       "York, United States"},
      {kNewYork, true, 7, 1,
       " Wednesday, July 1, 2026 - 16 Tammuz 5786 - Sunrise/Sunset: 5:28/20:31 - Location: New "
       "York, United States"},
      {kNewYork, true, 12, 15,
       " Tuesday, December 15, 2026 - 5 Tevet 5787 - Sunrise/Sunset: 7:13/16:29 - Location: New "
       "York, United States"},
      {kJerusalem, true, 9, 11,
       " Friday, September 11, 2026 - 29 Elul 5786 - Candle lighting 18:10 - Sunrise/Sunset: "
       "6:21/18:51 - Location: Jerusalem, Israel"},
      {kJerusalem, true, 9, 13,
       " Sunday, September 13, 2026 - 2 Tishri 5787 - Havdalah 19:24 - Sunrise/Sunset: "
       "6:22/18:48 - Location: Jerusalem, Israel - Haftarah: Jeremiah 31:1-19"},
      {kJerusalem, false, 9, 11,
       " Friday, September 11, 2026 - 29 Elul 5786 - Sunrise/Sunset: 5:22/17:48 - Location: "
       "Jerusalem, Israel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detail);
    const auto form = openAt(c.place, c.clockTime);
    showMonth(*form, c.month, 2026);
    EXPECT_EQ(detail(*form, c.day), c.detail);
    const std::string date = "2026-" + std::string(c.month < 10 ? "0" : "") +
                             std::to_string(c.month) + "-" + (c.day < 10 ? "0" : "") +
                             std::to_string(c.day);
    EXPECT_NE(detail(*form, c.day).find(cliSunTimes(date, c.place, c.clockTime)),
              std::string::npos);
  }
  EXPECT_TRUE(errors.empty());
}

// In clock time the boxes carry the evening's and the fast's times after the day's names, as
// tevorin-cli candles gives them; standard time shows none.
TEST_F(TimesTest, TheBoxesCarryTheHolyTimesInClockTime) {
  const CliRun candles = runCli("candles 2026-09-11 2026-09-14 --place 4935");
  EXPECT_EQ(candles.out,
            "2026-09-11\tCandle lighting\t18:10\n2026-09-12\tCandle lighting\t19:26\n"
            "2026-09-13\tHavdalah\t19:24\n2026-09-14\tTzom Gedalia begins\t5:09\n"
            "2026-09-14\tTzom Gedalia ends\t19:16\n");
  const struct {
    bool clockTime;
    int day;
    const char* lines;
  } cases[] = {
      {true, 11, "Erev Rosh Hashanah / Candles 18:10"},
      {true, 12, "Rosh Hashanah / Candles 19:26"},
      {true, 13, "Rosh Hashanah / Havdalah 19:24"},
      {true, 14, "Tzom Gedalia / Fast 5:09 / Ends 19:16"},
      {true, 18, "Candles 18:01"},
      {false, 11, "Erev Rosh Hashanah"},
      {false, 14, "Tzom Gedalia"},
      {false, 18, ""},
  };
  // Where a box is too small for all its lines, the times stay whole and the names are cut.
  const struct {
    int day;
    const char* shown;
  } wholeTimes[] = {{13, "19:24"}, {14, "Fast 5:09"}, {14, "Ends 19:16"}};
  for (const bool clockTime : {true, false}) {
    const auto form = openAt(kJerusalem, clockTime);
    showMonth(*form, 9, 2026);
    for (const auto& c : cases) {
      if (c.clockTime != clockTime) continue;
      SCOPED_TRACE(c.lines);
      EXPECT_EQ(boxLines(*form, c.day), c.lines);
    }
    if (!clockTime) continue;
    for (const auto& c : wholeTimes)
      EXPECT_TRUE(boxOf(*form, c.day)->toPlainText().contains(c.shown))
          << c.shown << " in " << boxOf(*form, c.day)->toPlainText().toStdString();
  }
  EXPECT_TRUE(errors.empty());
}

// The choice takes effect at once: the month, the note, the minutes' controls and the notification
// area follow it, and it is kept in [Times].
TEST_F(TimesTest, TheChoiceTakesEffectAtOnceAndIsKept) {
  {
    const auto form = openAt(kNewYork, false);
    TimesGroup& group = *testing::control<TimesGroup>(form->ScrollBox3, "TimesGroupBox");
    EXPECT_EQ(group.title(), " Sun times ");
    EXPECT_TRUE(testing::control<QRadioButton>(&group, "StandardTimeRadioButton")->isChecked());
    EXPECT_FALSE(testing::control<QSpinBox>(&group, "CandleMinutesSpinBox")->isEnabled());
    EXPECT_FALSE(testing::control<QComboBox>(&group, "HavdalahComboBox")->isEnabled());
    EXPECT_EQ(testing::control<QSpinBox>(&group, "CandleMinutesSpinBox")->text(),
              "Custom (18 min)");
    EXPECT_TRUE(testing::control<QLabel>(
                    testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"), "NoteLabel")
                    ->text()
                    .contains("Standard Time"));
    showMonth(*form, 7, 2026);
    EXPECT_NE(detail(*form, 1).find("4:29/19:29"), std::string::npos);
    EXPECT_TRUE(testing::control<QPushButton>(form->ScrollBox1, "ZmanimButton")->isHidden());

    QTest::mouseClick(testing::control<QRadioButton>(&group, "ClockTimeRadioButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(form->services.state.times.clockTime);
    EXPECT_TRUE(testing::control<QSpinBox>(&group, "CandleMinutesSpinBox")->isEnabled());
    EXPECT_TRUE(testing::control<QLabel>(
                    testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"), "NoteLabel")
                    ->text()
                    .contains("clock time"));
    EXPECT_NE(detail(*form, 1).find("5:28/20:31"), std::string::npos);
    EXPECT_FALSE(testing::control<QPushButton>(form->ScrollBox1, "ZmanimButton")->isHidden());
    const QString tip = testing::control<QSystemTrayIcon>(form->Tray, "TrayIcon1")->toolTip();
    EXPECT_LT(tip.size(), 64);

    testing::control<QSpinBox>(&group, "CandleMinutesSpinBox")->setValue(25);
    testing::control<QComboBox>(&group, "HavdalahComboBox")->setCurrentIndex(3);
    emit testing::control<QComboBox>(&group, "HavdalahComboBox")->activated(3);
    EXPECT_EQ(form->services.state.times.candleMinutes, 25);
    EXPECT_EQ(form->services.state.times.havdalahMinutes, 72);
  }
  const std::string kept = readFile("tvrn.ini");
  EXPECT_NE(kept.find("[Times]\r\nClockTime=1\r\nCandleMinutes=25\r\nHavdalahMinutes=72\r\n"),
            std::string::npos)
      << kept;
  const auto again = openWindow();
  EXPECT_TRUE(
      testing::control<QRadioButton>(
          testing::control<TimesGroup>(again->ScrollBox3, "TimesGroupBox"), "ClockTimeRadioButton")
          ->isChecked());
  EXPECT_EQ(
      testing::control<QSpinBox>(testing::control<TimesGroup>(again->ScrollBox3, "TimesGroupBox"),
                                 "CandleMinutesSpinBox")
          ->value(),
      25);
  EXPECT_EQ(
      testing::control<QComboBox>(testing::control<TimesGroup>(again->ScrollBox3, "TimesGroupBox"),
                                  "HavdalahComboBox")
          ->currentText(),
      "72 minutes");
  EXPECT_TRUE(errors.empty());
}

// A screen reader names each minutes control by what it sets, and its caption reaches it by its
// key.
TEST_F(TimesTest, EveryMinutesControlHasANameToSayAndItsCaption) {
  const auto form = openAt(kJerusalem, true);
  const TimesGroup& group = *testing::control<TimesGroup>(form->ScrollBox3, "TimesGroupBox");
  const struct {
    QWidget* control;
    const QLabel* caption;
    const char* name;
  } controls[] = {{testing::control<QSpinBox>(&group, "CandleMinutesSpinBox"),
                   testing::control<QLabel>(&group, "CandleMinutesLabel"), "Candle lighting"},
                  {testing::control<QComboBox>(&group, "HavdalahComboBox"),
                   testing::control<QLabel>(&group, "HavdalahLabel"), "Havdalah"},
                  {testing::control<QSpinBox>(&group, "ReminderSpinBox"),
                   testing::control<QLabel>(&group, "ReminderLabel"), "Reminder"}};
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    // A drop-down is known by its choice and said with its caption's name.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.control);
    const auto captions = face->relations(QAccessible::Label);
    const QString spoken = face->role() != QAccessible::ComboBox ? face->text(QAccessible::Name)
                           : captions.isEmpty()                  ? QString("(no caption)")
                                                : captions.first().first->text(QAccessible::Name);
    EXPECT_EQ(spoken.toStdString(), c.name);
    EXPECT_EQ(c.caption->buddy(), c.control);
  }
  // The group itself is said by its own title, not by the place group's around it.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<TimesGroup*>(&group))
                ->text(QAccessible::Name)
                .toStdString(),
            "Sun times");
}

// Without zone.dat, clock time is said once at the start, naming the file, and the times stay in
// standard time; the choice stays as set.
TEST_F(TimesTest, AMissingZoneFileIsReportedOnceAndTheTimesStayInStandardTime) {
  fs::remove(dir_ / "zone.dat");
  {
    const auto form = openAt(kNewYork, true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("zone.dat"), std::string::npos) << errors[0];
    showMonth(*form, 7, 2026);
    EXPECT_EQ(detail(*form, 1),
              " Wednesday, July 1, 2026 - 16 Tammuz 5786 - Sunrise/Sunset: 4:29/19:29 (standard "
              "time: zone unknown) - Location: New York, United States");
    QTest::mouseClick(testing::control<QRadioButton>(
                          testing::control<TimesGroup>(form->ScrollBox3, "TimesGroupBox"),
                          "StandardTimeRadioButton"),
                      Qt::LeftButton);
    QTest::mouseClick(testing::control<QRadioButton>(
                          testing::control<TimesGroup>(form->ScrollBox3, "TimesGroupBox"),
                          "ClockTimeRadioButton"),
                      Qt::LeftButton);
    EXPECT_EQ(errors.size(), 1u);
  }
  EXPECT_NE(readFile("tvrn.ini").find("ClockTime=1"), std::string::npos);
}

// A zone the system does not know: standard time, and the detail line says so.
TEST_F(TimesTest, APlaceWhoseZoneIsUnknownIsShownInStandardTime) {
  std::string zones = readFile("zone.dat");
  std::size_t start = 0;
  for (int i = 0; i < kNewYork; ++i) start = zones.find('\n', start) + 1;
  const std::size_t end = zones.find('\r', start);
  ASSERT_EQ(zones.substr(start, end - start), "America/New_York");
  zones.replace(start, end - start, "Nowhere/Atlantis");
  writeFile("zone.dat", zones);
  const auto form = openAt(kNewYork, true);
  showMonth(*form, 7, 2026);
  EXPECT_NE(detail(*form, 1).find("4:29/19:29 (standard time: zone unknown)"), std::string::npos)
      << detail(*form, 1);
  EXPECT_TRUE(errors.empty());
}

// In clock time the Generate page's documents are those of tevorin-cli html --clock.
TEST_F(TimesTest, DocumentsFollowClockTimeAsTheCommandLineDoes) {
  const auto form = openAt(kJerusalem, true);
  GeneratePage& page = *form->ScrollBox2;
  testing::control<QLineEdit>(&page, "YearEdit2")->setText("2026");
  testing::control<QLineEdit>(&page, "MonthEdit2")->setText("9");
  testing::control<QLineEdit>(&page, "NoMonthEdit1")->setText("1");
  testing::control<QLineEdit>(&page, "PathEdit1")
      ->setText(QString::fromStdString((dir_ / "page.html").string()));
  testing::control<QPushButton>(&page, "GenerateBitBtn1")->click();
  const fs::path out = dir_ / "cli.html";
  const CliRun run =
      runCli("html --month 9 --year 2026 --months 1 --clock --out '" + out.string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string document = readFile("page.html");
  EXPECT_EQ(document, readFile("cli.html"));
  EXPECT_NE(document.find("Candles 18:10"), std::string::npos);
  EXPECT_TRUE(errors.empty());
}

// In clock time the calendar file holds the evening's and the fasts' times as timed events,
// without alarms, as tevorin-cli ics --sun --clock --candles writes them.
TEST_F(TimesTest, TheCalendarFileCarriesTheHolyTimesInClockTime) {
  const auto form = openAt(kJerusalem, true);
  GeneratePage& page = *form->ScrollBox2;
  testing::control<QLineEdit>(&page, "YearEdit2")->setText("2026");
  testing::control<QLineEdit>(&page, "MonthEdit2")->setText("9");
  testing::control<QLineEdit>(&page, "NoMonthEdit1")->setText("1");
  testing::control<QLineEdit>(&page, "PathEdit1")
      ->setText(QString::fromStdString((dir_ / "page.ics").string()));
  testing::control<QPushButton>(&page, "GenerateBitBtn1")->click();
  const fs::path out = dir_ / "cli.ics";
  const CliRun run = runCli("ics --month 9 --year 2026 --months 1 --sun --clock --candles --out '" +
                            out.string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The stamps say when each file was made.
  const auto unstamped = [](std::string text) {
    for (std::size_t at = text.find("DTSTAMP:"); at != std::string::npos;
         at = text.find("DTSTAMP:", at))
      text.erase(at, text.find('\n', at) + 1 - at);
    return text;
  };
  const std::string calendar = unstamped(readFile("page.ics"));
  EXPECT_EQ(calendar, unstamped(readFile("cli.ics")));
  EXPECT_NE(calendar.find("DTSTART:20260911T151000Z"), std::string::npos);
  EXPECT_NE(calendar.find("SUMMARY:Candle lighting"), std::string::npos);
  EXPECT_EQ(calendar.find("VALARM"), std::string::npos);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tevorin::testing
