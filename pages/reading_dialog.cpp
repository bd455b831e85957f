// The dialog of the selected day's Torah reading.
#include "pages/reading_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <string>

#include "day/reading_title.h"
#include "pages/day_list_dialog.h"
#include "reading/torah_reading.h"
#include "ui/shown_language.h"
#include "views/month_text.h"

namespace tevorin {

namespace {

// Marked for translation only, under the dialog's context, so tr() in the constructor finds its
// translated text.
constexpr const char* kNoReading = QT_TRANSLATE_NOOP(
    "tevorin::ReadingDialog",
    "No Torah reading of its own on this day: the readings are those of the Saturdays and the "
    "festival days.");

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

}  // namespace

// The shared day-list builder makes the day label, the two-column list, the note and the Close
// button; the dialog keeps their pointers.
ReadingDialog::ReadingDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("ReadingDialog");
  const DayListControls controls =
      makeDayListDialog(*this, tr("Torah reading"), "ReadingList", tr("Torah reading"),
                        {tr("Part"), tr("Passage")}, "NoReadingLabel");
  DayLabel = controls.day;
  ReadingList = controls.list;
  NoReadingLabel = controls.note;
  CloseButton = controls.close;
  ReadingList->header()->setStretchLastSection(true);
  // The Part column fits its longest label, and the Passage column takes the rest of the width.
  ReadingList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  NoReadingLabel->setText(tr(kNoReading));
}

void ReadingDialog::start(const CalendarDay& day) {
  // Both are cleared first, so a second start shows no rows left from the day before.
  lines_.clear();
  ReadingList->clear();
  std::string heading = dayDatesText(day, shownLanguage());
  // With no reading, lines_ stays empty, the heading keeps only the dates, and the note shows
  // instead of the list.
  if (const auto reading = torahReading(day)) {
    heading += '\n' + readingTitle(day);
    lines_ = readingLines(*reading, day.hebrewNames());
  }
  DayLabel->setText(text(heading));
  for (const ReadingLine& line : lines_)
    new QTreeWidgetItem(ReadingList, {text(line.label), text(line.passage)});
  ReadingList->setVisible(!lines_.empty());
  NoReadingLabel->setVisible(lines_.empty());
  // open() shows the dialog window-modal and returns at once, so the focus is set after it.
  open();
  if (lines_.empty()) {
    NoReadingLabel->setFocus();
  } else {
    // The first row is made current so the list opens with a row to read.
    ReadingList->setCurrentItem(ReadingList->topLevelItem(0));
    ReadingList->setFocus();
  }
}

}  // namespace tevorin
