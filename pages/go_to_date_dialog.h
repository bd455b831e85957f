#pragma once

// The small dialog in which the user types a date for the month page to go to.

#include <QDialog>
#include <QRgb>
#include <optional>
#include <string>

#include "calendar/calendar_day.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tevorin {

struct WindowServices;

// "Go to a date": a Gregorian date (2026-12-13) or a Hebrew one ("3 Tevet 5787", the months named
// in either name form or in Hebrew letters) of the years the month page shows. While the user
// types, the dialog says which day the text names, or what is wrong with it; Go takes a day it
// names and closes, and the dialog stays open on a text that names none.
class GoToDateDialog : public QDialog {
  Q_OBJECT

 public:
  GoToDateDialog(const WindowServices& services, QWidget* parent = nullptr);

  // Opens the dialog over its window, the last text selected for typing over.
  void start();
  // The text changed: the answer line names its day or its fault.
  void DateEditChange();
  // Announces the day of the text and closes; with no day, the fault stays in the dialog.
  void GoButtonClick();

 signals:
  void dayChosen(const tevorin::GregorianDate& day);

 private:
  // The day of the text, or none with the fault in the answer line.
  std::optional<CalendarDay> readDay();
  void showAnswer(const std::string& answer, QRgb colour);

  const WindowServices& services_;

  QLabel* DateLabel = nullptr;
  QLineEdit* DateEdit = nullptr;
  QLabel* ExampleLabel = nullptr;
  // The day the text names, or why it names none.
  QLabel* AnswerLabel = nullptr;
  QPushButton* GoButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

}  // namespace tevorin
