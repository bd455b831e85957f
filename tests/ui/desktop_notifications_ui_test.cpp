// The desktop's notifications where no session bus answers: nothing takes the reminder, so that
// the icon's balloon shows it instead.
#include <gtest/gtest.h>

#include "tests/support/scoped_variable.h"
#include "ui/desktop_notifications.h"

namespace tevorin {
namespace {

TEST(DesktopNotifications, WithoutASessionBusTakeNothing) {
  const testing::ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS",
                                    "unix:path=/nonexistent/tevorin-bus");
  DesktopNotifications notifications;
  EXPECT_FALSE(notifications.show(
      {"2026-12-18 candles", "Candle lighting in 30 minutes", "At 16:12 in New York"}));
}

}  // namespace
}  // namespace tevorin
