// The dialog of a date for the month page: the text, the day it names, and going there.
#include "pages/go_to_date_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>
#include <string>

#include "calendar/date_parsing.h"
#include "common/number_text.h"
#include "ui/design_layout.h"
#include "ui/error_report.h"
#include "ui/page_look.h"
#include "ui/shown_language.h"
#include "ui/window_services.h"
#include "views/bidi_text.h"
#include "views/month_text.h"

namespace tevorin {

namespace {

// On the dialog's own grey (#efefef) a fault reads at 7.3:1, well above WCAG AA's 4.5:1.
constexpr QRgb kFault = qRgb(0xa0, 0x00, 0x00);
// Plain black marks an answer that names a day, as kFault marks a text that names none.
constexpr QRgb kAnswer = qRgb(0x00, 0x00, 0x00);

}  // namespace

GoToDateDialog::GoToDateDialog(const WindowServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName("GoToDateDialog");
  setWindowTitle(tr("Go to a date"));
  QFont font = sansSerifFont();
  font.setPixelSize(11);
  setFont(font);
  // The fixed size is also the design size passed to layOutAsDesigned below, so it has to come
  // first.
  setFixedSize(360, 132);

  DateEdit = new QLineEdit(this);
  DateEdit->setObjectName("DateEdit");
  DateEdit->setAccessibleName(tr("Date to go to"));
  DateEdit->setGeometry(60, 14, 286, 24);
  DateLabel = new QLabel(tr("&Date:"), this);
  DateLabel->setObjectName("DateLabel");
  DateLabel->setBuddy(DateEdit);
  DateLabel->setGeometry(14, 14, 44, 24);
  ExampleLabel = new QLabel(tr("2026-12-13, or a Hebrew date: 3 Tevet 5787"), this);
  ExampleLabel->setObjectName("ExampleLabel");
  ExampleLabel->setTextFormat(Qt::PlainText);
  ExampleLabel->setGeometry(60, 40, 286, 18);
  AnswerLabel = new QLabel(this);
  AnswerLabel->setObjectName("AnswerLabel");
  AnswerLabel->setTextFormat(Qt::PlainText);
  AnswerLabel->setWordWrap(true);
  AnswerLabel->setGeometry(14, 60, 332, 34);

  GoButton = new QPushButton(tr("&Go"), this);
  GoButton->setObjectName("GoButton");
  GoButton->setDefault(true);
  GoButton->setGeometry(176, 98, 80, 26);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(266, 98, 80, 26);

  // Every edit parses the text again, so the answer line follows what is typed; an error other
  // than a date fault is left to reportErrorsOf.
  connect(DateEdit, &QLineEdit::textChanged, this,
          [this] { reportErrorsOf([this] { DateEditChange(); }); });
  connect(GoButton, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { GoButtonClick(); }); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Mirrored in a right-to-left interface.
  layOutAsDesigned(this, size(), {});
}

// The answer is refreshed before showing, because the field may still hold the text of an earlier
// opening; open() returns at once with the dialog window-modal, so the selection and focus are set
// after it.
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
    // The window's calendar rules are passed to the parser, which throws DateTextError for a text
    // it cannot read.
    const CalendarDay day = parseDay(typed, services_.state.rules);
    // A text that parses can still fail here: a day in a year past kLastShownYear becomes a fault,
    // not an answer.
    if (day.gregorianYear() >= kFirstShownYear && day.gregorianYear() <= kLastShownYear) {
      showAnswer(dayDatesText(day, shownLanguage()), kAnswer);
      return day;
    }
    const std::string outside =
        tr("'%1' falls in %2, outside the years %3 to %4 that the month page shows")
            .arg(QString::fromStdString(typed))
            .arg(day.gregorianYear())
            .arg(kFirstShownYear)
            .arg(kLastShownYear)
            .toStdString();
    // The typed text is the only quoted part of this message, passed as a one-element span so that
    // it is isolated within the surrounding text.
    fault = withQuotesIsolated(outside, std::span(&typed, 1));
  } catch (const DateTextError& error) {
    // The parse error carries its own quoted parts, which are isolated the same way.
    fault = withQuotesIsolated(error.textIn(shownLanguage()), error.quoted);
  }
  showAnswer(fault, kFault);
  return std::nullopt;
}

void GoToDateDialog::showAnswer(const std::string& answer, QRgb colour) {
  AnswerLabel->setText(QString::fromStdString(answer));
  setColour(AnswerLabel, QPalette::WindowText, colour);
  // A screen reader that reads the field hears what it names.
  DateEdit->setAccessibleDescription(AnswerLabel->text());
}

// A blank or whitespace-only field clears the answer instead of reporting a fault.
void GoToDateDialog::DateEditChange() {
  if (DateEdit->text().trimmed().isEmpty()) {
    showAnswer("", kAnswer);
    return;
  }
  readDay();
}

void GoToDateDialog::GoButtonClick() {
  // The text is read again here, so Go acts on what the field holds now and refreshes the answer
  // line as well.
  const std::optional<CalendarDay> day = readDay();
  // On a fault the dialog stays open, and the focus goes back to the field for correcting.
  if (!day) {
    DateEdit->setFocus();
    return;
  }
  accept();
  emit dayChosen(day->gregorianDate());
}

}  // namespace tevorin
