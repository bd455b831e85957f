// The dialog of a date for the month page: the text, the day it names, and going there.
#include "pages/go_to_date_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calendar/date_parsing.h"
#include "common/number_text.h"
#include "ui/error_report.h"
#include "ui/page_look.h"
#include "ui/window_services.h"
#include "views/month_text.h"

namespace tevorin {

namespace {

// The dialog's own grey: a dark red fault and dark text both pass WCAG AA on it.
constexpr QRgb kFault = qRgb(0xa0, 0x00, 0x00);
constexpr QRgb kAnswer = qRgb(0x00, 0x00, 0x00);

}  // namespace

GoToDateDialog::GoToDateDialog(const WindowServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName("GoToDateDialog");
  setWindowTitle("Go to a date");
  QFont font = sansSerifFont();
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(360, 132);

  DateEdit = new QLineEdit(this);
  DateEdit->setObjectName("DateEdit");
  DateEdit->setAccessibleName("Date to go to");
  DateEdit->setGeometry(60, 14, 286, 24);
  DateLabel = new QLabel("&Date:", this);
  DateLabel->setObjectName("DateLabel");
  DateLabel->setBuddy(DateEdit);
  DateLabel->setGeometry(14, 14, 44, 24);
  ExampleLabel = new QLabel("2026-12-13, or a Hebrew date: 3 Tevet 5787", this);
  ExampleLabel->setObjectName("ExampleLabel");
  ExampleLabel->setTextFormat(Qt::PlainText);
  ExampleLabel->setGeometry(60, 40, 286, 18);
  AnswerLabel = new QLabel(this);
  AnswerLabel->setObjectName("AnswerLabel");
  AnswerLabel->setTextFormat(Qt::PlainText);
  AnswerLabel->setWordWrap(true);
  AnswerLabel->setGeometry(14, 60, 332, 34);

  GoButton = new QPushButton("&Go", this);
  GoButton->setObjectName("GoButton");
  GoButton->setDefault(true);
  GoButton->setGeometry(176, 98, 80, 26);
  CancelButton = new QPushButton("Cancel", this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(266, 98, 80, 26);

  connect(DateEdit, &QLineEdit::textChanged, this,
          [this] { reportErrorsOf([this] { DateEditChange(); }); });
  connect(GoButton, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { GoButtonClick(); }); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void GoToDateDialog::start() {
  DateEditChange();
  open();
  DateEdit->selectAll();
  DateEdit->setFocus();
}

std::optional<CalendarDay> GoToDateDialog::readDay() {
  const std::string typed = DateEdit->text().toStdString();
  std::string fault;
  try {
    const CalendarDay day = parseDay(typed, services_.rules);
    if (day.gregorianYear() >= kFirstShownYear && day.gregorianYear() <= kLastShownYear) {
      AnswerLabel->setText(QString::fromStdString(dayDatesText(day)));
      setColour(AnswerLabel, QPalette::WindowText, kAnswer);
      return day;
    }
    fault = "'" + typed + "' falls in " + integerText(day.gregorianYear()) +
            ", outside the years 1600 to 2500 that the month page shows";
  } catch (const DateTextError& error) {
    fault = error.what();
  }
  AnswerLabel->setText(QString::fromStdString(fault));
  setColour(AnswerLabel, QPalette::WindowText, kFault);
  return std::nullopt;
}

void GoToDateDialog::DateEditChange() {
  if (DateEdit->text().trimmed().isEmpty()) {
    AnswerLabel->clear();
    return;
  }
  readDay();
}

void GoToDateDialog::GoButtonClick() {
  const std::optional<CalendarDay> day = readDay();
  if (!day) {
    DateEdit->setFocus();
    return;
  }
  accept();
  emit dayChosen(day->gregorianDate());
}

}  // namespace tevorin
