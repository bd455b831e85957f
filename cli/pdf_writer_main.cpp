// tevorin-cli-pdf: the PDF writer that `tevorin-cli pdf` runs in its place, with the data folder
// and then pdf's arguments.
// It draws with Qt's graphics library, on the offscreen platform where there is no display.
#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/one_line.h"
#include "cli/pdf_arguments.h"
#include "common/replacement_file.h"
#include "common/standard_streams.h"
#include "print/pdf_calendar.h"

namespace {

// Qt's notes on the environment (no runtime folder, the offscreen platform) are not the run's: its
// log on stderr holds only the progress and the failures.
void passOnFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "tevorin-cli pdf: " << tevorin::cli::oneLine(message.toStdString()) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  tevorin::openStandardStreams();
  tevorin::removeTemporaryFilesOnSignals();
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(passOnFailures);
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  if (argc < 2) {
    std::cerr << "tevorin-cli-pdf: run by tevorin-cli pdf\n";
    return 2;
  }
  tevorin::cli::useDataDir(argv[1]);
  const std::vector<std::string_view> args(argv + 2, argv + argc);
  try {
    // tevorin-cli told the warnings of the command line already.
    std::ostringstream told;
    const tevorin::cli::PdfArguments pdf = tevorin::cli::parsePdfArguments(args, told);
    return tevorin::cli::runWriter(pdf.run, std::cerr, [&](const tevorin::LogLine& log) {
      return tevorin::writePdfCalendar(pdf.request(), log);
    });
  } catch (const tevorin::cli::UsageError& error) {
    std::cerr << "tevorin-cli pdf: " << tevorin::cli::oneLine(error.what()) << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "tevorin-cli pdf: " << tevorin::cli::oneLine(error.what()) << '\n';
    return 1;
  }
}
