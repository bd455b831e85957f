#pragma once

// The My dates page: the user's yahrzeits, birthdays and anniversaries, kept in the dates file.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "calendar/my_dates.h"
#include "settings/dates_file.h"
#include "settings/settings_location.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tevorin {

struct WindowServices;

// The fourth page, "My dates": the list of the user's dates (name, kind, date, the next day it is
// kept on), the fields of one entry with the Hebrew date and the next three days of what they
// hold, and the buttons that add, change and remove entries. Every change writes the whole dates
// file at once. The page keeps the file's lines as a value; the list and the fields show them.
// Control names are the program's own (objectName too).
class DatesPage : public QWidget {
  Q_OBJECT

 public:
  DatesPage(const WindowServices& services, QWidget* parent = nullptr);

  // Reads the dates file of the run. One that exists but cannot be read is reported with its path
  // and never written: the page then changes nothing. Lines that cannot be read are reported once,
  // with their numbers, and kept in the file as they are.
  void loadDates(const SettingsLocation& where);
  // The entries of the file, in its order.
  std::vector<DateEntry> entries() const;
  // Lists the entries again, for today's next days and the rules' name form.
  void showDates();

  // The user selected a row: its entry goes into the fields.
  void DatesListChange();
  // A field changed: the Hebrew date and the next days of what the fields hold, or its fault.
  void EntryFieldsChange();
  // Each writes the file with the change, or reports why it could not and changes nothing; an
  // entry the fields do not make is said beside them.
  void AddButtonClick();
  void ChangeButtonClick();
  void RemoveButtonClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The entries changed and the file holds them.
  void datesChanged(const std::vector<DateEntry>& entries);
  // The user asked to go to a date on the month page.
  void goToDateRequested();

 private:
  void createList();
  void createFields();
  void createButtons();

  // The entry the fields describe; throws DateTextError naming the fault.
  DateEntry fieldsEntry() const;
  // Tries the entry of the fields; a fault is said beside them, and the date field takes the focus.
  std::optional<DateEntry> checkedFieldsEntry();
  // Writes the changed lines as the whole file; then the page keeps them and selects line selected
  // (-1: none). A file changed by another program since it was read is read again
  // instead, and nothing is written: the change would lose that program's lines.
  void writeChanged(DatesFile changed, int selected);
  // The line of the file that the selected row shows, -1 for none.
  int selectedLine() const;
  void selectLine(int line);
  void showFileState();
  void showFault(const std::string& fault);

  const WindowServices& services_;
  SettingsLocation where_;
  DatesFile file_;
  // The file's text as read or last written, none while there is no file: a different text on
  // the disk was written by someone else meanwhile.
  std::optional<std::string> onDisk_;
  // The file exists but could not be read: it is never written.
  bool unreadable_ = false;

  QLabel* HeadingLabel = nullptr;
  QTreeWidget* DatesList = nullptr;
  QLineEdit* NameEdit = nullptr;
  QComboBox* KindComboBox = nullptr;
  QLineEdit* DateEdit = nullptr;
  QCheckBox* AfterSunsetCheckBox = nullptr;
  QLabel* DateExampleLabel = nullptr;
  // The Hebrew date the fields keep, or what is wrong with them.
  QLabel* HebrewDateLabel = nullptr;
  QLabel* NextDaysLabel = nullptr;
  QPushButton* AddButton = nullptr;
  QPushButton* ChangeButton = nullptr;
  QPushButton* RemoveButton = nullptr;
  QPushButton* GoToDateButton = nullptr;
  // Where the file lies, and what could not be read.
  QLabel* FileLabel = nullptr;
};

}  // namespace tevorin
