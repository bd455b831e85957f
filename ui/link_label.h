#pragma once

// A label that opens a web address, for the mouse, the keyboard and a screen reader.

#include <QLabel>

class QEvent;

namespace tevorin {

// A label that opens a web address, reachable from the keyboard: it takes the focus with Tab or a
// click, shows it with a frame, and a screen reader knows it as a link with the given name, which
// it can press. A click, Enter or Space asks for the address to be opened.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& text, const QString& spokenName, QWidget* parent = nullptr);

 signals:
  void openRequested();

 protected:
  bool event(QEvent* event) override;
};

// True when the event asks the link to open: a left click inside it, or Enter or Space.
bool opensLink(const QLabel* link, const QEvent* event);

}  // namespace tevorin
