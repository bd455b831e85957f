#pragma once

// The program's one window, which owns the pages, their services and the settings.

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "settings/settings.h"
#include "settings/settings_location.h"
#include "sun/zone_clock.h"
#include "ui/window_services.h"

class QTabBar;

namespace tevorin {

class AboutPage;
class DatesPage;
class GeneratePage;
class MonthPage;
class TrayDisplay;

// The program's one window: a strip of four tabs over the month page, the Generate page, the
// Location & About page and the My dates page. It owns every page and the services they use, reads
// the place files, the settings and the dates file when it is created and writes the settings when
// it is destroyed; the dates page writes the dates file at each change.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The place files and the portions page are read from dataDir, the settings from and to
  // settings. Runs FormCreate; its errors go to the application's error report and the window
  // opens all the same.
  TForm1(std::filesystem::path dataDir, SettingsLocation settings, QWidget* parent = nullptr);
  // A portable folder: the place files, the portions page and tvrn.ini all in programDir.
  explicit TForm1(const std::filesystem::path& programDir, QWidget* parent = nullptr);
  // Runs FormDestroy.
  ~TForm1() override;

  void FormCreate();
  void FormActivate();
  void FormDestroy();
  // Writes the settings as FormDestroy does, for an end that may come without it (the session's
  // end); nothing when they are as this run wrote them last. A failure is reported.
  void writeSettings();
  // The same without a report, for an end where no message can be shown; throws FileError.
  void saveSettings();
  void TabControl1Change();
  // The user chose the rules or the name forms: the month page and the dates page are drawn again
  // with them, and the notification area follows at once: its reminders depend on the rules too.
  void RulesGroupBoxChange(const Rules& rules);
  // The daily learning chosen: the month page and the notification area follow it at once.
  void LearningGroupBoxChange(const LearningCycles& cycles);
  // The user chose the clock or the minutes of the times: the month page, the note and the
  // notification area follow at once.
  void TimesGroupBoxChange(TimesChoice chosen);
  // The user changed the dates: the month page is drawn again with them.
  void DatesPageChange(const std::vector<DateEntry>& entries);

  // Selects a tab from code, then runs TabControl1Change as the user's pick of the tab would.
  void selectTab(int index);

  // Declared before the pages, which keep a reference to it.
  WindowServices services;

  QTabBar* TabControl1 = nullptr;
  MonthPage* ScrollBox1 = nullptr;
  GeneratePage* ScrollBox2 = nullptr;
  AboutPage* ScrollBox3 = nullptr;
  DatesPage* ScrollBox4 = nullptr;
  // TrayIcon1 and Timer1.
  TrayDisplay* Tray = nullptr;

 signals:
  // The user chose a place (LocCountryComboBoxChange).
  void placeChosen();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createWindowFrame();
  void connectServices(std::filesystem::path dataDir);
  void createTabs();
  void createPages();
  void connectPages();
  void readSettings();
  void showSettings(const Settings& settings);
  // Opens the window where the user left it, or at its least size, centred, when that place is
  // not on this run's screens.
  void placeWindow(const std::optional<WindowPlacement>& kept);
  // Where the window stands now, its size when not maximised.
  WindowPlacement placementNow() const;
  // Keeps the window's rect while it is neither maximised nor minimised.
  void noteNormalRect();
  // The values of the settings file, as the pages show them.
  Settings shownSettings() const;
  // Opens a web address; the desktop's refusal is reported.
  void openLink(const std::string& address);
  // The system's clock of a zone, none when it lacks the zone; kept while the zone stays the same.
  std::shared_ptr<const ZoneClock> zoneClock(const std::string& name);
  // Clock time chosen: a zone.dat that could not be used is reported, once a run.
  void reportZoneFault();

  SettingsLocation settings_;
  // The name form the user chose, kept as chosen while a Hebrew window shows Hebrew letters.
  NameForm chosenNames_ = NameForm::Sephardi;
  // settings_.file exists but could not be read at start: it is not written at the end.
  bool settingsUnreadable_ = false;
  // The values this run wrote last, as the text of a file of them alone.
  std::optional<std::string> settingsWritten_;
  bool shown_ = false;
  bool activated_ = false;
  // The placement the settings file gave, and the one the window had when first shown: the file
  // keeps a placement once the user changed it.
  std::optional<WindowPlacement> keptPlacement_;
  std::optional<WindowPlacement> openedPlacement_;
  // The window's rect when not maximised, and the last few before it: the desktop may tell the
  // maximised size and place before it tells the window is maximised.
  QRect normalRect_;
  std::array<QRect, 3> earlierNormalRects_{};
  bool zoneFaultReported_ = false;
  // The clock of the last zone looked up, kept while the place's zone stays the same.
  std::string zoneName_;
  std::shared_ptr<const ZoneClock> zone_;
};

}  // namespace tevorin
