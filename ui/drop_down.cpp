// The wheel and the typing of the program's closed drop-downs.
#include "ui/drop_down.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>

namespace tevorin {

namespace {

// Swallows a wheel turn over a drop-down that lacks the focus, so its choice stays; the event is
// marked ignored, so the toolkit hands it on to the parent widgets, and a scroll area around the
// drop-down still scrolls.
class WheelOnlyWithFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The drop-down's own search takes a blank for the key that opens the list, and so loses what was
// typed before it; this one keeps the whole text typed within the keyboard's input interval.
class TypeAhead : public QObject {
 public:
  // Parented to the drop-down, so it is deleted with it; the pointer kept is that same drop-down.
  explicit TypeAhead(QComboBox* dropDown) : QObject(dropDown), dropDown_(dropDown) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QString text = key->text();
    // Only printable text counts as typing; with Control or Alt held the key is a shortcut and
    // goes on to the drop-down.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typed) return QObject::eventFilter(watched, event);
    // A key within the keyboard input interval of the previous one adds to the text; a later key
    // starts the text anew.
    const bool goingOn =
        typing_.isValid() && typing_.elapsed() < QApplication::keyboardInputInterval();
    // A blank that starts the typing is left to the drop-down, which opens its list with it.
    if (!goingOn && text.at(0).isSpace()) return QObject::eventFilter(watched, event);
    typed_ = goingOn ? typed_ + text : text;
    typing_.start();
    findTyped();
    // Consumed, so the drop-down's own search never sees the key.
    return true;
  }

 private:
  // A single letter again moves on to the next entry with it, as the usual search does.
  void findTyped() {
    const QAbstractItemModel* model = dropDown_->model();
    const int rows = model->rowCount();
    if (rows == 0) return;
    const int current = dropDown_->currentIndex();
    // Example: with five entries and the fifth chosen (index 4), a single letter starts at 5 % 5 =
    // 0 and wraps to the top; a longer text starts at the current entry, so that entry can stay
    // chosen as the text grows. With no choice (index -1) both start at 0.
    const int start = typed_.size() == 1 ? current + 1 : std::max(current, 0);
    const QModelIndexList found =
        model->match(model->index(start % rows, dropDown_->modelColumn()), Qt::DisplayRole, typed_,
                     1, Qt::MatchStartsWith | Qt::MatchWrap);
    // Reaching the entry already chosen changes nothing and announces nothing.
    if (found.isEmpty() || found.first().row() == current) return;
    dropDown_->setCurrentIndex(found.first().row());
    emit dropDown_->activated(found.first().row());
  }

  QComboBox* dropDown_;
  QString typed_;
  QElapsedTimer typing_;
};

class LongDropDownAccessible : public QAccessibleWidget {
 public:
  explicit LongDropDownAccessible(LongDropDown* dropDown)
      : QAccessibleWidget(dropDown, QAccessible::ComboBox) {}

  // The entries count as one child, the list view, and only while the list is open; when it is
  // closed, a screen reader finds no children to walk.
  int childCount() const override { return listShown() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && listShown() ? QAccessible::queryAccessibleInterface(dropDown()->view())
                                     : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && listShown() && child->object() == dropDown()->view() ? 0 : -1;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return dropDown()->currentText();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = listShown();
    state.collapsed = !listShown();
    return state;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) dropDown()->showPopup();
  }

 private:
  LongDropDown* dropDown() const { return static_cast<LongDropDown*>(widget()); }
  bool listShown() const { return dropDown()->view() && dropDown()->view()->isVisible(); }
};

QAccessibleInterface* longDropDownAccessible(const QString& className, QObject* object) {
  // The name is the class's meta-object name; any other class gets null, so the toolkit asks its
  // other factories.
  if (className != QLatin1String("tevorin::LongDropDown")) return nullptr;
  return new LongDropDownAccessible(static_cast<LongDropDown*>(object));
}

}  // namespace

LongDropDown::LongDropDown(QWidget* parent) : QComboBox(parent) {
  // The static runs the installation once, at the first drop-down made, however many follow.
  [[maybe_unused]] static const bool factoryInstalled =
      (QAccessible::installFactory(longDropDownAccessible), true);
}

void takeWheelOnlyWithFocus(QComboBox* dropDown) {
  // Strong focus takes Tab and clicks but not the wheel, so turning the wheel never gives it the
  // focus.
  dropDown->setFocusPolicy(Qt::StrongFocus);
  dropDown->installEventFilter(new WheelOnlyWithFocus(dropDown));
}

void typeAheadAcrossBlanks(QComboBox* dropDown) {
  dropDown->installEventFilter(new TypeAhead(dropDown));
}

}  // namespace tevorin
