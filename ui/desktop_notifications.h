#pragma once

// Reminders as the desktop's own notifications (org.freedesktop.Notifications over D-Bus): they
// stay in the notification service's history until dismissed, where a notification-area balloon is
// gone after a few seconds.

#include "times/reminders.h"

namespace tevorin {

class DesktopNotifications : public ReminderOutlet {
 public:
  // Sends the reminder with the program's icon and desktop entry, without expiry; false when no
  // session bus or no notification service answered.
  bool show(const Reminder& reminder) override;
};

}  // namespace tevorin
