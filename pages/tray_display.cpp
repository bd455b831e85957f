// The notification-area icon: today's text, its timer, minimising to it and restoring from it.
#include "pages/tray_display.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "common/number_text.h"
#include "pages/month_page.h"
#include "sun/sun_times.h"
#include "times/kept_time.h"
#include "times/reminders.h"
#include "ui/desktop_notifications.h"
#include "ui/error_report.h"
#include "ui/selected_times.h"
#include "ui/shown_language.h"
#include "ui/window_services.h"
#include "views/evening_date.h"
#include "views/tray_text.h"

namespace tevorin {

namespace {

constexpr int kFirstTick = 1000;        // ms after the window's creation
constexpr int kUpdateInterval = 30000;  // ms between updates
// How long a restore waits for the window system to activate the window.
constexpr int kActivationWait = 500;  // ms
// How often a window hidden to the icon checks that the notification area is still there.
constexpr int kTrayWatch = 1000;  // ms

constexpr const char* kNoTrayTitle =
    QT_TRANSLATE_NOOP("tevorin::TrayDisplay", "Tevorin stays in the taskbar");
constexpr const char* kNoTrayBody = QT_TRANSLATE_NOOP(
    "tevorin::TrayDisplay",
    "This desktop has no notification area, so the window does not hide to one when it is "
    "minimised. Reminders still come as notifications.");

// The reminder as the icon's balloon, which the notification area shows for a few seconds.
class IconBalloon : public ReminderOutlet {
 public:
  IconBalloon(QSystemTrayIcon& icon, const std::function<bool()>& trayAvailable)
      : icon_(icon), trayAvailable_(trayAvailable) {}

  bool show(const Reminder& reminder) override {
    if (!trayAvailable() || !icon_.isVisible()) return false;
    icon_.showMessage(QString::fromStdString(reminder.title),
                      QString::fromStdString(reminder.body));
    return true;
  }

 private:
  bool trayAvailable() const { return trayAvailable_ && trayAvailable_(); }

  QSystemTrayIcon& icon_;
  const std::function<bool()>& trayAvailable_;
};

// On X11 Qt embeds the icon as a window of its own when the panel takes one; otherwise, as always
// on Wayland, the panel speaks for the icon over D-Bus. Elsewhere the system reports each click.
bool iconHasOwnWindow() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("wayland")) return false;
  if (platform != QLatin1String("xcb")) return true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(),
                     [](const QWidget* window) { return window->inherits("QSystemTrayIconSys"); });
}

}  // namespace

TrayDisplay::TrayDisplay(QWidget& window, MonthPage& monthPage, const WindowServices& services)
    : QObject(&window),
      trayAvailable(&QSystemTrayIcon::isSystemTrayAvailable),
      iconSeesEachClick(&iconHasOwnWindow),
      notifications(std::make_unique<DesktopNotifications>()),
      window_(window),
      monthPage_(monthPage),
      services_(services) {
  TrayIcon1 = new QSystemTrayIcon(window.windowIcon(), this);
  TrayIcon1->setObjectName("TrayIcon1");
  balloon = std::make_unique<IconBalloon>(*TrayIcon1, trayAvailable);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  activationWait_ = new QTimer(this);
  activationWait_->setSingleShot(true);
  activationWait_->setInterval(kActivationWait);
  trayWatch_ = new QTimer(this);
  trayWatch_->setInterval(kTrayWatch);

  createMenu();
  connect(Timer1, &QTimer::timeout, this, &TrayDisplay::Timer1Timer);
  connect(activationWait_, &QTimer::timeout, this, &TrayDisplay::finishRestore);
  connect(trayWatch_, &QTimer::timeout, this, &TrayDisplay::watchTray);
  connect(TrayIcon1, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason why) {
            if (why == QSystemTrayIcon::DoubleClick ||
                (why == QSystemTrayIcon::Trigger && !iconSeesEachClick()))
              restoreWindow();
          });
  // Watches the window's state, and the icon's own window: on X11 Qt reports only the left
  // button's double-click, which the icon's window sees with every button.
  qApp->installEventFilter(this);

  TrayIcon1->show();
  Timer1->start(kFirstTick);
}

void TrayDisplay::Timer1Timer() {
  std::string text;
  std::optional<SelectedTimes> times;
  try {
    const GregorianDate today = services_.today();
    times.emplace(services_);
    // The dates and the sun times do not depend on the rules: only the name form is taken.
    const CalendarDay day(today.month, today.day, today.year,
                          Rules{.names = services_.state.rules.names});
    // On the place's clock the Hebrew day turns at its sunset: the evening names the next day too.
    const std::string hebrewDate =
        times->zone() ? eveningHebrewDateText(day, times->sunset(civilDate(day)), services_.now())
                      : hebrewDateText(day);
    // Today's sun times and learning are the day's items, as every other output has them.
    DayItems items = SelectedTimes(services_).dayItems({.hebrewDate = false,
                                                        .portion = false,
                                                        .sunText = true,
                                                        .learning = services_.state.learning},
                                                       {});
    const std::span<const DayItem> todays = items.on(day);
    text = trayText(day, hebrewDate, traySunText(todays), services_.state.place.name,
                    holyTimeText(*times, day), trayLearningLine(day, todays), shownLanguage());
  } catch (const std::exception& error) {
    // Once a message, not one a second: what failed may well fail at every tick.
    if (Timer1->interval() != kUpdateInterval) Timer1->setInterval(kUpdateInterval);
    if (failureReported_) return;
    failureReported_ = true;
    reportError(error.what());
    return;
  }
  failureReported_ = false;

  // Qt shows a line feed, not a carriage return, as a line break.
  const QString tip = QString::fromLocal8Bit(text).replace(QChar('\r'), QChar('\n'));
  if (TrayIcon1->toolTip() != tip) TrayIcon1->setToolTip(tip);
  remind(*times);
  services_.yield();
  // Setting the same interval again would restart the countdown.
  if (Timer1->interval() != kUpdateInterval) Timer1->setInterval(kUpdateInterval);
  services_.yield();
}

// On a Friday or a festival's eve in clock time, its candle lighting, then its Havdalah.
std::string TrayDisplay::holyTimeText(SelectedTimes& times, const CalendarDay& day) {
  if (!times.zone()) return {};
  std::vector<HolyTime> coming;
  CalendarDay next(day.gregorianMonth(), day.gregorianDay(), day.gregorianYear(),
                   services_.state.rules);
  for (int i = 0; i <= kTrayHolyDaysAfter; ++i, next.nextDay()) {
    for (const HolyTime& time : times.holyTimes(next)) coming.push_back(time);
  }
  return trayHolyTimeText(services_.now(), civilDate(day), coming, *times.zone(), shownLanguage());
}

// The times of the days before (whether Shabbat or a festival is kept now), the place's day and
// the next: a reminder may come the evening before its time.
void TrayDisplay::remind(SelectedTimes& times) {
  const TimesChoice& choice = services_.state.times;
  if (!times.zone() || choice.reminderMinutes <= 0) return;
  const ZoneClock& zone = *times.zone();
  const std::chrono::sys_seconds now = services_.now();
  const auto date = std::chrono::floor<std::chrono::days>(now + zone.offsetAt(now));
  std::vector<HolyTime> coming;
  for (std::chrono::sys_days day = date - std::chrono::days(kKeptDaysBefore);
       day <= date + std::chrono::days(1); day += std::chrono::days(1)) {
    const std::chrono::year_month_day ymd(day);
    const CalendarDay calendarDay(static_cast<int32_t>(unsigned{ymd.month()}),
                                  static_cast<int32_t>(unsigned{ymd.day()}), int{ymd.year()},
                                  services_.state.rules);
    for (const HolyTime& time : times.holyTimes(calendarDay)) coming.push_back(time);
  }
  const std::string& name = services_.state.place.name;
  const std::string ownName = placeOwnName(name);
  const ReminderCheck check = giveDueReminder(now, coming, choice.reminderMinutes,
                                              choice.lastReminder, ownName.empty() ? name : ownName,
                                              zone, *notifications, *balloon, shownLanguage());
  if (check.changed) emit lastReminderChanged(check.lastKey);
}

void TrayDisplay::TrayIcon1Restore() {
  services_.showPage(kMonthPage);

  const GregorianDate today = services_.today();
  monthPage_.setYearText(integerText(today.year));
  monthPage_.setMonthText(integerText(today.month));
  services_.yield();

  services_.yield();
  monthPage_.putCaretsAtStart();
  services_.yield();
  // A month that could not be drawn has no box of today: then no box takes the focus.
  monthPage_.focusBox(monthPage_.boxOfDay(today));

  Timer1Timer();
}

bool TrayDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched->inherits("QSystemTrayIconSys")) {
    restoreWindow();
    return true;
  }
  // The icon's own window, embedded in the panel, which names it to a screen reader by its title
  // (Qt leaves embedded windows out of the program's own accessible tree); over D-Bus the panel
  // names the icon by the application's name.
  if (event->type() == QEvent::Show && watched->inherits("QSystemTrayIconSys"))
    static_cast<QWidget*>(watched)->setWindowTitle(kApplicationTitle);
  if (watched != &window_) return QObject::eventFilter(watched, event);

  switch (event->type()) {
    case QEvent::WindowActivate:
      activating_ = true;
      break;
    // Qt sends this right after the window has handled its activation.
    case QEvent::ActivationChange:
      if (activating_) {
        activating_ = false;
        if (restorePending_) QTimer::singleShot(0, this, &TrayDisplay::finishRestore);
      }
      break;
    case QEvent::WindowStateChange: {
      if (restoring_) break;
      const bool wasMinimised =
          static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
      const bool minimised = window_.windowState() & Qt::WindowMinimized;
      // Hiding inside the state change would confuse the window system; both steps wait for it.
      if (minimised && !wasMinimised && trayAvailable()) {
        QTimer::singleShot(0, this, &TrayDisplay::hideToIcon);
      } else if (minimised && !wasMinimised) {
        QTimer::singleShot(0, this, &TrayDisplay::tellNoTray);
      } else if (wasMinimised && !minimised) {
        // The system's restore command: the window is back, and shows today as after a
        // double-click.
        QTimer::singleShot(0, this, &TrayDisplay::restoreWindow);
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void TrayDisplay::hideToIcon() {
  if (!(window_.windowState() & Qt::WindowMinimized)) return;
  window_.hide();
  trayWatch_->start();
}

void TrayDisplay::tellNoTray() {
  if (noTrayTold_) return;
  noTrayTold_ = true;
  if (!notifications->show({{}, tr(kNoTrayTitle).toStdString(), tr(kNoTrayBody).toStdString()}))
    monthPage_.showMessage(tr("%1: %2").arg(tr(kNoTrayTitle), tr(kNoTrayBody)));
}

// A panel that ends takes the icon with it; the window then minimises as it would without one.
void TrayDisplay::watchTray() {
  if (trayAvailable()) return;
  trayWatch_->stop();
  if (window_.isHidden()) window_.showMinimized();
}

void TrayDisplay::restoreWindow() {
  if (restoring_) return;
  trayWatch_->stop();
  {
    const QScopedValueRollback<bool> busy(restoring_, true);
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
  }
  restorePending_ = true;
  if (window_.isActiveWindow()) {
    finishRestore();
  } else {
    activationWait_->start();
  }
}

// The window's activation draws the month again and selects the first Saturday; it reads the month
// before its yields and writes it back after them. Today's box is chosen after all that.
void TrayDisplay::finishRestore() {
  if (!restorePending_ || activating_) return;
  restorePending_ = false;
  activationWait_->stop();
  const QScopedValueRollback<bool> busy(restoring_, true);
  reportErrorsOf([this] { TrayIcon1Restore(); });
}

// What a desktop's tray icon offers on a right-click; the menu lives as long as the icon.
void TrayDisplay::createMenu() {
  TrayMenu = new QMenu(&window_);
  TrayMenu->setObjectName("TrayMenu");
  ShowAction = TrayMenu->addAction(tr("Show Tevorin"), this, &TrayDisplay::restoreWindow);
  ShowAction->setObjectName("ShowAction");
  QuitAction = TrayMenu->addAction(tr("Quit"), this, [] { QCoreApplication::quit(); });
  QuitAction->setObjectName("QuitAction");
  TrayIcon1->setContextMenu(TrayMenu);
}

}  // namespace tevorin
