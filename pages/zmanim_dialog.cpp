// The dialog of the selected day's zmanim and holy times.
#include "pages/zmanim_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/design_layout.h"
#include "ui/page_look.h"
#include "ui/selected_times.h"
#include "ui/shown_language.h"
#include "ui/window_services.h"
#include "views/month_text.h"

namespace tevorin {

namespace {

constexpr const char* kNeedsClockTime = QT_TRANSLATE_NOOP(
    "tevorin::ZmanimDialog",
    "The zmanim are given in clock time: choose it under Sun times on the Location & About page.");
constexpr const char* kNeedsZone = QT_TRANSLATE_NOOP(
    "tevorin::ZmanimDialog",
    "The zmanim need the place's time zone, which is not known here: the sun times are in "
    "standard time.");

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

}  // namespace

ZmanimDialog::ZmanimDialog(const WindowServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName("ZmanimDialog");
  setWindowTitle(tr("Zmanim"));
  QFont font = sansSerifFont();
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(360, 380);

  DayLabel = new QLabel(this);
  DayLabel->setObjectName("DayLabel");
  DayLabel->setTextFormat(Qt::PlainText);
  DayLabel->setWordWrap(true);
  DayLabel->setGeometry(14, 10, 332, 34);

  ZmanimList = new QTreeWidget(this);
  ZmanimList->setObjectName("ZmanimList");
  ZmanimList->setAccessibleName(tr("Zmanim"));
  ZmanimList->setColumnCount(2);
  ZmanimList->setHeaderLabels({tr("Time of the day"), tr("Clock time")});
  ZmanimList->setRootIsDecorated(false);
  ZmanimList->setSelectionMode(QAbstractItemView::SingleSelection);
  ZmanimList->header()->setStretchLastSection(false);
  ZmanimList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  ZmanimList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  ZmanimList->setGeometry(14, 48, 332, 286);

  NoZmanimLabel = new QLabel(this);
  NoZmanimLabel->setObjectName("NoZmanimLabel");
  NoZmanimLabel->setTextFormat(Qt::PlainText);
  NoZmanimLabel->setWordWrap(true);
  NoZmanimLabel->setGeometry(14, 48, 332, 60);
  NoZmanimLabel->setFocusPolicy(Qt::TabFocus);

  CloseButton = new QPushButton(tr("Close"), this);
  CloseButton->setObjectName("CloseButton");
  CloseButton->setDefault(true);
  CloseButton->setGeometry(266, 344, 80, 26);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  // Mirrored in a right-to-left interface.
  layOutAsDesigned(this, size(), {});
}

void ZmanimDialog::start(const CalendarDay& day) {
  lines_.clear();
  ZmanimList->clear();
  const char* why = kNeedsClockTime;
  const Place& place = services_.state.place;
  const TimesBasis basis = timesBasisOf(services_);
  if (basis.zone) {
    lines_ = dayTimeLines(day, *place.location, basis.zone,
                          holyTimeRulesOf(services_.state.times, place), kHavdalahMinutesChoice,
                          shownLanguage());
  } else if (basis.zoneMissing) {
    why = kNeedsZone;
  }
  DayLabel->setText(text(dayDatesText(day, shownLanguage()) + "\n" + place.name));
  for (const DayTimeLine& line : lines_)
    new QTreeWidgetItem(ZmanimList, {text(line.name), text(line.time)});
  NoZmanimLabel->setText(tr(why));
  ZmanimList->setVisible(!lines_.empty());
  NoZmanimLabel->setVisible(lines_.empty());
  open();
  if (lines_.empty()) {
    NoZmanimLabel->setFocus();
  } else {
    ZmanimList->setCurrentItem(ZmanimList->topLevelItem(0));
    ZmanimList->setFocus();
  }
}

}  // namespace tevorin
