#pragma once

// The dialog of the selected day's Torah reading.

#include <QDialog>
#include <vector>

#include "calendar/calendar_day.h"
#include "reading/reading_lines.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tevorin {

// The day's reading as `tevorin-cli reading` prints it: its name, then its aliyot, maftir and
// haftarot, in a list a screen reader reads row by row; on a day without a reading of its own one
// line says so. The books are named in Hebrew letters in the Hebrew name form. Esc or Close closes
// it.
class ReadingDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReadingDialog(QWidget* parent = nullptr);

  // Opens over the window with the reading of day, by the day's rules.
  void start(const CalendarDay& day);

  // The lines shown, empty when the day has no reading.
  const std::vector<ReadingLine>& lines() const { return lines_; }

 private:
  std::vector<ReadingLine> lines_;

  QLabel* DayLabel = nullptr;
  QTreeWidget* ReadingList = nullptr;
  QLabel* NoReadingLabel = nullptr;
  QPushButton* CloseButton = nullptr;
};

}  // namespace tevorin
