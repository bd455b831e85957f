// The Generate page: its fields, the run of the writer and the message log.
#include "pages/generate_page.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextOption>
#include <string>
#include <utility>

#include "calendar/calendar_day.h"
#include "common/number_text.h"
#include "common/plain_text.h"
#include "common/window_words.h"
#include "print/pdf_calendar.h"
#include "publish/html_writer.h"
#include "publish/ics_writer.h"
#include "ui/design_layout.h"
#include "ui/error_report.h"
#include "ui/link_label.h"
#include "ui/page_look.h"
#include "ui/selected_times.h"
#include "ui/shown_language.h"
#include "ui/up_down.h"
#include "ui/window_services.h"

namespace tevorin {

namespace {

constexpr char kDefaultPath[] = "calendar.html";
constexpr const char* kReady = QT_TRANSLATE_NOOP("tevorin::GeneratePage", "Ready to generate");

constexpr int kMonthRowHeight = 16;

constexpr const char* kHtmlFilter =
    QT_TRANSLATE_NOOP("tevorin::GeneratePage", "HTML files (*.html)");
constexpr const char* kHtmFilter = QT_TRANSLATE_NOOP("tevorin::GeneratePage", "HTM files (*.htm)");
constexpr const char* kIcsFilter =
    QT_TRANSLATE_NOOP("tevorin::GeneratePage", "iCalendar files (*.ics)");
constexpr const char* kPdfFilter =
    QT_TRANSLATE_NOOP("tevorin::GeneratePage", "PDF documents (*.pdf)");

QLabel* label(const QString& text, const QRect& place, QWidget* parent, int pixels = 11,
              bool bold = false) {
  QLabel* label = pageLabel(text, kWhite, pixels, bold, parent);
  label->setGeometry(place);
  return label;
}

// Named as a person would say it: the arrows beside it take their names from it.
QLineEdit* numberField(const char* name, const QString& spokenName, const char* text,
                       const QRect& place, QWidget* parent) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(name);
  field->setAccessibleName(spokenName);
  field->setGeometry(place);
  return field;
}

QPushButton* button(const char* name, const QString& caption, const QRect& place, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

bool endsIn(std::string_view path, std::string_view ending) {
  return path.size() >= ending.size() &&
         equalIgnoringCase(path.substr(path.size() - ending.size()), ending);
}

bool namesIcsFile(std::string_view path) {
  return endsIn(path, ".ics");
}

bool namesPdfFile(std::string_view path) {
  return endsIn(path, ".pdf");
}

// The same months on pages for printing, on the paper of the system's locale.
PdfCalendarRequest pdfRequestFor(const HtmlCalendarRequest& document) {
  PdfCalendarRequest request;
  static_cast<MonthRun&>(request) = document;
  request.outputPath = document.outputPath;
  request.programDir = document.programDir;
  request.paper = localPaper();
  return request;
}

// The same months, place, rules and days' texts as the document: holidays, portions, the Omer and
// the sun times.
IcsCalendarRequest icsRequestFor(const HtmlCalendarRequest& document) {
  IcsCalendarRequest request;
  static_cast<MonthRun&>(request) = document;
  request.kinds.sunTimes = true;
  request.stamp = icsStampNow();
  return request;
}

}  // namespace

GeneratePage::GeneratePage(const WindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName("ScrollBox2");
  paintPageBackground(this);

  createDateControls();
  createRunControls();
  createPathControls();
  // A larger window keeps the page's groups together in its middle.
  layOutAsDesigned(this, kPageSize, {Grow::Centre, Grow::Centre});
}

void GeneratePage::createDateControls() {
  label(tr("Common (Gregorian) date"), QRect(24, 12, 260, 18), this, 13, true);
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(16, 34, 316, 268);

  MonthListBox1 = new QListWidget(this);
  MonthListBox1->setObjectName("MonthListBox1");
  MonthListBox1->setAccessibleName(tr("Month"));
  label(tr("Month:"), QRect(28, 44, 100, 16), this)->setBuddy(MonthListBox1);
  MonthListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  MonthListBox1->setUniformItemSizes(true);
  for (int32_t month = 1; month <= 12; ++month) {
    auto* item = new QListWidgetItem(shownText(gregorianMonthNameOf(month)), MonthListBox1);
    item->setSizeHint(QSize(96, kMonthRowHeight));
  }
  MonthListBox1->setGeometry(28, 62, 104, 12 * kMonthRowHeight + 2 * MonthListBox1->frameWidth());
  // The list shows the month of the field beside it, "1".
  MonthListBox1->setCurrentRow(0);
  // currentRowChanged follows the mouse and the keyboard; code that selects a row blocks it. A
  // click on the row already selected changes nothing there, yet the month field may disagree
  // with it (the settings are applied that way), so clicks count too.
  connect(MonthListBox1, &QListWidget::currentRowChanged, this,
          [this] { reportErrorsOf([this] { MonthListBox1Click(); }); });
  connect(MonthListBox1, &QListWidget::itemClicked, this,
          [this] { reportErrorsOf([this] { MonthListBox1Click(); }); });

  MonthEdit2 = numberField("MonthEdit2", tr("Month number"), "1", QRect(150, 62, 28, 21), this);
  label(tr("Month No:"), QRect(150, 44, 100, 16), this)->setBuddy(MonthEdit2);
  MonthUpDown2 = upDownBeside("MonthUpDown2", MonthEdit2, 1, 12, this);
  connect(MonthEdit2, &QLineEdit::textChanged, this,
          [this] { reportErrorsOf([this] { MonthEdit2Change(); }); });

  YearEdit2 = numberField("YearEdit2", tr("Year"), "2007", QRect(150, 118, 40, 21), this);
  label(tr("Year:"), QRect(150, 100, 100, 16), this)->setBuddy(YearEdit2);
  YearUpDown2 = upDownBeside("YearUpDown2", YearEdit2, kFirstShownYear, kLastShownYear, this);
  connect(YearEdit2, &QLineEdit::textChanged, this,
          [this] { reportErrorsOf([this] { YearEdit2Change(); }); });
  YLabel1 = label(QString(), QRect(208, 120, 116, 18), this);
  YLabel1->setObjectName("YLabel1");
  YLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setColour(YLabel1, QPalette::WindowText, kRed);

  NoMonthEdit1 = numberField("NoMonthEdit1", tr("Number of months to generate"), "12",
                             QRect(190, 270, 40, 21), this);
  label(tr("No. of months to generate:"), QRect(28, 272, 160, 18), this)->setBuddy(NoMonthEdit1);
  NoMonthUpDown1 = upDownBeside("NoMonthUpDown1", NoMonthEdit1, 1, kMaxMonthCount, this);
  connect(NoMonthEdit1, &QLineEdit::textChanged, this,
          [this] { reportErrorsOf([this] { NoMonthEdit1Change(); }); });
}

void GeneratePage::createRunControls() {
  GenerateBitBtn1 =
      button("GenerateBitBtn1", tr("&Generate HTML calendar "), QRect(352, 34, 290, 30), this);
  connect(GenerateBitBtn1, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { GenerateBitBtn1Click(); }); });
  ViewHTMLBitBtn1 =
      button("ViewHTMLBitBtn1", tr("&View generated calendar"), QRect(352, 72, 290, 30), this);
  ViewHTMLBitBtn1->setEnabled(false);
  connect(ViewHTMLBitBtn1, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { ViewHTMLBitBtn1Click(); }); });

  MessagesMemo1 = new QPlainTextEdit(tr(kReady), this);
  MessagesMemo1->setObjectName("MessagesMemo1");
  MessagesMemo1->setAccessibleName(tr("Messages"));
  label(tr("Messages:"), QRect(352, 112, 200, 16), this)->setBuddy(MessagesMemo1);
  MessagesMemo1->setReadOnly(true);
  MessagesMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MessagesMemo1->setGeometry(352, 130, 290, 172);
  setColour(MessagesMemo1, QPalette::Base, kLightBlue);
  // Right to left, its lines start at the right, as the window's do; a plain text's paragraphs
  // do not follow the window's direction by themselves.
  if (layoutDirection() == Qt::RightToLeft) {
    QTextOption lines = MessagesMemo1->document()->defaultTextOption();
    lines.setTextDirection(Qt::RightToLeft);
    lines.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    MessagesMemo1->document()->setDefaultTextOption(lines);
  }
}

void GeneratePage::createPathControls() {
  PathEdit1 = new QLineEdit(kDefaultPath, this);
  path_ = kDefaultPath;
  PathEdit1->setObjectName("PathEdit1");
  PathEdit1->setAccessibleName(tr("Path for the generated HTML calendar"));
  PathEdit1->setGeometry(24, 346, 530, 22);
  label(tr("Path for output generated HTML calendar:"), QRect(24, 326, 400, 18), this)
      ->setBuddy(PathEdit1);
  BrowseBitBtn1 = button("BrowseBitBtn1", tr("&Browse"), QRect(564, 345, 78, 24), this);
  connect(PathEdit1, &QLineEdit::textChanged, this, [this] { path_ = fieldText(PathEdit1); });
  connect(BrowseBitBtn1, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { BrowseBitBtn1Click(); }); });

  Label18 = webAddressLabel("Label18", this);
  connect(Label18, &LinkLabel::openRequested, this, &GeneratePage::webPageRequested);
}

// The writers' lines, in the window's language.
void GeneratePage::logLine(std::string_view line) {
  MessagesMemo1->appendPlainText(QString::fromStdString(messageIn(line, shownLanguage())));
}

void GeneratePage::logLine(const QString& line) {
  MessagesMemo1->appendPlainText(line);
}

void GeneratePage::MonthListBox1Click() {
  setMonthText(integerText(MonthListBox1->currentRow() + 1));
}

// Each correction runs this handler again with a text in range before the outer call goes on.
void GeneratePage::MonthEdit2Change() {
  month_ = FieldValue(fieldText(MonthEdit2));
  if (month_.empty()) return;
  if (month_.wholeNumber() > 12) setMonthText("12");
  if (month_.wholeNumber() < 1) setMonthText("1");
  const QSignalBlocker quiet(MonthListBox1);
  MonthListBox1->setCurrentRow(month_.wholeNumber() - 1);
}

// Only a warning: the year goes to the writer as it is, which refuses what the engine cannot do.
void GeneratePage::YearEdit2Change() {
  year_ = FieldValue(fieldText(YearEdit2));
  if (year_.empty()) return;
  const int32_t year = year_.wholeNumber();
  YLabel1->setText(year > kLastShownYear || year < kFirstShownYear ? tr("Year out of range")
                                                                   : QString());
}

void GeneratePage::NoMonthEdit1Change() {
  monthCount_ = FieldValue(fieldText(NoMonthEdit1));
  if (monthCount_.empty()) return;
  if (monthCount_.wholeNumber() > kMaxMonthCount) setMonthCountText(integerText(kMaxMonthCount));
  if (monthCount_.wholeNumber() < 1) setMonthCountText("1");
}

void GeneratePage::setMonthText(std::string_view text) {
  if (setTextQuietly(MonthEdit2, text)) MonthEdit2Change();
}

void GeneratePage::setYearText(std::string_view text) {
  if (setTextQuietly(YearEdit2, text)) YearEdit2Change();
}

void GeneratePage::setMonthCountText(std::string_view text) {
  if (setTextQuietly(NoMonthEdit1, text)) NoMonthEdit1Change();
}

void GeneratePage::setPathText(std::string_view text) {
  setTextQuietly(PathEdit1, text);
  path_ = text;
}

void GeneratePage::showChoices(const GenerateChoices& choices) {
  setMonthText(choices.month);
  setYearText(choices.year);
  setMonthCountText(choices.monthCount);
  setPathText(choices.path);
}

GenerateChoices GeneratePage::choices() const {
  return {month_.text(), year_.text(), monthCount_.text(), path_};
}

void GeneratePage::GenerateBitBtn1Click() {
  if (monthCount_.empty()) setMonthCountText("1");
  if (month_.empty()) setMonthText("1");
  if (year_.empty()) setYearText("2003");

  HtmlCalendarRequest request;
  // In clock time the documents follow the window: the place's clock, and the candle lighting,
  // Havdalah and fasts as timed events of a calendar file, without alarms.
  static_cast<MonthRun&>(request) =
      monthRunOf(services_, month_.wholeNumber(), year_.wholeNumber(), monthCount_.text());
  request.holyTimeEvents = request.zone != nullptr;
  // The field shows the full path from here on, as the View button will open it.
  if (const auto full = fullOutputPath(path_); !full.empty()) setPathText(full.string());
  request.outputPath = path_;
  request.programDir = services_.dataDir;

  const LogLine log = [this](std::string_view line) { logLine(line); };
  if (namesIcsFile(path_))
    writeIcsCalendarFile(icsRequestFor(request), request.outputPath, request.programDir, log);
  else if (namesPdfFile(path_))
    writePdfCalendar(pdfRequestFor(request), log);
  else
    writeHtmlCalendar(request, log);
  logLine(tr(kReady));
  ViewHTMLBitBtn1->setEnabled(true);
}

// The opener answers later: the page stays usable meanwhile, and may be gone by then. A calendar
// file goes to the desktop's calendar program, not to the browser, and the log says so.
void GeneratePage::ViewHTMLBitBtn1Click() {
  const bool calendarFile = namesIcsFile(path_);
  const bool pdf = namesPdfFile(path_);
  logLine(calendarFile ? tr("Opening the calendar file...")
          : pdf        ? tr("Opening the PDF document...")
                       : tr("Starting the browser..."));
  services_.openDocument(path_, [page = QPointer<GeneratePage>(this), calendarFile,
                                 pdf](bool opened) {
    if (!page) return;
    if (calendarFile) {
      page->logLine(opened ? tr("The calendar file was opened in the desktop's calendar program")
                           : tr("The calendar file could not be opened"));
    } else if (pdf) {
      page->logLine(opened ? tr("The PDF document was opened in the desktop's viewer")
                           : tr("The PDF document could not be opened"));
    } else {
      page->logLine(opened ? tr("The browser was started and the calendar page is displayed")
                           : tr("The browser starting error"));
    }
    page->logLine(tr(kReady));
  });
}

// Made at the first Browse, not with the page: Qt's file dialog writes its history and view to
// Qt's settings file when it goes, which a run that never showed it has no cause to do.
void GeneratePage::makeSaveDialog() {
  SaveDialog1 = new QFileDialog(this, tr("Calendar HTML file generate in"));
  SaveDialog1->setObjectName("SaveDialog1");
  // A name typed without its ending under the iCalendar or PDF filter is still written as one.
  connect(SaveDialog1, &QFileDialog::filterSelected, this, [this](const QString& filter) {
    SaveDialog1->setDefaultSuffix(filter == tr(kIcsFilter)   ? "ics"
                                  : filter == tr(kPdfFilter) ? "pdf"
                                                             : "");
  });
}

// A new file may be named, and choosing an existing one asks before it is overwritten.
void GeneratePage::BrowseBitBtn1Click() {
  if (SaveDialog1 == nullptr) makeSaveDialog();
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog1->setFileMode(QFileDialog::AnyFile);
  SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite, false);
  SaveDialog1->setNameFilters({tr(kHtmlFilter), tr(kHtmFilter), tr(kIcsFilter), tr(kPdfFilter)});
  SaveDialog1->selectNameFilter(tr(kHtmlFilter));
  SaveDialog1->setDefaultSuffix("");
  SaveDialog1->setDirectory(QDir::currentPath());
  SaveDialog1->selectFile(kDefaultPath);
  if (SaveDialog1->exec() != QDialog::Accepted) return;
  const QStringList chosen = SaveDialog1->selectedFiles();
  if (!chosen.isEmpty()) setPathText(chosen.constFirst().toLocal8Bit().toStdString());
}

}  // namespace tevorin
