// The program's one window: its tabs, its start and end, and the settings it keeps.
#include "app/main_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

#include "calendar/calendar_day.h"
#include "common/file_error.h"
#include "common/number_text.h"
#include "common/product.h"
#include "pages/about_page.h"
#include "pages/dates_page.h"
#include "pages/generate_page.h"
#include "pages/month_page.h"
#include "pages/tray_display.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "ui/design_layout.h"
#include "ui/desktop_opener.h"
#include "ui/error_report.h"
#include "ui/page_look.h"
#include "ui/program_resources.h"
#include "ui/shown_language.h"
#include "zones/system_zones.h"

namespace tevorin {

namespace {

constexpr QSize kWindowSize(665, 527);

constexpr const char* kTabCaptions[] = {QT_TRANSLATE_NOOP("tevorin::TForm1", "&Common && Hebrew"),
                                        QT_TRANSLATE_NOOP("tevorin::TForm1", "G&enerate calendar"),
                                        QT_TRANSLATE_NOOP("tevorin::TForm1", "&Location && About"),
                                        QT_TRANSLATE_NOOP("tevorin::TForm1", "&My dates")};

// Flat buttons: the chosen tab looks pressed in, the others show a frame only under the pointer.
constexpr char kTabStyle[] = R"(
QTabBar { font-size: 11px; font-weight: bold; }
QTabBar::tab { color: #000080; background: transparent; border: 1px solid transparent;
               border-radius: 3px; padding: 1px 10px; margin: 2px 2px 1px 2px; }
QTabBar::tab:hover { border-color: #8796a8; }
QTabBar::tab:selected { background: #d3dae3; border-color: #66768a #f7f9fb #f7f9fb #66768a; }
)";

// Qt's file dialog keeps its history and view in Qt's settings file of the user's configuration
// folder, which every Qt program shares; this program keeps them beside its own settings.
void keepQtSettingsBeside(const std::filesystem::path& settingsFile) {
  const QString folder =
      QFile::decodeName(std::filesystem::absolute(settingsFile).parent_path().c_str());
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder);
}

// The rules as the window applies them: a Hebrew window names every day in Hebrew letters.
Rules shownRules(Rules chosen) {
  chosen.names = shownNameForm(chosen.names);
  return chosen;
}

}  // namespace

TForm1::TForm1(std::filesystem::path dataDir, SettingsLocation settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      settings_(std::move(settings)) {
  keepQtSettingsBeside(settings_.file);
  createWindowFrame();
  connectServices(std::move(dataDir));
  createTabs();
  createPages();
  connectPages();
  try {
    FormCreate();
  } catch (const std::exception& error) {
    reportError(error.what());
  }
}

TForm1::TForm1(const std::filesystem::path& programDir, QWidget* parent)
    : TForm1(programDir, {programDir / "tvrn.ini", programDir / "tvrn.ini"}, parent) {}

void TForm1::createWindowFrame() {
  // Our own conversions never read the locale; this makes Qt's agree with them.
  QLocale::setDefault(QLocale::c());

  setObjectName("Form1");
  setWindowTitle(QString(kApplicationTitle) + " " + kVersion);
  setWindowIcon(programIcon());
  QFont font = sansSerifFont();
  font.setPixelSize(10);
  setFont(font);
  // The pages' design size is the least; the window may grow from it.
  setMinimumSize(kWindowSize);
  resize(kWindowSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TForm1::connectServices(std::filesystem::path dataDir) {
  services.zoneClock = [this](const std::string& zone) { return zoneClock(zone); };
  services.currentPage = [this] { return TabControl1->currentIndex(); };
  services.showPage = [this](int index) { selectTab(index); };
  // The window repaints while a month is drawn; the user's clicks and keys wait until it is whole,
  // or a click would land on a box still hidden.
  services.yield = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  services.today = [] { return todayLocalDate(); };
  services.now = [] {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  };
  services.openDocument = [](const std::string& target, std::function<void(bool)> done) {
    openOnDesktop(target, std::move(done));
  };
  services.dataDir = std::move(dataDir);
}

void TForm1::createTabs() {
  TabControl1 = new QTabBar(this);
  TabControl1->setObjectName("TabControl1");
  TabControl1->setDrawBase(false);
  TabControl1->setExpanding(false);
  TabControl1->setCursor(Qt::PointingHandCursor);
  TabControl1->setStyleSheet(kTabStyle);
  for (const char* caption : kTabCaptions) TabControl1->addTab(tr(caption));
  TabControl1->setGeometry(0, 0, 666, 22);
  connect(TabControl1, &QTabBar::currentChanged, this,
          [this] { reportErrorsOf([this] { TabControl1Change(); }); });
}

void TForm1::createPages() {
  ScrollBox1 = new MonthPage(services, this);
  ScrollBox1->setGeometry(2, 22, 662, 503);
  ScrollBox2 = new GeneratePage(services, this);
  ScrollBox2->setGeometry(2, 22, 662, 503);
  ScrollBox3 = new AboutPage(this);
  ScrollBox3->setGeometry(1, 22, 663, 503);
  ScrollBox4 = new DatesPage(services, this);
  ScrollBox4->setGeometry(2, 22, 662, 503);
  Tray = new TrayDisplay(*this, *ScrollBox1, services);
  // The tabs run along the top; the pages take all the room below them.
  DesignLayout* layout = layOutAsDesigned(this, kWindowSize, {Grow::Fill, Grow::Fill});
  layout->place(TabControl1, TabControl1->geometry(), {Grow::Fill, Grow::Stay});
}

void TForm1::connectPages() {
  connect(ScrollBox3, &AboutPage::placeChosen, this, [this](const Place& place) {
    services.state.place = place;
    ScrollBox3->showState(services.state);
    emit placeChosen();
  });
  connect(this, &TForm1::placeChosen, Tray, &TrayDisplay::Timer1Timer);
  // Kept at once: a reminder is not given again after a restart, nor after a crash.
  connect(Tray, &TrayDisplay::lastReminderChanged, this, [this](const std::string& key) {
    services.state.times.lastReminder = key;
    writeSettings();
  });
  connect(ScrollBox3, &AboutPage::timesChosen, this, [this](const TimesChoice& times) {
    reportErrorsOf([this, &times] { TimesGroupBoxChange(times); });
  });
  connect(ScrollBox3, &AboutPage::rulesChosen, this, [this](const Rules& rules) {
    reportErrorsOf([this, &rules] { RulesGroupBoxChange(rules); });
  });
  // Kept at once: the choice counts from the next start, which may follow a crash.
  connect(ScrollBox3, &AboutPage::languageChosen, this, [this](LanguageChoice choice) {
    services.state.language = choice;
    writeSettings();
  });
  connect(ScrollBox3, &AboutPage::learningChosen, this, [this](const LearningCycles& cycles) {
    reportErrorsOf([this, &cycles] { LearningGroupBoxChange(cycles); });
  });
  connect(ScrollBox1, &MonthPage::monthShown, this, [this](int32_t month, int32_t year) {
    services.state.month = month;
    services.state.year = year;
  });
  connect(ScrollBox4, &DatesPage::datesChanged, this,
          [this](const std::vector<DateEntry>& entries) {
            reportErrorsOf([this, &entries] { DatesPageChange(entries); });
          });
  connect(ScrollBox4, &DatesPage::goToDateRequested, this,
          [this] { reportErrorsOf([this] { ScrollBox1->GoToDateClick(); }); });
  connect(ScrollBox3, &AboutPage::webPageRequested, this, [this] { openLink(kProductWebPage); });
  connect(ScrollBox2, &GeneratePage::webPageRequested, this, [this] { openLink(kProductWebPage); });
}

TForm1::~TForm1() {
  FormDestroy();
}

void TForm1::selectTab(int index) {
  {
    const QSignalBlocker quiet(TabControl1);
    TabControl1->setCurrentIndex(index);
  }
  TabControl1Change();
}

void TForm1::FormCreate() {
  selectTab(kAboutPage);
  try {
    ScrollBox3->loadPlaces(services.dataDir);
    // Once: the places that can be used are shown with their sun times, the others without.
    if (!ScrollBox3->places().fault.empty()) reportError(ScrollBox3->places().fault);
  } catch (const FileOpenError& error) {
    reportError(error.what());
  }
  // Before the settings, whose month is then drawn with the dates.
  ScrollBox4->loadDates(datesFileLocation(settings_));
  services.state.myDates = ScrollBox4->entries();
  readSettings();
  ScrollBox4->showDates();
  if (services.state.times.clockTime) reportZoneFault();
}

void TForm1::readSettings() {
  SettingsFile file;
  try {
    file = SettingsFile::read(settings_.readFrom);
  } catch (const FileOpenError& error) {
    reportError(error.what());
    // The run goes on with the defaults. The user's own file is kept as it is; a tvrn.ini beside
    // the program only gave the first values, and the user's file is made afresh.
    if (settings_.readFrom == settings_.file)
      settingsUnreadable_ = true;
    else
      settings_.readFrom = settings_.file;
  }
  const SettingsRead read = tevorin::readSettings(file);
  if (!read.faults.empty()) {
    std::string message;
    for (const std::string& fault : read.faults)
      message += (message.empty() ? "" : "\n") + settings_.readFrom.string() + ": " + fault;
    reportError(message);
  }
  showSettings(read.values);
}

// First the rules, so that the month drawn by the later values already follows them.
void TForm1::showSettings(const Settings& settings) {
  chosenNames_ = settings.rules.names;
  services.state.rules = shownRules(settings.rules);
  services.state.language = settings.language;
  services.state.learning = settings.learning;
  services.state.times = settings.times;
  services.state.place =
      ScrollBox3->selectStoredPlace(settings.placeIndex.value_or(kDefaultPlaceIndex));
  ScrollBox3->showState(services.state);
  ScrollBox2->showChoices(settings.generate);
  services.state.month = settings.month;
  services.state.year = settings.year;
  ScrollBox1->showMonthOf(settings.month, settings.year);
  placeWindow(settings.window);
}

void TForm1::placeWindow(const std::optional<WindowPlacement>& kept) {
  keptPlacement_ = kept;
  // Otherwise the window stays as it was made: at its least size, centred.
  if (!kept) return;
  std::vector<ScreenArea> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    screens.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  if (!placementFits(*kept, screens, kWindowSize.width(), kWindowSize.height())) return;
  setGeometry(kept->left, kept->top, kept->width, kept->height);
  normalRect_ = geometry();
  if (kept->maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

WindowPlacement TForm1::placementNow() const {
  const QRect normal = isMaximized() && normalRect_.isValid() ? normalRect_ : geometry();
  return {normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()};
}

void TForm1::noteNormalRect() {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  if (geometry() == normalRect_) return;
  std::shift_right(earlierNormalRects_.begin(), earlierNormalRects_.end(), 1);
  earlierNormalRects_.front() = normalRect_;
  normalRect_ = geometry();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  noteNormalRect();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  noteNormalRect();
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMaximized()) return;
  // The rects noted on the way to the maximised size are not the user's.
  for (const QRect& earlier : earlierNormalRects_) {
    if (normalRect_.size() != geometry().size()) return;
    if (earlier.isValid()) normalRect_ = earlier;
  }
}

void TForm1::RulesGroupBoxChange(const Rules& rules) {
  chosenNames_ = rules.names;
  services.state.rules = shownRules(rules);
  ScrollBox3->showState(services.state);
  ScrollBox1->redraw();
  ScrollBox4->showDates();
  Tray->Timer1Timer();
}

void TForm1::LearningGroupBoxChange(const LearningCycles& cycles) {
  services.state.learning = cycles;
  ScrollBox3->showState(services.state);
  ScrollBox1->redraw();
  Tray->Timer1Timer();
}

void TForm1::TimesGroupBoxChange(TimesChoice chosen) {
  chosen.lastReminder = services.state.times.lastReminder;
  services.state.times = chosen;
  ScrollBox3->showState(services.state);
  if (chosen.clockTime) reportZoneFault();
  ScrollBox1->redraw();
  Tray->Timer1Timer();
}

std::shared_ptr<const ZoneClock> TForm1::zoneClock(const std::string& name) {
  if (name != zoneName_) {
    zoneName_ = name;
    zone_ = name.empty() ? nullptr : systemZoneClock(name);
  }
  return zone_;
}

void TForm1::reportZoneFault() {
  const std::string& fault = ScrollBox3->places().zoneFault;
  if (fault.empty() || zoneFaultReported_) return;
  zoneFaultReported_ = true;
  reportError(tr("%1: the sun times are in standard time")
                  .arg(QString::fromStdString(fault))
                  .toStdString());
}

void TForm1::DatesPageChange(const std::vector<DateEntry>& entries) {
  services.state.myDates = entries;
  ScrollBox1->redraw();
}

void TForm1::FormActivate() {
  try {
    ScrollBox1->redraw();
  } catch (const ConversionError& error) {
    // Closing an error's message box activates the window again: the error just shown is not
    // shown again and again.
    if (error.what() == lastReportedError()) return;
    throw;
  }
}

void TForm1::FormDestroy() {
  writeSettings();
}

void TForm1::writeSettings() {
  try {
    saveSettings();
  } catch (const FileError& error) {
    reportError(error.what());
  }
}

void TForm1::saveSettings() {
  // Written over, a file that could not be read would lose the place and all else it holds.
  if (settingsUnreadable_) return;
  const Settings values = shownSettings();
  SettingsFile alone;
  storeSettings(values, alone);
  if (alone.text() == settingsWritten_) return;
  // The old file stays whole when the write fails, but the user's choices are lost: say so.
  try {
    SettingsFile file = SettingsFile::read(settings_.readFrom);
    storeSettings(values, file);
    makeFoldersFor(settings_.file);
    file.write(settings_.file);
  } catch (const FileError& error) {
    throw FileError(tr("The choices of this run were not saved. %1")
                        .arg(QString::fromStdString(error.what()))
                        .toStdString());
  }
  settingsWritten_ = alone.text();
  settings_.readFrom = settings_.file;
}

Settings TForm1::shownSettings() const {
  Settings settings;
  // Without places (a file missing or empty) the stored choice waits for a run that finds them.
  if (services.state.place.location) settings.placeIndex = services.state.place.index;
  settings.generate = ScrollBox2->choices();
  const auto month = ScrollBox1->monthToKeep({services.state.month, services.state.year});
  settings.month = month.month;
  settings.year = month.year;
  settings.rules = services.state.rules;
  settings.rules.names = chosenNames_;
  settings.language = services.state.language;
  settings.learning = services.state.learning;
  settings.times = services.state.times;
  settings.window = keptPlacement_;
  if (keptPlacement_ || (openedPlacement_ && placementNow() != *openedPlacement_))
    settings.window = placementNow();
  return settings;
}

void TForm1::TabControl1Change() {
  switch (TabControl1->currentIndex()) {
    case kMonthPage:
      ScrollBox2->hide();
      ScrollBox1->show();
      ScrollBox3->hide();
      ScrollBox4->hide();
      ScrollBox1->setWeekdayLabelsVisible(true);
      ScrollBox1->pageShown();
      ScrollBox1->focusBox(MonthPage::kFirstSaturdayBox);
      break;
    case kGeneratePage:
      ScrollBox1->hide();
      ScrollBox2->show();
      ScrollBox3->hide();
      ScrollBox4->hide();
      ScrollBox1->setWeekdayLabelsVisible(false);
      break;
    case kAboutPage:
      ScrollBox1->hide();
      ScrollBox2->hide();
      ScrollBox3->show();
      ScrollBox4->hide();
      break;
    case kDatesPage:
      ScrollBox1->hide();
      ScrollBox2->hide();
      ScrollBox3->hide();
      ScrollBox4->show();
      // The next days count from today, which may have changed since the page was last shown.
      ScrollBox4->showDates();
      break;
  }
}

void TForm1::openLink(const std::string& address) {
  services.openDocument(address, [address](bool opened) {
    if (!opened)
      reportError(
          tr("Cannot open '%1' in the browser").arg(QString::fromStdString(address)).toStdString());
  });
}

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) {
    // After the window manager placed the window: only what the user does later is kept.
    if (!openedPlacement_) openedPlacement_ = placementNow();
    activated_ = true;
    reportErrorsOf([this] { FormActivate(); });
  }
  return handled;
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // A desktop without a window manager never activates the window; its first show then counts.
  QTimer::singleShot(0, this, [this] {
    if (!activated_) reportErrorsOf([this] { FormActivate(); });
  });
}

}  // namespace tevorin
