#pragma once

// What the pages need of the window and the desktop, so that tests can stand in for them.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calendar/calendar_day.h"
#include "settings/window_state.h"
#include "sun/zone_clock.h"

namespace tevorin {

// The window's pages, in the order of their tabs.
enum Page : int { kMonthPage = 0, kGeneratePage = 1, kAboutPage = 2, kDatesPage = 3 };

// What the pages need of the main window and the desktop. The window fills it with the real
// services; tests put fixed clocks, recorders and fake places in their place.
struct WindowServices {
  // What the window shows. The window alone changes it, and hands each change to every page.
  WindowState state;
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
  // The clock of an IANA zone ("Asia/Jerusalem"), none when the system lacks it.
  std::function<std::shared_ptr<const ZoneClock>(const std::string& zone)> zoneClock;
};

}  // namespace tevorin
