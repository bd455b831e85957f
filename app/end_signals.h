#pragma once

// The signals that end a run (the session's end, a closed terminal, Ctrl+C) and what they do.

#include <QObject>

class QSocketNotifier;

namespace tevorin {

// SIGTERM, SIGHUP and SIGINT end the run as a closed window does: the event loop ends, the window
// is destroyed and FormDestroy writes the settings. A box waiting for the user (a fault said at the
// start, the settings that could not be saved at the end) is closed, its text going to stderr, so
// that no logout waits for it. One object per process.
class EndOnSignals : public QObject {
  Q_OBJECT

 public:
  // Catches the signals from now on.
  explicit EndOnSignals(QObject* parent = nullptr);
  ~EndOnSignals() override;

  // A signal came: the run ends. Before the event loop runs, its caller does not start it.
  bool ending() const { return ending_; }

 signals:
  // Once, when the first signal is handled: from now on nothing should wait for the user.
  void endRequested();

 private:
  QSocketNotifier* notifier_ = nullptr;
  bool ending_ = false;
};

}  // namespace tevorin
