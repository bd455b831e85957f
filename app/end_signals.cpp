// Ending the run on SIGTERM, SIGHUP and SIGINT, whatever the window is waiting for.
#include "app/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace tevorin {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only wakes the event loop through this pipe: nothing else is safe inside it.
int endPipe[2] = {-1, -1};

extern "C" void noteEndSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t ignored = ::write(endPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

EndOnSignals::EndOnSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = noteEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kEndSignals) ::sigaction(signal, &action, nullptr);

  // Handled by whatever loop runs: the event loop, a box's own, or a yield while a month is drawn.
  notifier_ = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    while (::read(endPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (!ending_) {
      ending_ = true;
      emit endRequested();
    }
    for (int boxes = 0; boxes < 16; ++boxes) {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (box == nullptr) break;
      if (auto* message = qobject_cast<QMessageBox*>(box))
        std::fprintf(stderr, "tevorin: %s\n", message->text().toLocal8Bit().constData());
      box->reject();
    }
    QCoreApplication::quit();
  });
}

EndOnSignals::~EndOnSignals() {
  if (notifier_ == nullptr) return;
  // From here on the signals end the process at once, as they would without this object.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
  delete notifier_;
  ::close(endPipe[0]);
  ::close(endPipe[1]);
  endPipe[0] = endPipe[1] = -1;
}

}  // namespace tevorin
