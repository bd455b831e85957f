#pragma once

// The dialog of the selected day's zmanim, candle lighting, Havdalah and fast times.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "calendar/calendar_day.h"
#include "sun/location_list.h"
#include "sun/zone_clock.h"
#include "times/holy_times.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tevorin {

struct WindowServices;

// One line of the dialog: "Sunrise" and "5:25".
struct ZmanLine {
  std::string name;
  std::string time;

  bool operator==(const ZmanLine&) const = default;
};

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
  const std::vector<ZmanLine>& lines() const { return lines_; }

  QLabel* DayLabel = nullptr;
  QTreeWidget* ZmanimList = nullptr;
  // Why there are no zmanim: standard time, or no zone for the place.
  QLabel* NoZmanimLabel = nullptr;
  QPushButton* CloseButton = nullptr;

 private:
  const WindowServices& services_;
  std::vector<ZmanLine> lines_;
};

// The zmanim of the day, then its holy times, each at its nearest minute on the zone's clock.
std::vector<ZmanLine> zmanLines(const CalendarDay& day, const GeoLocation& place,
                                const std::shared_ptr<const ZoneClock>& zone,
                                const HolyTimeRules& rules);

}  // namespace tevorin
