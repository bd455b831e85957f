#pragma once

// The " Sun times " group of the about page: the clock of the times and the minutes of candle
// lighting and Havdalah.

#include <QGroupBox>
#include <cstdint>

#include "settings/settings.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace tevorin {

// Standard time or the place's clock time on the first row, beside the candle-lighting minutes;
// the reminder's minutes and the Havdalah rule on the second. The minutes count in clock time
// only: in standard time they are shown but cannot be changed. The group keeps the choice it shows
// as a value; the user's change announces the choice it makes, and the window shows it back.
class TimesGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TimesGroup(QWidget* parent = nullptr);

  // The choice shown; its lastReminder is empty.
  TimesChoice choice() const { return times_; }
  // Shows the choice in force; announces nothing.
  void setChoice(const TimesChoice& times);
  // The minutes the chosen place's custom gives, which the candle minutes show while the user has
  // chosen none.
  void showCustomMinutes(int32_t minutes);

 signals:
  void timesChosen(const tevorin::TimesChoice& times);

 private:
  // The user changed one thing of the choice shown.
  template <typename Change>
  void choose(Change change) {
    TimesChoice chosen = times_;
    change(chosen);
    emit timesChosen(chosen);
  }
  void enableMinutes();

  TimesChoice times_;

  QRadioButton* StandardTimeRadioButton = nullptr;
  QRadioButton* ClockTimeRadioButton = nullptr;
  QLabel* CandleMinutesLabel = nullptr;
  // Below 0 the custom of the place: "Custom (40)".
  QSpinBox* CandleMinutesSpinBox = nullptr;
  QLabel* HavdalahLabel = nullptr;
  QComboBox* HavdalahComboBox = nullptr;
  QLabel* ReminderLabel = nullptr;
  // Minutes before candle lighting and a fast's beginning; 0 for none.
  QSpinBox* ReminderSpinBox = nullptr;
};

}  // namespace tevorin
