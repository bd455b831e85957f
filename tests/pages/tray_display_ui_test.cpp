// The notification-area icon on a clock the test sets: its tooltip through the day, its menu, and
// the reminder before candle lighting and fasts.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/interface_translation.h"
#include "common/number_text.h"
#include "pages/about_page.h"
#include "pages/location_group.h"
#include "pages/month_page.h"
#include "pages/rules_group.h"
#include "pages/times_group.h"
#include "pages/tray_display.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"
#include "times/reminders.h"

namespace tevorin {
namespace {

// Lets events run until the condition holds; false when it did not within five seconds.
bool eventually(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 5000);
}

// Stands for the desktop's notifications or the icon's balloon: keeps "title / body" of each
// reminder it is given, and takes it or not.
class RecordingOutlet : public ReminderOutlet {
 public:
  RecordingOutlet(std::vector<std::string>& shown, bool takes = true)
      : shown_(shown), takes_(takes) {}
  bool show(const Reminder& reminder) override {
    shown_.push_back(reminder.title + " / " + reminder.body);
    return takes_;
  }

 private:
  std::vector<std::string>& shown_;
  bool takes_;
};

// Lets deferred work finish, a restore waiting in vain for the window's activation included.
void settle() {
  QTest::qWait(700);
}

// The real window in a program folder of its own, on a clock the test sets, with errors recorded
// instead of shown.
class TrayTest : public testing::WindowTest {
 protected:
  void TearDown() override {
    form.reset();
    WindowTest::TearDown();
  }

  // Gamma's line has no comma; Beta's latitude is not a number.
  void writeFaultyPlaces() const {
    writeFile("locco.dat", "Alpha, A\r\nGamma\r\nBeta, B\r\n");
    writeFile("lat.dat", "31.78\r\n40.71\r\nx\r\n");
    writeFile("long.dat", "35.22\r\n-74.01\r\n-20\r\n");
    writeFile("uto.dat", "2\r\n-5\r\n-5\r\n");
  }

  void openWindow() {
    form = WindowTest::openWindow();
    form->services.today = [this] { return today; };
    tray = form->Tray;
    page = form->ScrollBox1;
    // No test reaches the desktop's own notifications.
    tray->notifications = std::make_unique<RecordingOutlet>(notified);
    tray->balloon = std::make_unique<RecordingOutlet>(balloons);
  }

  // As plain text, which the test framework prints readably.
  std::string tooltip() const {
    return testing::control<QSystemTrayIcon>(tray, "TrayIcon1")->toolTip().toStdString();
  }
  std::string message() const {
    return testing::control<QLabel>(page, "MessStaticText")->text().toStdString();
  }

  // The user picks the next or the previous place with the keyboard.
  void choosePlace(Qt::Key key) const {
    QTest::keyClick(
        testing::control<QComboBox>(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"),
                                    "LocCountryComboBox"),
        key);
  }

  void showActive() const {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  int focusedBox() const {
    for (int n = 1; n <= 42; ++n)
      if (form->focusWidget() == testing::controls<DayBox>(page, "RichEdit", 42)[n - 1]) return n;
    return 0;
  }

  GregorianDate today{2007, 9, 17};
  std::unique_ptr<TForm1> form;
  TrayDisplay* tray = nullptr;
  MonthPage* page = nullptr;
  // What reached the desktop's notifications and the icon's balloon.
  std::vector<std::string> notified;
  std::vector<std::string> balloons;
};

TEST_F(TrayTest, FirstTickShowsTodayThenEveryThirtySeconds) {
  copyShippedPlaces();
  openWindow();
  EXPECT_TRUE(testing::control<QSystemTrayIcon>(tray, "TrayIcon1")->isVisible());
  EXPECT_FALSE(testing::control<QSystemTrayIcon>(tray, "TrayIcon1")->icon().isNull());
  EXPECT_TRUE(testing::control<QTimer>(tray, "Timer1")->isActive());
  if (tooltip().empty()) {
    EXPECT_EQ(testing::control<QTimer>(tray, "Timer1")->interval(), 1000);
  }

  EXPECT_TRUE(eventually([&] { return !tooltip().empty(); }));
  EXPECT_EQ(tooltip(), "September 17, 2007 - 5 Tishri 5768\n5:25/17:41 @ Jerusalem");
  EXPECT_EQ(testing::control<QTimer>(tray, "Timer1")->interval(), 30000);

  // Nothing carries over: the first update after midnight shows the new day.
  today = {2007, 9, 18};
  tray->Timer1Timer();
  EXPECT_EQ(tooltip(), "September 18, 2007 - 6 Tishri 5768\n5:26/17:40 @ Jerusalem");
  EXPECT_TRUE(errors.empty());
}

// In clock time the tooltip gives the place's clock, as tevorin-cli today --clock does.
TEST_F(TrayTest, ClockTimeReachesTheTooltip) {
  copyShippedPlaces();
  writeFile("tvrn.ini", "[Location]\nListCountry=7615\n[Times]\nClockTime=1\n");
  openWindow();
  // Mornings in New York: the Hebrew day is still the civil day's.
  using namespace std::chrono;
  sys_seconds now = sys_days{2026y / 7 / 1} + 13h;
  form->services.now = [&] { return now; };
  today = {2026, 7, 1};
  tray->Timer1Timer();
  EXPECT_EQ(tooltip(), "July 1, 2026 - 16 Tammuz 5786\n5:28/20:31 @ New York");
  today = {2026, 12, 15};
  now = sys_days{2026y / 12 / 15} + 14h;
  tray->Timer1Timer();
  EXPECT_EQ(tooltip(), "December 15, 2026 - 5 Tevet 5787\n7:13/16:29 @ New York");
  EXPECT_TRUE(errors.empty());
}

// In clock time on a Friday or a festival's eve the tooltip gives the candles until they are lit,
// then the Havdalah that ends the day of rest. New York.
TEST_F(TrayTest, OnAFridayTheTooltipGivesTheCandlesThenTheHavdalah) {
  using namespace std::chrono;
  copyShippedPlaces();
  writeFile("tvrn.ini", "[Location]\nListCountry=7615\n[Times]\nClockTime=1\n");
  openWindow();
  sys_seconds now{};
  form->services.now = [&] { return now; };
  const struct {
    GregorianDate today;
    sys_seconds now;
    const char* tooltip;
  } steps[] = {
      {{2026, 12, 18},
       sys_days{2026y / 12 / 18} + 20h,
       "December 18, 2026 - 8 Tevet 5787\nCandles 16:12 @ New York"},
      {{2026, 12, 18},
       sys_days{2026y / 12 / 18} + 21h + 12min,
       "December 18, 2026 - 8 Tevet 5787\nHavdalah 17:16 @ New York"},
      // Rosh Hashanah on Shabbat and Sunday, lit on Friday.
      {{2026, 9, 11},
       sys_days{2026y / 9 / 11} + 23h,
       "September 11, 2026 - 29 Elul 5786\nHavdalah Sunday 19:49"},
      {{2026, 12, 17},
       sys_days{2026y / 12 / 17} + 20h,
       "December 17, 2026 - 7 Tevet 5787\n7:14/16:30 @ New York"},
  };
  for (const auto& step : steps) {
    today = step.today;
    now = step.now;
    tray->Timer1Timer();
    EXPECT_EQ(tooltip(), step.tooltip);
  }
  EXPECT_TRUE(errors.empty());
}

// In clock time the Hebrew day turns at the place's sunset (16:36 in Jerusalem on 13 December 2026,
// 14:36 UTC): the evening's tooltip and the month page's line for today name the next day too,
// and no other day's line does.
TEST_F(TrayTest, InClockTimeTheEveningNamesTheNextHebrewDay) {
  using namespace std::chrono;
  copyShippedPlaces();
  writeFile("tvrn.ini", "[Times]\nClockTime=1\n");
  today = {2026, 12, 13};
  sys_seconds now = sys_days{2026y / 12 / 13} + 12h;
  openWindow();
  form->services.now = [&] { return now; };
  MonthPage& month = *form->ScrollBox1;
  testing::control<QLineEdit>(&month, "YearEdit1")->setText("2026");
  testing::control<QLineEdit>(&month, "MonthEdit1")->setText("12");
  // 1 December 2026 is a Tuesday, in the third box.
  constexpr int kToday = 15;
  ASSERT_TRUE(month.boxHint(kToday).startsWith(" Sunday, December 13, 2026 - 3 Tevet 5787 - "));
  tray->Timer1Timer();
  EXPECT_EQ(tooltip(), "December 13, 2026 - 3 Tevet 5787\n6:30/16:36 @ Jerusalem");
  now = sys_days{2026y / 12 / 13} + 18h;
  tray->Timer1Timer();
  EXPECT_EQ(tooltip(), "December 13, 2026 - 3 Tevet 5787, from sunset 4 Tevet");
  EXPECT_TRUE(
      month.boxHint(kToday).startsWith(" Sunday, December 13, 2026 - 3 Tevet 5787, from sunset 4 "
                                       "Tevet - Sunrise/Sunset: 6:30/16:36"))
      << month.boxHint(kToday).toStdString();
  EXPECT_TRUE(month.boxHint(kToday + 1).startsWith(" Monday, December 14, 2026 - 4 Tevet 5787 - "));

  // In standard time the Hebrew date is the day's until midnight.
  QTest::mouseClick(testing::control<QRadioButton>(
                        testing::control<TimesGroup>(form->ScrollBox3, "TimesGroupBox"),
                        "StandardTimeRadioButton"),
                    Qt::LeftButton);
  EXPECT_TRUE(month.boxHint(kToday).startsWith(" Sunday, December 13, 2026 - 3 Tevet 5787 - "));
}

// In clock time the icon reminds of candle lighting and of a fast's beginning within the lead,
// once, also across a restart; never of a time gone by, and never in standard time.
TEST_F(TrayTest, AReminderIsGivenOnceWithinItsLead) {
  using namespace std::chrono;
  copyShippedPlaces();
  // Jerusalem: candles at 18:10 on Friday 11 September 2026 (15:10 UTC), the fast of Gedalia
  // from 5:09 on the 14th (2:09 UTC).
  writeFile("tvrn.ini", "[Times]\nClockTime=1\n");
  sys_seconds now{};
  std::vector<std::string> given;
  const auto open = [&] {
    openWindow();
    form->services.now = [&] { return now; };
    tray->notifications = std::make_unique<RecordingOutlet>(given);
  };
  const struct {
    bool restart;
    sys_seconds now;
    std::size_t given;
  } steps[] = {
      {false, sys_days{2026y / 9 / 11} + 14h + 39min, 0},  // 31 minutes before
      {false, sys_days{2026y / 9 / 11} + 14h + 40min, 1},
      {false, sys_days{2026y / 9 / 11} + 14h + 50min, 1},  // not twice
      {true, sys_days{2026y / 9 / 11} + 14h + 55min, 1},   // nor after a restart
      {false, sys_days{2026y / 9 / 14} + 2h + 10min, 1},   // the fast has begun
      {false, sys_days{2026y / 9 / 14} + 1h + 50min, 2},   // a late start within the lead
  };
  open();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.now.time_since_epoch().count());
    if (step.restart) {
      form.reset();
      open();
    }
    now = step.now;
    tray->Timer1Timer();
    EXPECT_EQ(given.size(), step.given);
  }
  ASSERT_EQ(given.size(), 2u);
  EXPECT_EQ(given[0], "Candle lighting in 30 minutes / At 18:10 in Jerusalem");
  EXPECT_EQ(given[1], "Tzom Gedalia begins in 19 minutes / At 5:09 in Jerusalem");
  EXPECT_NE(readFile("tvrn.ini").find("LastReminder=2026-09-14 fast"), std::string::npos);

  // Standard time reminds of nothing.
  form.reset();
  writeFile("tvrn.ini", "[Times]\nClockTime=0\n");
  open();
  now = sys_days{2026y / 9 / 11} + 14h + 50min;
  tray->Timer1Timer();
  EXPECT_EQ(given.size(), 2u);
  EXPECT_TRUE(errors.empty());
}

// A Hebrew window reminds in Hebrew, the fast named in Hebrew letters; its menu speaks Hebrew.
TEST_F(TrayTest, AHebrewWindowRemindsInHebrew) {
  using namespace std::chrono;
  copyShippedPlaces();
  writeFile("tvrn.ini", "[Times]\nClockTime=1\n[Interface]\nLanguage=he\n");
  const InterfaceTranslation hebrew(startLanguage({dir_ / "tvrn.ini", dir_ / "tvrn.ini"}));
  std::vector<std::string> given;
  openWindow();
  form->services.now = [] { return sys_days{2026y / 9 / 14} + 1h + 50min; };
  tray->notifications = std::make_unique<RecordingOutlet>(given);
  tray->Timer1Timer();
  EXPECT_EQ(given, std::vector<std::string>{"תחילת צום גדליה בעוד 19 דקות / בשעה 5:09, Jerusalem"});
  // The tooltip's own words too: the Gregorian month as Hebrew calendars name it.
  EXPECT_TRUE(tooltip().starts_with("17 בספטמבר 2007 - ")) << tooltip();
  const auto* menu = testing::control<QMenu>(form, "TrayMenu");
  EXPECT_EQ(testing::control<QAction>(menu, "ShowAction")->text().toStdString(), "הצגת Tevorin");
  EXPECT_EQ(testing::control<QAction>(menu, "QuitAction")->text().toStdString(), "יציאה");
  EXPECT_TRUE(errors.empty());
}

// The Friday after the first day of Pesach 5786 (3 April 2026) is a festival day in the diaspora
// only, on which no reminder rings: switching to Israel reminds of Shabbat's candles at once, not
// at the next tick.
TEST_F(TrayTest, SwitchingIsraelOrTheDiasporaUpdatesTheRemindersAtOnce) {
  using namespace std::chrono;
  copyShippedPlaces();
  // Jerusalem, 17:49 IDT: candles at 18:19.
  writeFile("tvrn.ini", "[Times]\nClockTime=1\n[Rules]\nInIsrael=0\n");
  openWindow();
  std::vector<std::string> given;
  form->services.now = [] { return sys_days{2026y / 4 / 3} + 14h + 49min; };
  tray->notifications = std::make_unique<RecordingOutlet>(given);
  tray->Timer1Timer();
  ASSERT_TRUE(given.empty()) << given.front();
  QTest::mouseClick(
      testing::control<QRadioButton>(
          testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "IsraelRadioButton"),
      Qt::LeftButton);
  EXPECT_EQ(given,
            std::vector<std::string>{"Candle lighting in 30 minutes / At 18:19 in Jerusalem"});
  EXPECT_TRUE(errors.empty());
}

// Without a notification service the reminder comes as the icon's balloon; a key stored under a
// clock set to 2030 holds nothing back and is written healed at the first tick, a reminder or not.
TEST_F(TrayTest, RemindersReachThePersonWithoutAServiceAndAfterAWrongClock) {
  using namespace std::chrono;
  copyShippedPlaces();
  writeFile("tvrn.ini", "[Times]\nClockTime=1\nLastReminder=2030-01-04 candles\n");
  openWindow();
  sys_seconds now = sys_days{2026y / 9 / 11} + 10h;
  form->services.now = [&] { return now; };
  tray->notifications = std::make_unique<RecordingOutlet>(notified, false);
  tray->balloon = std::make_unique<RecordingOutlet>(balloons);
  tray->Timer1Timer();
  EXPECT_TRUE(balloons.empty());
  EXPECT_NE(readFile("tvrn.ini").find("LastReminder=\r\n"), std::string::npos);
  now = sys_days{2026y / 9 / 11} + 14h + 40min;
  tray->Timer1Timer();
  EXPECT_EQ(notified.size(), 1U);
  EXPECT_EQ(balloons,
            std::vector<std::string>{"Candle lighting in 30 minutes / At 18:10 in Jerusalem"});
  EXPECT_NE(readFile("tvrn.ini").find("LastReminder=2026-09-11 candles"), std::string::npos);
  EXPECT_TRUE(errors.empty());
}

// Without a notification area the window minimises to the taskbar and says why once a run; the
// reminders still come as notifications.
TEST_F(TrayTest, WithoutANotificationAreaTheWindowSaysOnceWhyItStays) {
  copyShippedPlaces();
  openWindow();
  showActive();
  tray->trayAvailable = [] { return false; };
  for (int i = 0; i < 2; ++i) {
    form->setWindowState(Qt::WindowMinimized);
    settle();
    EXPECT_TRUE(form->isVisible());
    form->setWindowState(Qt::WindowNoState);
    settle();
  }
  ASSERT_EQ(notified.size(), 1U);
  EXPECT_EQ(notified[0].rfind("Tevorin stays in the taskbar / ", 0), 0U) << notified[0];
  EXPECT_TRUE(balloons.empty());

  // Without a notification service either, the message bar says it.
  form.reset();
  notified.clear();
  openWindow();
  showActive();
  tray->trayAvailable = [] { return false; };
  tray->notifications = std::make_unique<RecordingOutlet>(notified, false);
  form->setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(eventually([&] { return message().starts_with("Tevorin stays in the taskbar: "); }))
      << message();
  EXPECT_TRUE(errors.empty());
}

TEST_F(TrayTest, ChoosingAPlaceUpdatesTheTooltipAtOnce) {
  writeFaultyPlaces();
  openWindow();
  errors.clear();  // Beta's latitude, said at the start
  tray->Timer1Timer();
  ASSERT_EQ(tooltip(), "September 17, 2007 - 5 Tishri 5768\n5:25/17:41 @ Alpha");

  choosePlace(Qt::Key_Down);
  EXPECT_EQ(tooltip(), "September 17, 2007 - 5 Tishri 5768\n5:39/18:01 @ ")
      << "a place without a comma has no own name";
  EXPECT_TRUE(errors.empty());
}

// The rules' name form reaches the icon at once; Israel's rules and More days change nothing there.
TEST_F(TrayTest, HebrewLettersReachTheTooltipAtOnce) {
  writeFaultyPlaces();
  openWindow();
  errors.clear();  // Beta's latitude, said at the start
  tray->Timer1Timer();
  const std::string english = "September 17, 2007 - 5 Tishri 5768\n5:25/17:41 @ Alpha";
  ASSERT_EQ(tooltip(), english);
  QTest::mouseClick(
      testing::control<QRadioButton>(
          testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "IsraelRadioButton"),
      Qt::LeftButton);
  QTest::mouseClick(
      testing::control<QCheckBox>(testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"),
                                  "MoreDaysCheckBox"),
      Qt::LeftButton);
  EXPECT_EQ(tooltip(), english);
  QTest::mouseClick(
      testing::control<QRadioButton>(
          testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "HebrewRadioButton"),
      Qt::LeftButton);
  EXPECT_EQ(tooltip(), "September 17, 2007 - ה׳ תשרי תשס״ח\n5:25/17:41 @ Alpha");
  QTest::mouseClick(
      testing::control<QRadioButton>(
          testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "SephardiRadioButton"),
      Qt::LeftButton);
  EXPECT_EQ(tooltip(), english);
  EXPECT_TRUE(errors.empty());
}

// A place file's line that is no place is said once, at the start, naming the file and the line;
// the place shows no sun times, and nothing fails at every tick.
TEST_F(TrayTest, APlaceThatCannotBeUsedIsSaidOnceAndShowsNoSunTimes) {
  writeFaultyPlaces();
  openWindow();
  EXPECT_EQ(errors, std::vector<std::string>{(dir_ / "lat.dat").string() +
                                             ", line 3: 'x' is not a valid floating point value"});
  errors.clear();
  testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->setSelectedIndex(1);
  choosePlace(Qt::Key_Down);  // Beta
  for (int tick = 0; tick < 3; ++tick) tray->Timer1Timer();
  EXPECT_EQ(tooltip(), "September 17, 2007 - 5 Tishri 5768\n--:--/--:-- @ Beta");
  EXPECT_EQ(testing::control<QTimer>(tray, "Timer1")->interval(), 30000);
  EXPECT_TRUE(errors.empty());
}

// An update that fails (the clock cannot be read) is reported once until an update succeeds again;
// the icon keeps its last text.
TEST_F(TrayTest, AFailingUpdateIsReportedOnceAndKeepsTheLastText) {
  copyShippedPlaces();
  openWindow();
  tray->Timer1Timer();
  const std::string before = tooltip();
  const auto clock = form->services.today;
  const auto failing = []() -> GregorianDate { throw std::runtime_error("no clock"); };
  form->services.today = failing;
  for (int tick = 0; tick < 3; ++tick) tray->Timer1Timer();
  EXPECT_EQ(errors, std::vector<std::string>{"no clock"});
  EXPECT_EQ(tooltip(), before);
  EXPECT_EQ(testing::control<QTimer>(tray, "Timer1")->interval(), 30000)
      << "a failure must not come back every second";
  form->services.today = clock;
  tray->Timer1Timer();
  form->services.today = failing;
  tray->Timer1Timer();  // a new failure is news again
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TrayTest, AFailingFirstUpdateDoesNotComeBackEverySecond) {
  copyShippedPlaces();
  openWindow();
  form->services.today = []() -> GregorianDate { throw std::runtime_error("no clock"); };
  EXPECT_TRUE(eventually([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<std::string>{"no clock"});
  EXPECT_EQ(testing::control<QTimer>(tray, "Timer1")->interval(), 30000);
  EXPECT_TRUE(tooltip().empty());
}

struct RestoreCase {
  const char* what;
  GregorianDate today;
  int box;
  const char* weekday;
  const char* dateLine;  // the tooltip's first line
};

const RestoreCase kRestoreCases[] = {
    {"day 1 on a Saturday", {2007, 9, 17}, 23, "Monday", "September 17, 2007 - 5 Tishri 5768"},
    {"the 31st of a month that begins on a Saturday",
     {2007, 12, 31},
     37,
     "Monday",
     "December 31, 2007 - 22 Tevet 5768"},
    {"day 1 on a Sunday", {2007, 7, 1}, 1, "Sunday", "July 1, 2007 - 15 Tammuz 5767"},
    {"the last day of a four-week February",
     {2009, 2, 28},
     28,
     "Saturday",
     "February 28, 2009 - 4 Adar 5769"},
};

TEST_F(TrayTest, DoubleClickBringsTheWindowBackOnToday) {
  copyShippedPlaces();
  openWindow();
  showActive();
  for (const RestoreCase& c : kRestoreCases) {
    SCOPED_TRACE(c.what);
    form->selectTab(1);
    testing::control<QLineEdit>(page, "YearEdit1")->setText("2010");
    testing::control<QLineEdit>(page, "MonthEdit1")->setText("5");
    today = c.today;

    emit testing::control<QSystemTrayIcon>(tray, "TrayIcon1")
        ->activated(QSystemTrayIcon::DoubleClick);

    EXPECT_EQ(form->TabControl1->currentIndex(), 0);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(testing::control<QLineEdit>(page, "YearEdit1")->text().toStdString(),
              std::to_string(c.today.year));
    EXPECT_EQ(testing::control<QLineEdit>(page, "MonthEdit1")->text().toStdString(),
              std::to_string(c.today.month));
    EXPECT_EQ(testing::control<QComboBox>(page, "MonthComboBox1")->currentIndex(),
              c.today.month - 1);
    EXPECT_EQ(focusedBox(), c.box);
    // The message bar shows the box's detail text: " Monday, September 17, 2007 - 5 Tishri ..."
    EXPECT_TRUE(
        message().starts_with(" " + std::string(c.weekday) + ", " + c.dateLine + " - Sunrise/"))
        << message();
    EXPECT_TRUE(tooltip().starts_with(std::string(c.dateLine) + '\n')) << tooltip();
  }
  EXPECT_TRUE(errors.empty());
}

// A right-click on the icon offers what a tray icon of a desktop program offers.
TEST_F(TrayTest, TheIconsMenuShowsTheWindowOnTodayOrEndsTheRun) {
  copyShippedPlaces();
  openWindow();
  showActive();
  const QMenu* menu = testing::control<QSystemTrayIcon>(tray, "TrayIcon1")->contextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "TrayMenu");
  std::vector<std::string> items;
  for (const QAction* action : menu->actions()) items.push_back(action->text().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"Show Tevorin", "Quit"}));

  form->selectTab(1);
  testing::control<QLineEdit>(page, "YearEdit1")->setText("2010");
  today = {2007, 9, 17};
  testing::control<QAction>(menu, "ShowAction")->trigger();
  EXPECT_EQ(form->TabControl1->currentIndex(), 0);
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "September 2007");
  EXPECT_EQ(focusedBox(), 23);

  // Quit ends the event loop, as closing the window does; the window's end writes the settings.
  QTimer::singleShot(0, testing::control<QAction>(menu, "QuitAction"), &QAction::trigger);
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TrayTest, MinimisingHidesTheWindowOnlyWhereTheIconCanBringItBack) {
  copyShippedPlaces();
  openWindow();
  showActive();

  tray->trayAvailable = [] { return false; };
  form->setWindowState(Qt::WindowMinimized);
  settle();
  EXPECT_TRUE(form->isVisible()) << "without a notification area the window minimises as usual";
  // The system's restore command brings it back on today, like the icon.
  form->selectTab(2);
  form->setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(eventually([&] { return focusedBox() == 23; }));
  EXPECT_EQ(form->TabControl1->currentIndex(), 0);

  tray->trayAvailable = [] { return true; };
  form->setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(eventually([&] { return !form->isVisible(); }));

  form->selectTab(1);
  emit testing::control<QSystemTrayIcon>(tray, "TrayIcon1")
      ->activated(QSystemTrayIcon::DoubleClick);
  settle();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isMinimized());
  EXPECT_EQ(form->TabControl1->currentIndex(), 0);
  EXPECT_EQ(focusedBox(), 23);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TrayTest, ANotificationAreaThatGoesAwayGivesTheHiddenWindowBackMinimised) {
  copyShippedPlaces();
  openWindow();
  showActive();
  bool trayThere = true;
  tray->trayAvailable = [&] { return trayThere; };
  form->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(eventually([&] { return !form->isVisible(); }));

  // The panel that held the icon ends: the icon goes with it.
  trayThere = false;
  EXPECT_TRUE(eventually([&] { return form->isVisible(); }));
  EXPECT_TRUE(form->isMinimized());

  // Restored the usual way, it comes back on today as after a double-click.
  form->selectTab(2);
  form->setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(eventually([&] { return focusedBox() == 23; }));
  EXPECT_EQ(form->TabControl1->currentIndex(), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TrayTest, TheWindowsLateActivationLeavesTodaysBoxSelected) {
  copyShippedPlaces();
  openWindow();
  showActive();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  // The activation comes back from the window system after the handler's yields, as on a busy
  // desktop; the window's activation draws the month again and selects the first Saturday.
  form->services.yield = [] {};
  emit testing::control<QSystemTrayIcon>(tray, "TrayIcon1")
      ->activated(QSystemTrayIcon::DoubleClick);
  settle();
  EXPECT_TRUE(form->isActiveWindow());
  EXPECT_EQ(focusedBox(), 23);
  EXPECT_TRUE(message().starts_with(" Monday, September 17, 2007 - ")) << message();
}

// Sees whether the window is handling its activation now.
class ActivationWatch : public QObject {
 public:
  bool handling = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) handling = true;
    if (event->type() == QEvent::ActivationChange) handling = false;
    return false;
  }
};

TEST_F(TrayTest, ADoubleClickDuringTheWindowsActivationWaitsForItsEnd) {
  copyShippedPlaces();
  openWindow();
  showActive();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form->selectTab(2);

  // The activation reads the month, draws twice with yields and writes it back; a restore run
  // inside those yields would be undone.
  ActivationWatch watch;
  form->installEventFilter(&watch);
  bool clicked = false;
  const std::function<void()> yield = form->services.yield;
  form->services.yield = [&] {
    yield();
    if (!watch.handling || clicked) return;
    clicked = true;
    emit testing::control<QSystemTrayIcon>(tray, "TrayIcon1")
        ->activated(QSystemTrayIcon::DoubleClick);
  };
  form->activateWindow();
  settle();
  ASSERT_TRUE(clicked);
  EXPECT_EQ(form->TabControl1->currentIndex(), 0);
  EXPECT_EQ(testing::control<QLineEdit>(page, "MonthEdit1")->text().toStdString(), "9");
  EXPECT_EQ(focusedBox(), 23);
}

TEST_F(TrayTest, SingleClicksDoNothing) {
  copyShippedPlaces();
  openWindow();
  showActive();
  tray->iconSeesEachClick = [] { return true; };
  form->selectTab(2);
  for (auto why :
       {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick})
    emit testing::control<QSystemTrayIcon>(tray, "TrayIcon1")->activated(why);
  EXPECT_EQ(form->TabControl1->currentIndex(), 2);
}

// A notification area that speaks for the icon over D-Bus sends one activation, for a click and
// a double-click alike.
TEST_F(TrayTest, AnIconThatCannotTellClicksApartComesBackOnItsActivation) {
  copyShippedPlaces();
  openWindow();
  showActive();
  tray->iconSeesEachClick = [] { return false; };
  tray->trayAvailable = [] { return true; };
  form->selectTab(2);
  form->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(eventually([&] { return !form->isVisible(); }));

  emit testing::control<QSystemTrayIcon>(tray, "TrayIcon1")->activated(QSystemTrayIcon::Trigger);
  settle();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isMinimized());
  EXPECT_EQ(form->TabControl1->currentIndex(), 0);
  EXPECT_EQ(focusedBox(), 23);

  form->selectTab(2);
  for (auto why : {QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick})
    emit testing::control<QSystemTrayIcon>(tray, "TrayIcon1")->activated(why);
  EXPECT_EQ(form->TabControl1->currentIndex(), 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TrayTest, ARestoreWithoutAMonthViewFocusesNoHiddenBox) {
  writeFaultyPlaces();
  openWindow();
  showActive();
  emit testing::control<QSystemTrayIcon>(tray, "TrayIcon1")
      ->activated(QSystemTrayIcon::DoubleClick);
  ASSERT_EQ(focusedBox(), 23);
  const std::string alpha = tooltip();

  // The month cannot be drawn: its render stops at its first wait.
  form->services.yield = [] { throw std::runtime_error("drawing stopped"); };
  errors.clear();
  today = {2007, 12, 31};
  EXPECT_THROW(tray->TrayIcon1Restore(), std::runtime_error);

  for (QTextEdit* box : testing::controls<DayBox>(page, "RichEdit", 42))
    EXPECT_TRUE(box->isHidden());
  EXPECT_EQ(focusedBox(), 0);
  EXPECT_EQ(tooltip(), alpha);
}

}  // namespace
}  // namespace tevorin
