#pragma once

// What the pages need of the window and the desktop, so that tests can stand in for them.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/my_dates.h"
#include "settings/settings.h"
#include "sun/location_list.h"
#include "sun/sun_times.h"
#include "sun/zone_clock.h"

namespace tevorin {

// The window's pages, in the order of their tabs.
enum Page : int { kMonthPage = 0, kGeneratePage = 1, kAboutPage = 2, kDatesPage = 3 };

// What the pages need of the main window and the desktop. The window fills it with the real
// services; tests put fixed clocks, recorders and fake places in their place.
struct WindowServices {
  // Text of the selected place, empty when none is selected.
  std::function<std::string()> placeName;
  // False when no place could be loaded (a place file missing or empty): show the no-sun-times text
  // instead of calling placeGeoLocation. The window otherwise always keeps a place selected.
  std::function<bool()> hasPlace;
  // The selected place's numbers, converted afresh on every call; throws ConversionError.
  std::function<GeoLocation()> placeGeoLocation;
  // The Page now shown.
  std::function<int()> currentPage;
  // Selects a page as a click on its tab would.
  std::function<void(int)> showPage;
  // Lets the toolkit process pending window events.
  std::function<void()> yield;
  // The local date from the system clock.
  std::function<GregorianDate()> today;
  // The instant now, from the same clock.
  std::function<std::chrono::sys_seconds()> now;
  // Asks the desktop to open a file or web address; done learns later whether it could.
  std::function<void(const std::string& target, std::function<void(bool opened)> done)>
      openDocument;
  // The folder of the place files and the portions page: beside the program, or installed.
  std::filesystem::path dataDir;
  // The user's choice on the about page, read by the month, the Generate and the dates page; the
  // notification area takes only its name form: its dates and sun times are the same in both rule
  // sets.
  Rules rules;
  // The entries of the user's dates file, as the dates page keeps them.
  std::vector<DateEntry> myDates;
  // The user's choice of clock and minutes on the about page.
  TimesChoice times;
  // The selected place's clock, none when its zone is not known (zone.dat could not be used, or
  // the system lacks the zone): the times are then in standard time.
  std::function<std::shared_ptr<const ZoneClock>()> placeZone;
};

}  // namespace tevorin
