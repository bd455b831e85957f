// tevorin: the desktop program's entry, from its command line to the end of its run.
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>

#include "app/end_signals.h"
#include "app/interface_translation.h"
#include "app/main_window.h"
#include "app/one_copy.h"
#include "common/product.h"
#include "common/program_folders.h"
#include "common/replacement_file.h"
#include "common/standard_streams.h"
#include "pages/tray_display.h"
#include "settings/settings_location.h"
#include "ui/error_report.h"
#include "ui/program_resources.h"

namespace {

// The window and the guard of the running copy, while the event loop runs.
tevorin::TForm1* runningWindow = nullptr;
tevorin::OneCopy* runningCopy = nullptr;

// Qt ends the process with exit() when the X server goes away, as at the end of a session without
// a session manager: the window still exists then, but no message can be shown.
void endAtExit() {
  if (runningWindow == nullptr) return;
  try {
    runningWindow->saveSettings();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tevorin: %s\n", error.what());
  }
  runningCopy->release();
}

constexpr char kUsage[] = "usage: tevorin [--help | --version] [Qt's options]\n";

void printHelp() {
  std::printf(
      "tevorin %s: a desktop calendar of the Jewish year, with holidays, weekly portions and sun\n"
      "times.\n%s"
      "  -h, --help    print this help and end\n"
      "  --version     print the version and end\n"
      "Qt's own options are taken as well, such as -platform NAME and -display DISPLAY.\n"
      "The settings are kept in tvrn.ini: beside the program when it runs from a folder of its\n"
      "own that it may write, else in $XDG_CONFIG_HOME/tevorin/ (~/.config/tevorin/). One copy\n"
      "runs for each settings file; starting it again brings its window forward.\n"
      "`tevorin-cli --help` tells of the command line's calendar for scripts.\n",
      tevorin::kVersion, kUsage);
}

// Help and version are answered before the application is made, which needs a display. The
// arguments are looked at as given, before Qt takes its own out of them.
bool answeredWithoutWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      printHelp();
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tevorin %s\n", tevorin::kVersion);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  tevorin::openStandardStreams();
  if (answeredWithoutWindow(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
  tevorin::ErrorReportingApplication application(argc, argv);
  // Qt has taken out the arguments that are its own; the program has none besides.
  if (argc > 1) {
    std::fprintf(stderr, "tevorin: unknown argument '%s'\n%s", argv[1], kUsage);
    return 2;
  }
  QCoreApplication::setApplicationName(tevorin::kApplicationTitle);
  QGuiApplication::setDesktopFileName(tevorin::kApplicationId);
  // Before the window exists: a start-up fault's box must not keep a logout waiting either.
  tevorin::EndOnSignals endOnSignals;
  QObject::connect(&endOnSignals, &tevorin::EndOnSignals::endRequested, [] {
    tevorin::setErrorReporter(
        [](const std::string& message) { std::fprintf(stderr, "tevorin: %s\n", message.c_str()); });
  });

  const std::filesystem::path programDir = tevorin::programFolder();
  const std::filesystem::path dataDir = tevorin::dataFolder(programDir);
  const tevorin::SettingsLocation settings =
      tevorin::findSettings(tevorin::settingsFactsFor(programDir, dataDir));
  tevorin::removeLeftoverTemporaryFiles(settings.file);
  const tevorin::InterfaceTranslation translation(tevorin::startLanguage(settings));
  tevorin::OneCopy copy(settings.file);
  if (!copy.isFirst()) {
    if (copy.askFirstToShow()) return 0;
    tevorin::reportError(
        QCoreApplication::translate("main",
                                    "Tevorin is running already, but its window does not "
                                    "answer.")
            .toStdString());
    return 1;
  }

  // The pages are laid out to the pixel for Fusion's frames, whatever the desktop's style.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QGuiApplication::setWindowIcon(tevorin::programIcon());
  try {
    tevorin::TForm1 form(dataDir, settings);
    QObject::connect(&copy, &tevorin::OneCopy::showRequested, form.Tray,
                     &tevorin::TrayDisplay::restoreWindow);
    // The session may end the program without closing its window once it has asked for this.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form,
                     &tevorin::TForm1::writeSettings);
    // Asked to end while the window was made (a box of its start, say): it ends as it would have
    // at once, and the window's end writes the settings.
    if (endOnSignals.ending()) return 0;
    form.show();
    copy.listen();
    // Registered last, so that it runs before what Qt set up for the window is torn down.
    runningWindow = &form;
    runningCopy = &copy;
    std::atexit(endAtExit);
    const int status = application.exec();
    runningWindow = nullptr;
    return status;
  } catch (const std::exception& error) {
    // Only the window's construction gets here: errors of event handlers are reported by the
    // application, which goes on running.
    tevorin::reportError(error.what());
    return 1;
  }
}
