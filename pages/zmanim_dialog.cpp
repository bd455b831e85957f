// The dialog of the selected day's zmanim and holy times.
#include "pages/zmanim_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "pages/day_list_dialog.h"
#include "ui/selected_times.h"
#include "ui/shown_language.h"
#include "ui/window_services.h"
#include "views/month_text.h"

namespace tevorin {

namespace {

constexpr const char* kNeedsClockTime = QT_TRANSLATE_NOOP(
    "tevorin::ZmanimDialog",
    "The zmanim are given in clock time: choose it under Sun times on the Location & About page.");
constexpr const char* kNeedsZone = QT_TRANSLATE_NOOP(
    "tevorin::ZmanimDialog",
    "The zmanim need the place's time zone, which is not known here: the sun times are in "
    "standard time.");

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

}  // namespace

ZmanimDialog::ZmanimDialog(const WindowServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName("ZmanimDialog");
  // The shared day-list layout gives back its controls, which this dialog keeps as its fields.
  const DayListControls controls =
      makeDayListDialog(*this, tr("Zmanim"), "ZmanimList", tr("Zmanim"),
                        {tr("Time of the day"), tr("Clock time")}, "NoZmanimLabel");
  DayLabel = controls.day;
  ZmanimList = controls.list;
  NoZmanimLabel = controls.note;
  CloseButton = controls.close;
  // The name column takes the spare width and the time column fits its text, so the times stay
  // whole at the right edge.
  ZmanimList->header()->setStretchLastSection(false);
  ZmanimList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  ZmanimList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
}

void ZmanimDialog::start(const CalendarDay& day) {
  // Both are cleared first, so reopening the dialog for another day keeps nothing of the last one.
  lines_.clear();
  ZmanimList->clear();
  // The clock-time message stands unless the basis has no zone because the place's zone is
  // missing.
  const char* why = kNeedsClockTime;
  const Place& place = services_.state.place;
  const TimesBasis basis = timesBasisOf(services_);
  if (basis.zone) {
    lines_ = dayTimeLines(day, *place.location, basis.zone,
                          holyTimeRulesOf(services_.state.times, place), kHavdalahMinutesChoice,
                          shownLanguage());
  } else if (basis.zoneMissing) {
    why = kNeedsZone;
  }
  DayLabel->setText(text(dayDatesText(day, shownLanguage()) + "\n" + place.name));
  for (const DayTimeLine& line : lines_)
    new QTreeWidgetItem(ZmanimList, {text(line.name), text(line.time)});
  NoZmanimLabel->setText(tr(why));
  // Exactly one of the list and the note is shown, chosen by whether any lines were made.
  ZmanimList->setVisible(!lines_.empty());
  NoZmanimLabel->setVisible(lines_.empty());
  // open() shows the dialog window-modal and returns at once. The focus is set afterwards so that
  // it lands in the shown dialog.
  open();
  if (lines_.empty()) {
    NoZmanimLabel->setFocus();
  } else {
    // The first row is made current so a screen reader begins at the first line.
    ZmanimList->setCurrentItem(ZmanimList->topLevelItem(0));
    ZmanimList->setFocus();
  }
}

}  // namespace tevorin
