// The sun times group: standard or clock time, the candle-lighting minutes and the Havdalah rule.
#include "pages/times_group.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <iterator>

#include "common/number_text.h"
#include "times/holy_times.h"
#include "ui/group_controls.h"
#include "ui/page_look.h"

namespace tevorin {

namespace {

// The Havdalah rules in the order of kHavdalahMinuteChoices.
constexpr const char* kHavdalahTexts[] = {
    QT_TRANSLATE_NOOP("tevorin::TimesGroup", "Nightfall (8.5°)"),
    QT_TRANSLATE_NOOP("tevorin::TimesGroup", "42 minutes"),
    QT_TRANSLATE_NOOP("tevorin::TimesGroup", "50 minutes"),
    QT_TRANSLATE_NOOP("tevorin::TimesGroup", "72 minutes")};
// The combo box's index is used directly as an index into kHavdalahMinuteChoices, both when the
// user picks and in setChoice, so the two arrays must keep the same length and order; this check
// stops the build otherwise.
static_assert(std::size(kHavdalahTexts) == std::size(kHavdalahMinuteChoices));

// The spin box's value below every choice of minutes.
constexpr int kCustomValue = -1;

}  // namespace

TimesGroup::TimesGroup(QWidget* parent) : QGroupBox(tr(" Sun times "), parent) {
  setObjectName("TimesGroupBox");
  // Inside another group, a screen reader would name it by that group's title.
  setAccessibleName(title().trimmed());
  setStyleSheet(groupStyleSheet(objectName()));

  StandardTimeRadioButton = groupChoice<QRadioButton>(
      "StandardTimeRadioButton", tr("S&tandard time"), QRect(10, 14, 110, 18), this);
  ClockTimeRadioButton = groupChoice<QRadioButton>(
      "ClockTimeRadioButton", tr("Cloc&k time (daylight saving)"), QRect(126, 14, 180, 18), this);
  ClockTimeRadioButton->setToolTip(
      tr("The place's own clock, daylight saving included, with candle lighting, Havdalah, the "
         "fasts and the zmanim"));
  // The button group makes the two radio buttons exclusive. buttonClicked comes only from a click,
  // not from setChecked, so setChoice checking a button announces nothing.
  auto* buttons = new QButtonGroup(this);
  buttons->addButton(StandardTimeRadioButton);
  buttons->addButton(ClockTimeRadioButton);
  StandardTimeRadioButton->setChecked(true);
  connect(buttons, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
    // Only clockTime changes in a copy of times_; times_ itself and the enabled minutes wait until
    // the window shows the choice back through setChoice.
    choose([clock = button == ClockTimeRadioButton](TimesChoice& t) { t.clockTime = clock; });
  });

  CandleMinutesSpinBox = new QSpinBox(this);
  CandleMinutesSpinBox->setObjectName("CandleMinutesSpinBox");
  // Said by a screen reader before the value; the captions' colons would be said too.
  CandleMinutesSpinBox->setAccessibleName(tr("Candle lighting"));
  // The range starts at kCustomValue so that the lowest step shows the special value text. After
  // showCustomMinutes(18), the value -1 reads "Custom (18 min)".
  CandleMinutesSpinBox->setRange(kCustomValue, kMostCandleMinutes);
  CandleMinutesSpinBox->setSuffix(tr(" min before sunset"));
  CandleMinutesSpinBox->setValue(kCustomValue);
  CandleMinutesSpinBox->setGeometry(420, 14, 150, 18);
  CandleMinutesLabel = groupCaption("CandleMinutesLabel", tr("C&andle lighting:"),
                                    CandleMinutesSpinBox, QRect(326, 14, 92, 18), this);
  // Until a place's own minutes are shown, the custom text carries the default rules' minutes.
  showCustomMinutes(HolyTimeRules().candleMinutes);
  connect(CandleMinutesSpinBox, &QSpinBox::valueChanged, this, [this](int minutes) {
    choose([minutes](TimesChoice& t) {
      // -1 becomes no choice (nullopt), so the place's custom applies. Any value from 0 to
      // kMostCandleMinutes is kept as chosen.
      t.candleMinutes = minutes == kCustomValue ? std::nullopt : std::optional<int32_t>(minutes);
    });
  });

  HavdalahComboBox = new QComboBox(this);
  HavdalahComboBox->setObjectName("HavdalahComboBox");
  // The items follow kHavdalahTexts, so item i stands for kHavdalahMinuteChoices[i]. tr finds the
  // texts marked under "tevorin::TimesGroup", the class's own translation context.
  for (const char* text : kHavdalahTexts) HavdalahComboBox->addItem(tr(text));
  HavdalahComboBox->setGeometry(420, 34, 150, 18);
  HavdalahLabel = groupCaption("HavdalahLabel", tr("Ha&vdalah:"), HavdalahComboBox,
                               QRect(326, 34, 92, 18), this);
  // A drop-down is known by its choice; a screen reader says its caption's name before it.
  HavdalahLabel->setAccessibleName(tr("Havdalah"));
  // activated comes only from the user's pick, unlike currentIndexChanged, so setCurrentIndex in
  // setChoice does not announce a change.
  connect(HavdalahComboBox, &QComboBox::activated, this, [this](int index) {
    choose([index](TimesChoice& t) { t.havdalahMinutes = kHavdalahMinuteChoices[index]; });
  });

  ReminderSpinBox = new QSpinBox(this);
  ReminderSpinBox->setObjectName("ReminderSpinBox");
  ReminderSpinBox->setAccessibleName(tr("Reminder"));
  ReminderSpinBox->setRange(0, kMostReminderMinutes);
  // The text replaces the minimum, 0, which is the reminderMinutes value for no reminder.
  ReminderSpinBox->setSpecialValueText(tr("None"));
  ReminderSpinBox->setSuffix(tr(" min before"));
  ReminderSpinBox->setValue(kDefaultReminderMinutes);
  ReminderSpinBox->setToolTip(
      tr("The notification area's reminder before candle lighting and before a fast begins"));
  ReminderSpinBox->setGeometry(126, 34, 150, 18);
  ReminderLabel =
      groupCaption("ReminderLabel", tr("Remi&nder:"), ReminderSpinBox, QRect(28, 34, 96, 18), this);
  connect(ReminderSpinBox, &QSpinBox::valueChanged, this, [this](int minutes) {
    choose([minutes](TimesChoice& t) { t.reminderMinutes = minutes; });
  });
  // Until setChoice runs, the controls follow the clockTime of a default TimesChoice.
  enableMinutes();
}

void TimesGroup::setChoice(const TimesChoice& times) {
  times_ = times;
  // Because choose copies times_, each choice announced from here also carries an empty
  // lastReminder.
  times_.lastReminder.clear();
  (times.clockTime ? ClockTimeRadioButton : StandardTimeRadioButton)->setChecked(true);
  // A box the user is typing in already shows the value: setting it again would move the caret.
  if (const int minutes = times.candleMinutes.value_or(kCustomValue);
      CandleMinutesSpinBox->value() != minutes) {
    const QSignalBlocker quiet(CandleMinutesSpinBox);
    CandleMinutesSpinBox->setValue(minutes);
  }
  if (ReminderSpinBox->value() != times.reminderMinutes) {
    const QSignalBlocker quiet(ReminderSpinBox);
    ReminderSpinBox->setValue(times.reminderMinutes);
  }
  const auto* found = std::ranges::find(kHavdalahMinuteChoices, times.havdalahMinutes);
  // A value missing from the list falls back to index 0. times_ then takes
  // kHavdalahMinuteChoices[0], so later changes announce a value the combo box can show.
  const int havdalah = found == std::end(kHavdalahMinuteChoices)
                           ? 0
                           : static_cast<int>(found - std::begin(kHavdalahMinuteChoices));
  times_.havdalahMinutes = kHavdalahMinuteChoices[havdalah];
  HavdalahComboBox->setCurrentIndex(havdalah);
  enableMinutes();
}

void TimesGroup::showCustomMinutes(int32_t minutes) {
  CandleMinutesSpinBox->setSpecialValueText(
      tr("Custom (%1 min)").arg(QString::fromStdString(integerText(minutes))));
}

// The minutes count only in clock time, so all six minute controls are disabled in standard time.
// This runs after each setChoice.
void TimesGroup::enableMinutes() {
  const bool clock = times_.clockTime;
  for (QWidget* control :
       std::initializer_list<QWidget*>{CandleMinutesLabel, CandleMinutesSpinBox, HavdalahLabel,
                                       HavdalahComboBox, ReminderLabel, ReminderSpinBox})
    control->setEnabled(clock);
}

}  // namespace tevorin
