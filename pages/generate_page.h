#pragma once

// The Generate-calendar page: a run of months written as a document or a calendar file.

#include <QWidget>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "ui/field_text.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tevorin {

struct WindowServices;
class LinkLabel;
class UpDown;

// The Generate-calendar page: first month, year, number of months and output file of an HTML
// calendar (an iCalendar file for a path ending in ".ics", a PDF document of a page a month for
// one ending in ".pdf"), the run and its message log. The page
// keeps what its four fields hold as values; the fields show them and bring the user's edits to
// them. Control names are the program's own (objectName too). Handlers throw ConversionError for a
// number field that is not a whole number and FileError when the document or the portions page
// cannot be written; the handlers connected to the controls report them.
class GeneratePage : public QWidget {
  Q_OBJECT

 public:
  GeneratePage(const WindowServices& services, QWidget* parent = nullptr);

  void MonthListBox1Click();
  void MonthEdit2Change();
  void YearEdit2Change();
  void NoMonthEdit1Change();
  void GenerateBitBtn1Click();
  void ViewHTMLBitBtn1Click();
  void BrowseBitBtn1Click();

  // Set a field as code does: when the text differs, its change handler runs inside the call.
  void setMonthText(std::string_view text);
  void setYearText(std::string_view text);
  void setMonthCountText(std::string_view text);
  void setPathText(std::string_view text);
  // The four fields, from and for the settings.
  void showChoices(const GenerateChoices& choices);
  GenerateChoices choices() const;

 signals:
  // The user opened the link to the program's web page.
  void webPageRequested();

 private:
  void createDateControls();
  void createRunControls();
  void createPathControls();
  void makeSaveDialog();

  // Appends one line to the message log.
  void logLine(std::string_view line);
  void logLine(const QString& line);

  const WindowServices& services_;
  FieldValue month_{"1"};
  FieldValue year_{"2007"};
  FieldValue monthCount_{"12"};
  std::string path_;

  QListWidget* MonthListBox1 = nullptr;
  QLineEdit* MonthEdit2 = nullptr;
  UpDown* MonthUpDown2 = nullptr;
  QLineEdit* YearEdit2 = nullptr;
  UpDown* YearUpDown2 = nullptr;
  QLabel* YLabel1 = nullptr;
  QLineEdit* NoMonthEdit1 = nullptr;
  UpDown* NoMonthUpDown1 = nullptr;
  QLineEdit* PathEdit1 = nullptr;
  QPushButton* BrowseBitBtn1 = nullptr;
  QPushButton* GenerateBitBtn1 = nullptr;
  QPushButton* ViewHTMLBitBtn1 = nullptr;
  QPlainTextEdit* MessagesMemo1 = nullptr;
  QFileDialog* SaveDialog1 = nullptr;  // from the first Browse on
  LinkLabel* Label18 = nullptr;        // the web address
};

}  // namespace tevorin
