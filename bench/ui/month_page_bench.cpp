// One showMonth on the offscreen page: with a yield that does nothing, and with the yield the
// window uses (processing pending events, which repaints the page as it is built). One resize of
// a drawn month between the least size and a 1400 x 1000 window's page, the boxes fitting their
// lines again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <exception>
#include <iostream>

#include "pages/month_page.h"
#include "settings/places.h"
#include "ui/window_services.h"

namespace tevorin {
namespace {

Places places;

WindowServices servicesYielding(std::function<void()> yield) {
  WindowServices services;
  services.state.place = placeAt(places, kDefaultPlaceIndex);
  services.currentPage = [] { return 0; };
  services.yield = std::move(yield);
  // The page asks for today and the clock while it draws, for today's box and its evening.
  services.today = [] { return GregorianDate{2026, 12, 13}; };
  services.now = [] { return std::chrono::sys_seconds{}; };
  services.zoneClock = [](const std::string&) { return std::shared_ptr<const ZoneClock>(); };
  return services;
}

void renderMonths(benchmark::State& state, std::function<void()> yield) {
  const WindowServices services = servicesYielding(std::move(yield));
  MonthPage page(services);
  page.resize(662, 503);
  page.show();
  QApplication::processEvents();
  // Alternate two months so that every render changes every box.
  int32_t month = 3;
  for (auto _ : state) {
    page.showMonth(month, 2007, Rules{});
    month = month == 3 ? 9 : 3;
  }
}

void ShowMonthNoYield(benchmark::State& state) {
  renderMonths(state, [] {});
}

void ShowMonthProcessEvents(benchmark::State& state) {
  renderMonths(state, [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

void ResizeMonth(benchmark::State& state) {
  WindowServices services = servicesYielding([] {});
  services.state.rules.moreDays = true;
  MonthPage page(services);
  page.resize(662, 503);
  page.show();
  page.showMonth(12, 2026, services.state.rules);
  QApplication::processEvents();
  bool large = false;
  for (auto _ : state) {
    large = !large;
    page.resize(large ? QSize(1397, 976) : QSize(662, 503));
  }
}

// Each repetition is one render, so the median is that of single renders.
BENCHMARK(ShowMonthNoYield)
    ->Iterations(1)
    ->Repetitions(101)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ResizeMonth)
    ->Iterations(1)
    ->Repetitions(101)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ShowMonthProcessEvents)
    ->Iterations(1)
    ->Repetitions(101)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tevorin

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  try {
    tevorin::loadPlaces(QApplication::applicationDirPath().toStdString(), tevorin::places);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
