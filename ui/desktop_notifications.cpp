// org.freedesktop.Notifications.Notify on the session bus.
#include "ui/desktop_notifications.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "common/product.h"
#include "ui/error_report.h"
#include "ui/program_resources.h"

namespace tevorin {

namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
// A service that does not answer in this time is taken as none: the balloon then shows it.
constexpr int kAnswerWait = 2000;  // ms
// Shown until the user dismisses it.
constexpr int kNoExpiry = 0;
// The picture sent with each notification, in pixels a side.
constexpr int kPictureSize = 48;

// The program's icon as the notification's own picture ("image-data": width, height, row stride,
// alpha, bits per sample, channels, RGBA bytes), so that a service shows it also where the icon is
// not installed in the desktop's icon theme.
QDBusArgument pictureData() {
  const QImage image = programIcon()
                           .pixmap(kPictureSize, kPictureSize)
                           .toImage()
                           .convertToFormat(QImage::Format_RGBA8888);
  QDBusArgument data;
  data.beginStructure();
  data << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << true << 8
       << 4
       << QByteArray(reinterpret_cast<const char*>(image.constBits()),
                     static_cast<qsizetype>(image.sizeInBytes()));
  data.endStructure();
  return data;
}

}  // namespace

bool DesktopNotifications::show(const Reminder& reminder) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, "Notify");
  // The icon by its name in the icon theme, which is the desktop id, and the desktop entry, by
  // which the service groups the program's notifications and finds its name and icon.
  const QVariantMap hints{{"desktop-entry", QString(kApplicationId)},
                          {"urgency", QVariant::fromValue<uchar>(1)},
                          {"image-data", QVariant::fromValue(pictureData())}};
  call << QString(kApplicationTitle) << 0u << QString(kApplicationId)
       << QString::fromStdString(reminder.title) << QString::fromStdString(reminder.body)
       << QStringList() << hints << kNoExpiry;
  const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerWait);
  return answer.type() == QDBusMessage::ReplyMessage;
}

}  // namespace tevorin
