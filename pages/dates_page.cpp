// The My dates page: the list of the user's dates, the fields of one entry, and the dates file.
#include "pages/dates_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <variant>

#include "calendar/date_parsing.h"
#include "calendar/date_text.h"
#include "common/file_error.h"
#include "common/plain_text.h"
#include "common/text_file.h"
#include "ui/design_layout.h"
#include "ui/error_report.h"
#include "ui/page_look.h"
#include "ui/shown_language.h"
#include "ui/window_services.h"
#include "views/bidi_text.h"
#include "views/my_dates_text.h"

namespace tevorin {

namespace {

// The combo box lists the kinds in this order, and fieldsEntry reads kKinds at the chosen index.
// DatesListChange, though, sets the index from the kind's integer value, so both agree only while
// the enum's values follow this same order.
constexpr DateKind kKinds[] = {DateKind::Yahrzeit, DateKind::Birthday, DateKind::Anniversary};
// How many coming days the fields show under the entry. Each list row shows only the first one.
constexpr int kNextDays = 3;
// A fault beside the fields, light enough to read on the page's blue (7.0:1).
constexpr QRgb kFaultText = qRgb(255, 200, 200);

// Each column's place among the list's four. The name column's UserRole data also holds the row's
// index into file_.lines.
enum Column : int { kNameColumn, kKindColumn, kDateColumn, kNextColumn };

// Makes a page label and gives it its fixed place. layOutAsDesigned later moves the whole page to
// a larger window.
QLabel* label(const QString& text, const QRect& place, QWidget* parent, QRgb colour = kWhite,
              int pixels = 11, bool bold = false) {
  QLabel* label = pageLabel(text, colour, pixels, bold, parent);
  label->setGeometry(place);
  return label;
}

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

// The object name is what the page's style and lookups go by, so each button is given the name the
// header uses for its member.
QPushButton* button(const char* name, const QString& caption, const QRect& place, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

// A date typed as D MONTH YYYY is of the Hebrew calendar, where the day's evening needs no mark.
bool typedAsHebrew(const QString& date) {
  // Any inner blank counts. "3 Tevet 5787" holds two blanks and "2024-01-05" none, so an ISO date
  // typed with a stray inner blank is also taken as Hebrew here.
  return date.trimmed().contains(QLatin1Char(' '));
}

}  // namespace

// The list, the fields and the buttons must all exist before setTabOrder links them. The last
// EntryFieldsChange sets the sunset box's enabled state and the labels for the still-empty date
// field.
DatesPage::DatesPage(const WindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName("ScrollBox4");
  paintPageBackground(this);
  createList();
  createFields();
  createButtons();
  setTabOrder(DatesList, NameEdit);
  setTabOrder(NameEdit, KindComboBox);
  setTabOrder(KindComboBox, DateEdit);
  setTabOrder(DateEdit, AfterSunsetCheckBox);
  setTabOrder(AfterSunsetCheckBox, AddButton);
  setTabOrder(AddButton, ChangeButton);
  setTabOrder(ChangeButton, RemoveButton);
  setTabOrder(RemoveButton, GoToDateButton);
  EntryFieldsChange();
  // A larger window keeps the page's groups together in its middle.
  layOutAsDesigned(this, kPageSize, {Grow::Centre, Grow::Centre});
}

void DatesPage::createList() {
  HeadingLabel = label(tr("Yahrzeits, birthdays and anniversaries, kept by the Hebrew calendar"),
                       QRect(24, 10, 600, 18), this, kWhite, 13, true);
  HeadingLabel->setObjectName("HeadingLabel");

  DatesList = new QTreeWidget(this);
  DatesList->setObjectName("DatesList");
  DatesList->setAccessibleName(tr("My dates"));
  HeadingLabel->setBuddy(DatesList);
  DatesList->setGeometry(16, 34, 630, 196);
  DatesList->setColumnCount(4);
  DatesList->setHeaderLabels({tr("Name"), tr("Kind"), tr("Date"), tr("Next")});
  DatesList->setRootIsDecorated(false);
  DatesList->setUniformRowHeights(true);
  DatesList->setAllColumnsShowFocus(true);
  DatesList->setSelectionMode(QAbstractItemView::SingleSelection);
  DatesList->header()->setStretchLastSection(true);
  DatesList->setColumnWidth(kNameColumn, 190);
  DatesList->setColumnWidth(kKindColumn, 90);
  DatesList->setColumnWidth(kDateColumn, 150);
  // showDates and selectLine block this signal while they rebuild or reselect. Only the user's own
  // choice of row refills the fields.
  connect(DatesList, &QTreeWidget::currentItemChanged, this,
          [this] { reportErrorsOf([this] { DatesListChange(); }); });
  // Delete removes the selected entry, as the Remove button does.
  DatesList->installEventFilter(this);
}

// Only Delete pressed in the list is taken, and returning true keeps the tree from handling the
// key itself. RemoveButtonClick checks the unreadable file and the selection on its own, so the
// key is harmless while the button is disabled.
bool DatesPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DatesList && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    reportErrorsOf([this] { RemoveButtonClick(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void DatesPage::createFields() {
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("NameEdit");
  NameEdit->setAccessibleName(tr("Name"));
  NameEdit->setGeometry(110, 242, 330, 22);
  label(tr("&Name:"), QRect(24, 242, 84, 22), this)->setBuddy(NameEdit);

  KindComboBox = new QComboBox(this);
  KindComboBox->setObjectName("KindComboBox");
  KindComboBox->setAccessibleName(tr("Kind"));
  // The kinds' names are made once, here. Unlike the list's rows, which showDates names in the
  // rules' form each time, they do not follow a later change of that form.
  for (DateKind kind : kKinds)
    KindComboBox->addItem(text(std::string(dateKindName(kind, shownNameForm(NameForm::Sephardi)))));
  KindComboBox->setGeometry(110, 270, 150, 22);
  QLabel* kind = label(tr("&Kind:"), QRect(24, 270, 84, 22), this);
  kind->setBuddy(KindComboBox);
  // A drop-down is known by its choice; a screen reader says its label's name with it.
  kind->setAccessibleName(tr("Kind"));

  DateEdit = new QLineEdit(this);
  DateEdit->setObjectName("DateEdit");
  DateEdit->setAccessibleName(tr("Date"));
  DateEdit->setGeometry(110, 298, 190, 22);
  label(tr("&Date:"), QRect(24, 298, 84, 22), this)->setBuddy(DateEdit);
  AfterSunsetCheckBox = new QCheckBox(tr("After s&unset"), this);
  AfterSunsetCheckBox->setObjectName("AfterSunsetCheckBox");
  AfterSunsetCheckBox->setToolTip(
      tr("The day had already ended: the date is kept on the next Hebrew day"));
  setColour(AfterSunsetCheckBox, QPalette::WindowText, kWhite);
  setColour(AfterSunsetCheckBox, QPalette::Text, qRgb(0, 0, 0));
  AfterSunsetCheckBox->setGeometry(310, 298, 130, 22);
  DateExampleLabel = label(tr("YYYY-MM-DD, or a Hebrew date such as 3 Tevet 5787"),
                           QRect(110, 322, 330, 16), this, kLightBlue, 10);
  DateExampleLabel->setObjectName("DateExampleLabel");

  label(tr("Hebrew date:"), QRect(24, 344, 84, 18), this);
  HebrewDateLabel = label(QString(), QRect(110, 344, 340, 18), this);
  HebrewDateLabel->setObjectName("HebrewDateLabel");
  HebrewDateLabel->setAccessibleName(tr("Hebrew date"));
  label(tr("Next:"), QRect(24, 364, 84, 18), this);
  NextDaysLabel = label(QString(), QRect(110, 364, 340, 54), this);
  NextDaysLabel->setObjectName("NextDaysLabel");
  NextDaysLabel->setAccessibleName(tr("Next days"));
  NextDaysLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Every field change, the sunset box included, recomputes the Hebrew date and next days beside
  // the fields. Faults thrown inside a slot go to reportErrorsOf rather than out of the event
  // loop.
  for (QLineEdit* field : {NameEdit, DateEdit})
    connect(field, &QLineEdit::textChanged, this,
            [this] { reportErrorsOf([this] { EntryFieldsChange(); }); });
  connect(KindComboBox, &QComboBox::currentIndexChanged, this,
          [this] { reportErrorsOf([this] { EntryFieldsChange(); }); });
  connect(AfterSunsetCheckBox, &QCheckBox::toggled, this,
          [this] { reportErrorsOf([this] { EntryFieldsChange(); }); });
  // Enter in a field adds the entry, as the default button of a form would.
  for (QLineEdit* field : {NameEdit, DateEdit})
    connect(field, &QLineEdit::returnPressed, this,
            [this] { reportErrorsOf([this] { AddButtonClick(); }); });
}

void DatesPage::createButtons() {
  AddButton = button("AddButton", tr("&Add"), QRect(470, 242, 170, 26), this);
  ChangeButton = button("ChangeButton", tr("C&hange"), QRect(470, 272, 170, 26), this);
  RemoveButton = button("RemoveButton", tr("&Remove"), QRect(470, 302, 170, 26), this);
  GoToDateButton = button("GoToDateButton", tr("&Go to a date..."), QRect(470, 344, 170, 26), this);
  GoToDateButton->setToolTip(tr("Shows a day of the month page (Ctrl+G there)"));
  // Both need a selected row. showFileState enables them once a row is selected and the file can
  // be written.
  ChangeButton->setEnabled(false);
  RemoveButton->setEnabled(false);
  connect(AddButton, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { AddButtonClick(); }); });
  connect(ChangeButton, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { ChangeButtonClick(); }); });
  connect(RemoveButton, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { RemoveButtonClick(); }); });
  // The request is passed on as the page's own signal, with no work of its own to report errors
  // for.
  connect(GoToDateButton, &QPushButton::clicked, this, &DatesPage::goToDateRequested);

  FileLabel = label(QString(), QRect(16, 428, 630, 64), this, kLightBlue, 10);
  FileLabel->setObjectName("FileLabel");
  FileLabel->setWordWrap(true);
  FileLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Control takes one of three paths. If the run's file can be opened, its text is parsed. If the
// file exists but cannot be read, the page keeps no lines and changes nothing. If only a start
// file failed, reading moves to the user's file.
void DatesPage::loadDates(const SettingsLocation& where) {
  where_ = where;
  unreadable_ = false;
  std::optional<std::string> read;
  try {
    // A nullopt result, with no exception, means there was nothing to read at readFrom.
    read = readFileIfAny(where_.readFrom);
  } catch (const FileOpenError& error) {
    // Taken as empty, the file would be written over at the first change.
    if (where_.readFrom == where_.file) {
      unreadable_ = true;
      reportError(tr("%1: the dates in it are left as they are, and this run changes none of them")
                      .arg(QString::fromStdString(error.what()))
                      .toStdString());
    } else {
      // A start file beside the program only gives the first entries; the user's file is new.
      reportError(error.what());
      where_.readFrom = where_.file;
    }
  }
  // The choice goes in this order: parse the text read; else, for an unreadable file, keep no
  // lines; else read the user's own file.
  file_ = read ? parseDatesFile(*read) : unreadable_ ? DatesFile{} : readDatesFile(where_.file);
  // A text read from a start file is not the user file's content. onDisk_ then stays empty, so
  // writeChanged expects no file there yet.
  onDisk_ = where_.readFrom == where_.file ? read : std::nullopt;
  const std::vector<std::string> faults = faultsOf(file_);
  if (!faults.empty()) {
    std::string message;
    for (const std::string& fault : faults)
      message += (message.empty() ? "" : "\n") + where_.readFrom.string() + ": " + fault;
    reportError(message + "\n" + tr("These lines are kept in the file as they are.").toStdString());
  }
  showDates();
}

std::vector<DateEntry> DatesPage::entries() const {
  return entriesOf(file_);
}

// Rows are made only for lines holding an entry, and each row stores its line's index among all
// lines. Lines [blank, entry, faulty, entry] give two rows holding 1 and 3. The old selection is
// restored by that index, not by row.
void DatesPage::showDates() {
  const int selected = selectedLine();
  {
    const QSignalBlocker quiet(DatesList);
    DatesList->clear();
    const GregorianDate today = services_.today();
    const NameForm form = services_.state.rules.names;
    for (std::size_t i = 0; i < file_.lines.size(); ++i) {
      const std::optional<DateEntry>& entry = file_.lines[i].entry;
      if (!entry) continue;
      // Only the first coming day is asked for, to fill the Next column. An entry with no such day
      // shows "none".
      const std::vector<CalendarDay> next = nextEntryDays(*entry, today, 1, services_.state.rules);
      auto* item = new QTreeWidgetItem(
          DatesList, {text(entry->name), text(std::string(dateKindName(entry->kind, form))),
                      text(entryDateText(*entry, form, shownLanguage())),
                      next.empty() ? tr("none") : text(entryDayText(next.front()))});
      item->setData(kNameColumn, Qt::UserRole, static_cast<int>(i));
    }
  }
  selectLine(selected);
  showFileState();
}

// Change and Remove need both a writable file and a selected row. The label lists the file numbers
// of unread lines, for example "3, 7", taken from each line's own number.
void DatesPage::showFileState() {
  const bool editable = !unreadable_;
  AddButton->setEnabled(editable);
  ChangeButton->setEnabled(editable && selectedLine() >= 0);
  RemoveButton->setEnabled(editable && selectedLine() >= 0);
  const QString file = QString::fromStdString(where_.file.string());
  QString state = unreadable_ ? tr("The dates file %1 could not be read: it is left as it is, and "
                                   "no entry can be added, changed or removed in this run.")
                                    .arg(file)
                              : tr("Kept in %1, written at each change.").arg(file);
  std::string unread;
  for (const DatesFileLine& line : file_.lines) {
    if (line.fault.empty()) continue;
    unread += (unread.empty() ? "" : ", ") + std::to_string(line.number);
  }
  if (!unread.empty())
    state += " " + tr("Lines that could not be read are kept in it as they are: %1.")
                       .arg(QString::fromStdString(unread));
  FileLabel->setText(state);
}

int DatesPage::selectedLine() const {
  const QTreeWidgetItem* item = DatesList->currentItem();
  // Returns the index into file_.lines stored by showDates, not the row number.
  return item ? item->data(kNameColumn, Qt::UserRole).toInt() : -1;
}

// A line with no row, -1 included, leaves the current item unchanged. The signal stays blocked, so
// callers that want the fields refilled call DatesListChange themselves.
void DatesPage::selectLine(int line) {
  for (int row = 0; row < DatesList->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = DatesList->topLevelItem(row);
    if (item->data(kNameColumn, Qt::UserRole).toInt() != line) continue;
    const QSignalBlocker quiet(DatesList);
    DatesList->setCurrentItem(item);
    return;
  }
}

// The buttons are refreshed first, so a cleared selection disables Change and Remove. The fields
// then keep whatever they held.
void DatesPage::DatesListChange() {
  const int line = selectedLine();
  showFileState();
  if (line < 0) return;
  // Every row stands for a line whose entry is set, so the dereference holds for any index
  // selectedLine returns.
  const DateEntry& entry = *file_.lines[static_cast<std::size_t>(line)].entry;
  NameEdit->setText(text(entry.name));
  KindComboBox->setCurrentIndex(static_cast<int>(entry.kind));
  const auto* gregorian = std::get_if<GregorianDate>(&entry.date);
  DateEdit->setText(text(
      gregorian ? isoDateText(*gregorian)
                : hebrewDateText(std::get<HebrewDate>(entry.date), services_.state.rules.names)));
  AfterSunsetCheckBox->setChecked(entry.afterSunset);
  // Each setter above may already have fired a field signal. This last call makes sure the labels
  // match all the fields together, including a sunset box whose state did not change.
  EntryFieldsChange();
}

DateEntry DatesPage::fieldsEntry() const {
  DateEntry entry;
  // An empty combo box gives index -1, which is taken as the first kind.
  entry.kind = kKinds[std::max(KindComboBox->currentIndex(), 0)];
  entry.name = std::string(trimBlanks(NameEdit->text().toStdString()));
  const std::string date = DateEdit->text().toStdString();
  entry.date = parseDate(date);
  // The mark is kept only for a Gregorian date. A Hebrew date drops it even when the box is still
  // ticked from an earlier entry.
  entry.afterSunset =
      AfterSunsetCheckBox->isChecked() && std::holds_alternative<GregorianDate>(entry.date);
  return entry;
}

void DatesPage::showFault(const std::string& fault) {
  HebrewDateLabel->setText(text(fault));
  setColour(HebrewDateLabel, QPalette::WindowText, kFaultText);
  NextDaysLabel->clear();
}

// An empty date clears the labels without a fault. A missing name is not checked here, only when
// an entry is added or changed.
void DatesPage::EntryFieldsChange() {
  AfterSunsetCheckBox->setEnabled(!typedAsHebrew(DateEdit->text()));
  if (DateEdit->text().trimmed().isEmpty()) {
    HebrewDateLabel->clear();
    NextDaysLabel->clear();
    return;
  }
  DateEntry entry;
  try {
    entry = fieldsEntry();
  } catch (const DateTextError& error) {
    showFault(error.textIn(shownLanguage()));
    return;
  }
  const NameForm form = services_.state.rules.names;
  HebrewDateLabel->setText(text(isolatedText(hebrewDateText(keptHebrewDate(entry), form))));
  setColour(HebrewDateLabel, QPalette::WindowText, kWhite);
  std::string next;
  for (const CalendarDay& day :
       nextEntryDays(entry, services_.today(), kNextDays, services_.state.rules))
    next += (next.empty() ? "" : "\n") + isolatedText(entryDayText(day));
  // No coming day at all is told apart from a date fault, which would have returned above.
  NextDaysLabel->setText(next.empty() ? tr("none in the years the calendar knows") : text(next));
}

// The date is parsed before the name is checked. With both wrong, the date's fault is shown and
// the date field takes the focus.
std::optional<DateEntry> DatesPage::checkedFieldsEntry() {
  try {
    DateEntry entry = fieldsEntry();
    if (entry.name.empty()) {
      showFault(tr("Type the name the date is kept for").toStdString());
      NameEdit->setFocus();
      return std::nullopt;
    }
    return entry;
  } catch (const DateTextError& error) {
    // An empty date gets a prompt naming the accepted forms, instead of the parser's own message.
    showFault(DateEdit->text().trimmed().isEmpty()
                  ? tr("Type the date: YYYY-MM-DD, or a Hebrew date").toStdString()
                  : error.textIn(shownLanguage()));
    DateEdit->setFocus();
    return std::nullopt;
  }
}

void DatesPage::AddButtonClick() {
  if (unreadable_) return;
  const std::optional<DateEntry> entry = checkedFieldsEntry();
  if (!entry) return;
  DatesFile changed = file_;
  addEntry(changed, *entry);
  // The old line count is passed as the line to select. This is the new entry's index if addEntry
  // puts it after every old line.
  writeChanged(std::move(changed), static_cast<int>(file_.lines.size()));
}

void DatesPage::ChangeButtonClick() {
  const int line = selectedLine();
  if (unreadable_ || line < 0) return;
  const std::optional<DateEntry> entry = checkedFieldsEntry();
  // An entry the fields still give as it is keeps its line as the user wrote it.
  if (!entry || entry == file_.lines[static_cast<std::size_t>(line)].entry) return;
  DatesFile changed = file_;
  changed.lines[static_cast<std::size_t>(line)].entry = *entry;
  writeChanged(std::move(changed), line);
}

void DatesPage::RemoveButtonClick() {
  const int line = selectedLine();
  if (unreadable_ || line < 0) return;
  DatesFile changed = file_;
  // Only the selected line goes; blank and faulty lines around it stay. With [e0, e1 selected,
  // blank, e3], removing e1 leaves [e0, blank, e3]. The search from index 1 skips the blank and
  // selects e3, now at index 2.
  changed.lines.erase(changed.lines.begin() + line);
  // The row below takes the removed one's place; at the end, the row above.
  int next = -1;
  for (std::size_t i = static_cast<std::size_t>(line); i < changed.lines.size() && next < 0; ++i)
    if (changed.lines[i].entry) next = static_cast<int>(i);
  for (int i = line - 1; i >= 0 && next < 0; --i)
    if (changed.lines[static_cast<std::size_t>(i)].entry) next = i;
  writeChanged(std::move(changed), next);
}

void DatesPage::writeChanged(DatesFile changed, int selected) {
  // The text is built before any disk access. The same string is written, reparsed and kept as
  // onDisk_.
  const std::string written = datesFileText(changed);
  try {
    // A file that appeared, vanished or differs since the last read or write is loaded again from
    // the user's file. Listeners get the entries as they now stand, and the change is dropped.
    if (readFileIfAny(where_.file) != onDisk_) {
      reportError(tr("%1 was changed by another program since Tevorin read it. It is read again; "
                     "make the change once more.")
                      .arg(QString::fromStdString(where_.file.string()))
                      .toStdString());
      loadDates({where_.file, where_.file});
      emit datesChanged(entries());
      return;
    }
    makeFoldersFor(where_.file);
    writeDatesFile(changed, where_.file);
  } catch (const FileError& error) {
    reportError(
        tr("The change was not saved. %1").arg(QString::fromStdString(error.what())).toStdString());
    return;
  }
  // Parsing the written text gives file_ the lines and numbers that are now on disk. Later reads
  // and writes go to the user's file, even when a start file was read first.
  file_ = parseDatesFile(written);
  onDisk_ = written;
  where_.readFrom = where_.file;
  showDates();
  selectLine(selected);
  // selectLine does not signal, so the fields and buttons are refilled here for the new selection.
  DatesListChange();
  emit datesChanged(entries());
}

}  // namespace tevorin
