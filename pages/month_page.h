#pragma once

// The month page: one Gregorian month as a grid of day boxes, its controls and its message bar.

#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pages/day_box.h"
#include "ui/field_text.h"

class QComboBox;
class QFileDialog;
class QFrame;
class QKeyEvent;
class QPrinter;
class QToolButton;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tevorin {

class CalendarDay;
class DesignLayout;
class GoToDateDialog;
struct Rules;
struct GregorianDate;
struct WindowServices;
class UpDown;
class ReadingDialog;
class ZmanimDialog;

// The month page: one Gregorian month as a grid of 42 day boxes under two headers, with the month
// and year controls and the message bar. The page keeps the month and the year its fields hold and
// the day selected as values; the controls show them and bring the user's edits to them. Control
// names are the program's own (objectName too).
class MonthPage : public QWidget {
  Q_OBJECT

 public:
  // The box of the first Saturday, which the page's own changes select.
  static constexpr int kFirstSaturdayBox = 7;

  MonthPage(const WindowServices& services, QWidget* parent = nullptr);

  // Draws the month and year the fields hold; a year outside 1600..2500 is refused. Throws
  // ConversionError for a field that holds no whole number.
  void GenerateClick();
  // The month field's text changed: the page takes its value, keeps it within 1..12 and draws.
  void MonthEdit1Change();
  // The user picked a month (1..12) in the drop-down.
  void MonthComboBox1Change(int32_t month);
  void YearEdit1Change();
  // The page is shown again: the month the drop-down shows is drawn, its first Saturday selected.
  void pageShown();
  // Shows a month and year from elsewhere (the settings): the drop-down shows the month quietly,
  // then the fields take both as code sets them.
  void showMonthOf(int32_t month, int32_t year);

  // Sets a field's text as code does: when it differs, the field's change handler runs inside the
  // call. Throws what the handler throws.
  void setMonthText(std::string_view text);
  void setYearText(std::string_view text);
  // The month the fields hold, drawn again with the rules as they are now; the selected day stays
  // selected. For the window's activation and a change of the rules.
  void redraw();
  // The month and year the fields hold, for the settings; where a field holds none (the user left
  // it empty, or no number, or a year out of range), the month on view, else the fallback's.
  struct MonthOnView {
    int32_t month;
    int32_t year;
  };
  MonthOnView monthToKeep(MonthOnView fallback) const;
  // The box of a day of the month on view, 0 when its month is not on view whole.
  int boxOfDay(const GregorianDate& day) const;
  // Ctrl+G, or the dates page's button: the dialog of a date to go to opens over the window.
  void GoToDateClick();
  // Ctrl+T, or the Zmanim button: the dialog of the selected day's zmanim opens over the window,
  // of the first day of the month when none is selected.
  void ZmanimClick();
  // Ctrl+P, or Print... of the printer button: the month on view as a printed page in a preview,
  // whose Print button opens the system's print dialog.
  void PrintClick();
  // Print the year's Shabbat times... of the printer button, in clock time only: the Saturdays and
  // festivals of the twelve months from January of the year on view, on one page in a preview.
  void PrintYearClick();
  // Ctrl+Shift+S, or Save as PDF... of the printer button: the month on view as a PDF document of
  // a page, where the file dialog says.
  void SavePdfClick();
  // Writes the month on view as a PDF document of a page at path. Throws FileError when it cannot
  // be written, ConversionError when the place's numbers cannot be used.
  void saveMonthAsPdf(const std::string& path);
  // Ctrl+R, or the Reading button: the dialog of the selected day's Torah reading, of the first day
  // of the month when none is selected.
  void ReadingClick();
  // The day the dialog named: the month page shows its month, the day selected. Throws what drawing
  // the month throws.
  void goToDay(const GregorianDate& day);

  // Day box n (1..42) gained the keyboard focus; also the selection of a box without the focus.
  // The box becomes the selected one, and its detail text goes to the message bar.
  void RichEditEnter(int n);

  // Rebuilds the whole page for one month. A request for another month made during one of its
  // yields wins: this render then stops and the page shows the later month, whole.
  void showMonth(int32_t gregorianMonth, int32_t gregorianYear, const Rules& rules);

  // Gives box n (1..42) the keyboard focus, caret at the start, when it is shown.
  void focusBox(int n);
  // The box whose detail the message bar shows, 0 when a render has left none selected.
  int selectedBox() const { return selected_; }
  // Puts the caret at the start of every box, so each shows its first line.
  void putCaretsAtStart();
  void setWeekdayLabelsVisible(bool visible);
  // The detail text stored in box n (1..42).
  QString boxHint(int n) const;
  // The message bar's text; its tooltip holds the whole text when the bar cuts it.
  void showMessage(const QString& text);

 signals:
  // A month is on view whole.
  void monthShown(int32_t month, int32_t year);

 private:
  void createMonthControls();
  void createHeaders();
  void createWeekdayLabels();
  void createDayBoxes();
  void createMessageBar();
  void createGoToDate();
  void createZmanim();
  void createPrinting();
  // Shows the print preview titled title, whose pages paint draws.
  void previewPages(const QString& title, const std::function<void(QPrinter&)>& paint);
  void createReading();
  void layOutPage();
  // The day the dialogs open with: the selected one, or the month's first.
  CalendarDay dialogDay() const;
  // The message bar and the Zmanim and Reading buttons as the chosen clock has them.
  void showClockControls();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The drop-down shows the month.
  void listMonth(int32_t month);
  static bool refusesYear(int32_t year);
  // True when the year is refused; MonthLabel1 then says so.
  bool refuseYear(int32_t year);
  // On the month page, after a change of month or year: the first Saturday is selected and takes
  // the focus, unless the user is typing in a field of the page, which keeps it.
  void selectFirstSaturday();
  bool typing() const;
  void markSelection();
  // The selected box is the one stop of the Tab key in the grid; before any, the first Saturday.
  void updateTabStop();
  // Arrows, Page Up, Page Down and Home in box n; false for any other key.
  bool stepSelection(int n, const QKeyEvent& key);
  // Selects the day, drawing its month first as a change of the fields would.
  void selectDay(const GregorianDate& day);
  // Runs draw; when it leaves the same month on view, the box that was selected, or that a click
  // has just given the focus, is selected again.
  void keepSelectionAcross(const std::function<void()>& draw);
  // Lets the toolkit run pending events; true when a newer render ran meanwhile.
  bool yieldOvertaken(uint64_t render);

  const WindowServices& services_;
  // What the month and year fields hold, as the user or the code left them.
  FieldValue month_{"3"};
  FieldValue year_{"2007"};
  // Counts renders started, so a render can tell that a newer one ran inside its yield.
  uint64_t renders_ = 0;
  int selected_ = 0;
  // Today's box and its line from the evening on, while today is on view in clock time.
  struct Evening {
    int box;
    std::chrono::sys_seconds sunset;
    QString hint;
  };
  std::optional<Evening> evening_;
  struct ShownMonth {
    int32_t month;
    int32_t year;
    bool operator==(const ShownMonth&) const = default;
  };
  // The month the grid holds whole, none while a render is under way or after one failed.
  std::optional<ShownMonth> shown_;
  // The box of the shown month's day 1.
  int firstBox_ = 0;
  // The keyboard moves the selection into another month: the day it chose is selected, not the
  // first Saturday.
  bool movingSelection_ = false;
  // The month or year field from the user's first key in it until Enter or the focus leaves it.
  QLineEdit* typingIn_ = nullptr;
  // The month the drop-down shows, 1..12; 0 before any.
  int32_t listedMonth_ = 0;

  QComboBox* MonthComboBox1 = nullptr;
  QLineEdit* MonthEdit1 = nullptr;
  UpDown* MonthUpDown1 = nullptr;
  QLineEdit* YearEdit1 = nullptr;
  UpDown* YearUpDown1 = nullptr;
  QPushButton* Generate = nullptr;
  // Beside the message bar in clock time only; its key opens the dialog in either clock.
  QPushButton* ZmanimButton = nullptr;
  // Left of the Zmanim button, in clock time only as it is; its key opens the dialog in either.
  QPushButton* ReadingButton = nullptr;
  QLabel* MonthLabel1 = nullptr;
  QLabel* HebYearLabel1 = nullptr;
  QLabel* MessStaticText = nullptr;
  std::array<QLabel*, 7> MLabel{};  // MLabel1..MLabel7
  QFrame* WeekdayRule = nullptr;
  // Holds the boxes: one stop of the Tab key, where the arrow keys move the selected day.
  DayGrid* Grid = nullptr;
  std::array<DayBox*, 42> RichEdit{};  // RichEdit1..RichEdit42
  // Marks the selected box with a frame around it.
  QWidget* SelectionFrame = nullptr;
  GoToDateDialog* GoToDate = nullptr;
  ZmanimDialog* Zmanim = nullptr;
  ReadingDialog* Reading = nullptr;
  // In the gap left of the month's header: its menu prints or saves the month on view.
  QToolButton* PrintButton = nullptr;
  QAction* PrintAction = nullptr;
  QAction* PrintYearAction = nullptr;  // enabled where the times are on the place's clock
  QAction* SavePdfAction = nullptr;
  QFileDialog* PdfDialog = nullptr;  // from the first Save as PDF on
  DesignLayout* layout_ = nullptr;
};

}  // namespace tevorin
