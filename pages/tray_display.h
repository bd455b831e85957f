#pragma once

// Today in the notification area, and the window minimised to it and restored from it.

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "times/reminders.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

namespace tevorin {

class CalendarDay;
class MonthPage;
class SelectedTimes;
struct WindowServices;

// Today in the notification area: the icon whose tooltip carries today's dates and sun times, the
// timer that keeps it current and, in clock time, gives the reminders of candle lighting and of a
// fast's beginning, minimising the window to the icon and bringing it back on today.
class TrayDisplay : public QObject {
  Q_OBJECT

 public:
  // Shows the icon at once; the first update follows about a second later.
  TrayDisplay(QWidget& window, MonthPage& monthPage, const WindowServices& services);

  // The update: today's text on the icon and a reminder now due, then the 30-second interval. An
  // update that fails is reported once until one succeeds again; the icon keeps its last text.
  void Timer1Timer();
  // After the icon has brought the window back: the month page on today's month and today's box,
  // then the update. Throws what drawing the month throws.
  void TrayIcon1Restore();
  // What a double-click on the icon does, also for a second start of the program: shows the
  // window and brings it to the front; TrayIcon1Restore follows once the window's own activation
  // handling is over, or when the window system does not activate it at all.
  void restoreWindow();

  // Whether the desktop has a notification area now; without one the window minimises as usual,
  // and says once why it stays in the taskbar. Tests put a fixed answer in its place.
  std::function<bool()> trayAvailable;
  // Whether the icon sees each click itself and so tells a click from a double-click: true for
  // an icon with a window of its own in the panel. A notification area that speaks for the icon
  // over D-Bus sends one activation for either. Tests put a fixed answer in its place.
  std::function<bool()> iconSeesEachClick;
  // Where reminders go: the desktop's notifications, and the icon's balloon where no notification
  // service takes them. Tests put fakes in their place.
  std::unique_ptr<ReminderOutlet> notifications;
  std::unique_ptr<ReminderOutlet> balloon;

 signals:
  // The key of the last reminder given is another: a reminder was given, or a key stored under a
  // wrong clock was set aside. It is to be kept at once, so that no reminder is given twice.
  void lastReminderChanged(const std::string& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createMenu();
  void hideToIcon();
  // Without a notification area the window cannot hide to it: said once a run, as a notification
  // or else in the message bar.
  void tellNoTray();
  void watchTray();
  void finishRestore();
  // The tooltip's holy time today (trayHolyTimeText), empty in standard time.
  std::string holyTimeText(SelectedTimes& times, const CalendarDay& day);
  // The reminder due now at the selected place, if any, is given.
  void remind(SelectedTimes& times);

  QWidget& window_;
  MonthPage& monthPage_;
  const WindowServices& services_;
  bool failureReported_ = false;
  bool noTrayTold_ = false;
  bool restoring_ = false;
  bool restorePending_ = false;
  // The window's activation is being handled: it draws the month again, with yields.
  bool activating_ = false;
  QTimer* activationWait_ = nullptr;
  // Runs while the window is hidden to the icon.
  QTimer* trayWatch_ = nullptr;

  QSystemTrayIcon* TrayIcon1 = nullptr;
  QTimer* Timer1 = nullptr;
  // The icon's menu: "Show Tevorin" restores the window as a double-click does, "Quit" ends the run
  // as closing the window does.
  QMenu* TrayMenu = nullptr;
  QAction* ShowAction = nullptr;
  QAction* QuitAction = nullptr;
};

}  // namespace tevorin
