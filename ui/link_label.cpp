// A label that opens a web address, for the mouse, the keyboard and a screen reader.
#include "ui/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "ui/focus_frame.h"

namespace tevorin {

namespace {

// Pressing it, the screen reader's way, is what Space does from the keyboard.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << pressAction();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    // Posted, not sent: the Space press reaches event() later from the event loop, goes through
    // opensLink like a real key, and so emits openRequested on the same path as the keyboard.
    QCoreApplication::postEvent(widget(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
  }
};

QAccessibleInterface* linkAccessible(const QString& className, QObject* object) {
  // The name is the class's meta-object name; any other widget gets null and keeps the toolkit's
  // own interface.
  if (className != QLatin1String("tevorin::LinkLabel")) return nullptr;
  return new LinkAccessible(static_cast<QLabel*>(object));
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, const QString& spokenName, QWidget* parent)
    : QLabel(text, parent) {
  // Installed once, at the first link made.
  [[maybe_unused]] static const bool factoryInstalled =
      (QAccessible::installFactory(linkAccessible), true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(spokenName);
  frameWhenFocused(this);
}

bool LinkLabel::event(QEvent* event) {
  if (!opensLink(this, event)) return QLabel::event(event);
  emit openRequested();
  return true;
}

bool opensLink(const QLabel* link, const QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // Only a left release inside the label counts, so a press dragged off the label before release
    // opens nothing.
    return mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint());
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  // The keypad modifier is masked off, so the keypad's Enter opens as well; any other held
  // modifier, such as Shift, opens nothing.
  return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
         (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
          key->key() == Qt::Key_Space);
}

}  // namespace tevorin
