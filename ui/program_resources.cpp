// The pictures built into the program, registered before their first use.
#include "ui/program_resources.h"

#include <QGuiApplication>
#include <QString>

// The pictures are compiled into a static library, whose resources the linker keeps only when
// something calls their registration.
static bool registerProgramResources() {
  Q_INIT_RESOURCE(tevorin);
  return true;
}

namespace tevorin {

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QPixmap resourcePicture(const QString& name) {
  static const bool registered = registerProgramResources();
  Q_UNUSED(registered);
  return QPixmap(":/tevorin/" + name);
}

}  // namespace

QIcon programIcon() {
  QIcon icon;
  for (int size : kIconSizes) icon.addPixmap(resourcePicture(QString("icon-%1.png").arg(size)));
  return icon;
}

// In the form for the screens' scale: at 200 % the picture of twice the pixels, not the small one
// blown up.
QPixmap scaledPicture(const QString& name, const QSize& size) {
  QIcon forms;
  forms.addPixmap(resourcePicture(name + ".png"));
  for (const char* scale : {"@2x", "@3x"}) forms.addPixmap(resourcePicture(name + scale + ".png"));
  return forms.pixmap(size, qApp ? qApp->devicePixelRatio() : 1.0);
}

QPixmap calendarLeafPicture() {
  return scaledPicture("calendar-leaf", QSize(58, 70));
}

QPixmap sunrisePicture() {
  return scaledPicture("sunrise", QSize(63, 47));
}

}  // namespace tevorin
