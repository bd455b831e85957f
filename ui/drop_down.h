#pragma once

// How the program's closed drop-downs take the mouse wheel and the user's typing.

#include <QComboBox>

namespace tevorin {

// A drop-down of thousands of entries (the places). While it is closed a screen reader meets the
// drop-down and its choice, not every entry, which would take it half a minute to walk; the open
// list offers them all.
class LongDropDown : public QComboBox {
  Q_OBJECT

 public:
  explicit LongDropDown(QWidget* parent = nullptr);
};

// A closed drop-down takes the mouse wheel only while it has the keyboard focus: a wheel turned to
// scroll past it must not change the user's choice. Nor does the wheel give it the focus.
void takeWheelOnlyWithFocus(QComboBox* dropDown);

// Typing into the closed drop-down reaches the first entry that begins with everything typed,
// blanks included ("new y" reaches "New York"); a blank that begins the typing still opens the
// list. Each entry reached is chosen as a click on it would choose it (activated).
void typeAheadAcrossBlanks(QComboBox* dropDown);

}  // namespace tevorin
