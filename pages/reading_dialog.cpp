// The dialog of the selected day's Torah reading.
#include "pages/reading_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <string>

#include "reading/torah_reading.h"
#include "ui/design_layout.h"
#include "ui/page_look.h"
#include "ui/shown_language.h"
#include "views/month_text.h"

namespace tevorin {

namespace {

constexpr const char* kNoReading = QT_TRANSLATE_NOOP(
    "tevorin::ReadingDialog",
    "No Torah reading of its own on this day: the readings are those of the Saturdays and the "
    "festival days.");

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

}  // namespace

ReadingDialog::ReadingDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("ReadingDialog");
  setWindowTitle(tr("Torah reading"));
  QFont font = sansSerifFont();
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(360, 380);

  DayLabel = new QLabel(this);
  DayLabel->setObjectName("DayLabel");
  DayLabel->setTextFormat(Qt::PlainText);
  DayLabel->setWordWrap(true);
  DayLabel->setGeometry(14, 10, 332, 34);

  ReadingList = new QTreeWidget(this);
  ReadingList->setObjectName("ReadingList");
  ReadingList->setAccessibleName(tr("Torah reading"));
  ReadingList->setColumnCount(2);
  ReadingList->setHeaderLabels({tr("Part"), tr("Passage")});
  ReadingList->setRootIsDecorated(false);
  ReadingList->setSelectionMode(QAbstractItemView::SingleSelection);
  ReadingList->header()->setStretchLastSection(true);
  ReadingList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  ReadingList->setGeometry(14, 48, 332, 286);

  NoReadingLabel = new QLabel(this);
  NoReadingLabel->setObjectName("NoReadingLabel");
  NoReadingLabel->setTextFormat(Qt::PlainText);
  NoReadingLabel->setWordWrap(true);
  NoReadingLabel->setGeometry(14, 48, 332, 60);
  NoReadingLabel->setFocusPolicy(Qt::TabFocus);
  NoReadingLabel->setText(tr(kNoReading));

  CloseButton = new QPushButton(tr("Close"), this);
  CloseButton->setObjectName("CloseButton");
  CloseButton->setDefault(true);
  CloseButton->setGeometry(266, 344, 80, 26);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  // Mirrored in a right-to-left interface.
  layOutAsDesigned(this, size(), {});
}

void ReadingDialog::start(const CalendarDay& day) {
  lines_.clear();
  ReadingList->clear();
  std::string heading = dayDatesText(day, shownLanguage());
  if (const auto reading = torahReading(day)) {
    heading += '\n' + reading->name;
    lines_ = readingLines(*reading, day.hebrewNames());
  }
  DayLabel->setText(text(heading));
  for (const ReadingLine& line : lines_)
    new QTreeWidgetItem(ReadingList, {text(line.label), text(line.passage)});
  ReadingList->setVisible(!lines_.empty());
  NoReadingLabel->setVisible(lines_.empty());
  open();
  if (lines_.empty()) {
    NoReadingLabel->setFocus();
  } else {
    ReadingList->setCurrentItem(ReadingList->topLevelItem(0));
    ReadingList->setFocus();
  }
}

}  // namespace tevorin
