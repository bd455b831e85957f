#pragma once

// The dialog of the selected day's zmanim, candle lighting, Havdalah and fast times.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "day/day_times.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tevorin {

struct WindowServices;

// The day's zmanim at the selected place on its clock, then its candle lighting, Havdalah and fast
// times, as `tevorin-cli zmanim` lists them, in a list a screen reader reads row by row. In
// standard time, or for a place whose zone is not known, one line says why there are none. Esc or
// Close closes it.
class ZmanimDialog : public QDialog {
  Q_OBJECT

 public:
  ZmanimDialog(const WindowServices& services, QWidget* parent = nullptr);

  // Opens over the window with the lines of day. Throws ConversionError for a place whose numbers
  // do not convert.
  void start(const CalendarDay& day);

  // The lines shown, empty when the dialog says why there are none.
  const std::vector<DayTimeLine>& lines() const { return lines_; }

 private:
  const WindowServices& services_;
  std::vector<DayTimeLine> lines_;

  QLabel* DayLabel = nullptr;
  QTreeWidget* ZmanimList = nullptr;
  // Why there are no zmanim: standard time, or no zone for the place.
  QLabel* NoZmanimLabel = nullptr;
  QPushButton* CloseButton = nullptr;
};

}  // namespace tevorin
