// The month page's controls, the drawing of a month into the day boxes, and the selected day.
#include "pages/month_page.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyleOptionComplex>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "calendar/calendar_day.h"
#include "calendar/my_dates.h"
#include "common/file_error.h"
#include "common/number_text.h"
#include "pages/day_box.h"
#include "pages/go_to_date_dialog.h"
#include "pages/hover_label.h"
#include "pages/reading_dialog.h"
#include "pages/zmanim_dialog.h"
#include "print/pdf_calendar.h"
#include "sun/sun_times.h"
#include "times/holy_times.h"
#include "ui/design_layout.h"
#include "ui/drop_down.h"
#include "ui/error_report.h"
#include "ui/focus_frame.h"
#include "ui/page_look.h"
#include "ui/selected_times.h"
#include "ui/shown_language.h"
#include "ui/up_down.h"
#include "ui/window_services.h"
#include "views/day_step.h"
#include "views/month_text.h"

namespace tevorin {

namespace {

constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kLime = qRgb(0, 255, 0);

constexpr const char* kMessageBarTip =
    QT_TRANSLATE_NOOP("tevorin::MonthPage", "Select a day box for Sunrise/Sunset Time");
constexpr QRect kMessageBar(13, 472, 631, 18);
// In clock time the message bar leaves room for the Zmanim button at its right.
constexpr int kZmanimButtonWidth = 74;
constexpr int kZmanimButtonGap = 6;
// In the gap between the month's fields and its header.
constexpr QRect kPrintButton(210, 12, 22, 22);
constexpr double kPrintMarginMillimetres = 10;
// The Reading button, left of the Zmanim button.
constexpr int kReadingButtonWidth = 78;
// Width of the frame around the selected box; boxes stand 6 pixels apart.
constexpr int kSelectionFrame = 2;

// The lines of a day box, in the order they are appended.
constexpr LineStyle kDayNumberLine{qRgb(0, 0, 0), true, 2, Qt::AlignLeft};
constexpr LineStyle kHebrewDateLine{qRgb(0, 0, 255), false, 0, Qt::AlignHCenter};
constexpr LineStyle kHolidayLine{kRed, false, 0, Qt::AlignLeft};
// Rosh Chodesh and the special Shabbatot, as the documents show them: 6.0:1 on white and 5.9:1 on
// the tooltip yellow of Saturdays and named days (#ffffdc), above the 4.5:1 of WCAG AA.
constexpr LineStyle kQuietNameLine{qRgb(0x33, 0x66, 0x99), false, 0, Qt::AlignLeft};
// The user's own dates, in a violet of their own: 9.4:1 on white, 9.2:1 on the tooltip yellow.
constexpr LineStyle kMyDateLine{qRgb(0x6a, 0x1b, 0x9a), false, 0, Qt::AlignLeft};
constexpr LineStyle kOmerLine{qRgb(0, 0, 0), false, 0, Qt::AlignLeft};
// The daily learning, in a dark teal: 7.5:1 on white, 7.4:1 on the tooltip yellow.
constexpr LineStyle kLearningLine{qRgb(0x00, 0x5f, 0x5f), false, 0, Qt::AlignLeft};
// Candle lighting, Havdalah and the fasts' times in clock time, in navy: 14.7:1 on white.
constexpr LineStyle kHolyTimeLine{qRgb(0, 0, 128), false, 0, Qt::AlignLeft, true};
// "+2 more" below the lines a box shows when it cannot show them all: 7.5:1 on white.
constexpr LineStyle kMoreLine{qRgb(0x55, 0x55, 0x55), false, 0, Qt::AlignLeft};
// The day number and the Hebrew date come first in every box.
constexpr int kDateLines = 2;

constexpr const LineStyle& styleOf(BoxLineKind kind) {
  switch (kind) {
    case BoxLineKind::Holiday:
      return kHolidayLine;
    case BoxLineKind::QuietName:
      return kQuietNameLine;
    case BoxLineKind::HolyTime:
      return kHolyTimeLine;
    case BoxLineKind::MyDate:
      return kMyDateLine;
    case BoxLineKind::Learning:
      return kLearningLine;
    case BoxLineKind::Omer:
      break;
  }
  return kOmerLine;
}

struct WeekdayLabel {
  const char* text;
  int left;
  QRgb color;
};
constexpr WeekdayLabel kWeekdayLabels[7] = {
    {"Sunday", 36, kLime},     {"Monday", 122, kLime},   {"Tuesday", 208, kLime},
    {"Wednesday", 290, kLime}, {"Thursday", 389, kLime}, {"Friday", 492, kLime},
    {"Saturday", 572, kRed},
};

// In 79 pixels the usual drop-down arrow leaves too little room for "September". This one is
// narrower, and the text runs up to it. A style sheet could narrow it too, but would swap the
// arrow for a bevelled button. Right to left the arrow stands at the left, as Qt's own does.
class NarrowArrowStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
      return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect inside = option->rect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    const QRect logical =
        part == SC_ComboBoxArrow
            ? QRect(inside.right() - kArrowWidth + 1, inside.top(), kArrowWidth, inside.height())
            : QRect(inside.left() + 1, inside.top(), inside.width() - kArrowWidth - 1,
                    inside.height());
    return visualRect(option->direction, option->rect, logical);
  }

 private:
  static constexpr int kFrame = 1;
  static constexpr int kArrowWidth = 12;
};

void setTextStyle(QWidget* widget, int pixels, QRgb color,
                  std::initializer_list<QPalette::ColorRole> roles) {
  QFont font = sansSerifFont();
  font.setPixelSize(pixels);
  widget->setFont(font);
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : roles) palette.setColor(role, QColor::fromRgb(color));
  widget->setPalette(palette);
}

QFrame* panel(QWidget* parent, int shape, const QRect& place) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(shape);
  frame->setGeometry(place);
  return frame;
}

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

// A printer, drawn: the desktop's icon theme may have none. Drawn at twice the size too, for a
// screen scaled to 300 %.
QIcon printerIcon() {
  QIcon icon;
  for (const int scale : {1, 2}) {
    QPixmap pixmap(32 * scale, 32 * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 3, 14, 10));
    painter.setBrush(QColor(0x90, 0x90, 0x90));
    painter.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 19, 14, 10));
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// The desktop's tooltip background: Saturdays and holidays stand out in it.
QColor infoBackground() {
  return QToolTip::palette().color(QPalette::ToolTipBase);
}

}  // namespace

MonthPage::MonthPage(const WindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  installDayAccessibility();
  setObjectName("ScrollBox1");
  paintPageBackground(this);

  createMonthControls();
  createHeaders();
  createWeekdayLabels();
  createDayBoxes();
  createMessageBar();
  createGoToDate();
  createZmanim();
  createPrinting();
  createReading();
  layOutPage();
  showClockControls();
}

// The header's fields stay at the left, the month's name in the middle and the Hebrew year at the
// right; the weekdays stand over their columns, the boxes take the room, the foot stays below.
void MonthPage::layOutPage() {
  layout_ = layOutAsDesigned(this, kPageSize, {});
  layout_->place(MonthLabel1, MonthLabel1->geometry(), {Grow::Centre, Grow::Stay});
  layout_->place(HebYearLabel1, HebYearLabel1->geometry(), {Grow::End, Grow::Stay});
  for (QLabel* label : MLabel) layout_->place(label, label->geometry(), {Grow::Spread, Grow::Stay});
  layout_->place(WeekdayRule, WeekdayRule->geometry(), {Grow::Fill, Grow::Stay});
  layout_->place(Grid, Grid->geometry(), {Grow::Fill, Grow::Fill});
  layout_->place(MessStaticText, kMessageBar, {Grow::Fill, Grow::End});
  for (QWidget* button :
       {static_cast<QWidget*>(ZmanimButton), static_cast<QWidget*>(ReadingButton)})
    layout_->place(button, button->geometry(), {Grow::End, Grow::End});
}

void MonthPage::createMonthControls() {
  panel(this, QFrame::Panel | QFrame::Sunken, QRect(18, 10, 189, 26));

  MonthComboBox1 = new QComboBox(this);
  MonthComboBox1->setObjectName("MonthComboBox1");
  MonthComboBox1->setAccessibleName(tr("Month"));
  for (int32_t month = 1; month <= 12; ++month)
    MonthComboBox1->addItem(shownText(gregorianMonthNameOf(month)));
  MonthComboBox1->setCurrentIndex(-1);
  MonthComboBox1->setMaxVisibleItems(12);
  takeWheelOnlyWithFocus(MonthComboBox1);
  MonthComboBox1->setGeometry(21, 13, 79, 21);
  setTextStyle(MonthComboBox1, 11, kNavy, {QPalette::Text, QPalette::ButtonText});
  // The combo owns its style and drops it with itself.
  auto* narrow = new NarrowArrowStyle;
  narrow->setParent(MonthComboBox1);
  MonthComboBox1->setStyle(narrow);
  connect(MonthComboBox1, &QComboBox::activated, this, [this](int index) {
    reportErrorsOf([this, index] { MonthComboBox1Change(index + 1); });
  });
  // A drop-down is known by its current month; a screen reader says the name of its label with
  // it. The page shows none, so this one is not seen.
  auto* spokenLabel = new QLabel(tr("Month"), this);
  spokenLabel->setObjectName("MonthComboBoxLabel");
  spokenLabel->setTextFormat(Qt::PlainText);
  spokenLabel->setBuddy(MonthComboBox1);
  spokenLabel->hide();

  MonthEdit1 = new QLineEdit("3", this);
  MonthEdit1->setObjectName("MonthEdit1");
  MonthEdit1->setAccessibleName(tr("Month number"));
  MonthEdit1->setGeometry(110, 13, 19, 21);
  setTextStyle(MonthEdit1, 11, kNavy, {QPalette::Text});
  MonthUpDown1 = upDownBeside("MonthUpDown1", MonthEdit1, 1, 12, this);
  // The user's typing and the arrows; code sets the field through setMonthText.
  connect(MonthEdit1, &QLineEdit::textChanged, this,
          [this] { reportErrorsOf([this] { MonthEdit1Change(); }); });
  // Installed after the arrows' own filter, so it sees their keys first.
  MonthEdit1->installEventFilter(this);
  connect(MonthUpDown1, &UpDown::arrowPressed, this, [this] { typingIn_ = nullptr; });

  YearEdit1 = new QLineEdit("2007", this);
  YearEdit1->setObjectName("YearEdit1");
  YearEdit1->setAccessibleName(tr("Year"));
  YearEdit1->setGeometry(155, 13, 33, 21);
  setTextStyle(YearEdit1, 11, kNavy, {QPalette::Text});
  YearUpDown1 = upDownBeside("YearUpDown1", YearEdit1, kFirstShownYear, kLastShownYear, this);
  connect(YearEdit1, &QLineEdit::textChanged, this,
          [this] { reportErrorsOf([this] { YearEdit1Change(); }); });
  YearEdit1->installEventFilter(this);
  connect(YearUpDown1, &UpDown::arrowPressed, this, [this] { typingIn_ = nullptr; });

  // Kept out of the user's sight; a click on it draws the month of the two fields.
  Generate = new QPushButton(tr("&Generate"), this);
  Generate->setObjectName("Generate");
  Generate->setGeometry(429, 13, 61, 20);
  Generate->hide();
  connect(Generate, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { GenerateClick(); }); });
}

void MonthPage::createHeaders() {
  auto* month = new HoverLabel(QString(), this);
  month->setObjectName("MonthLabel1");
  month->setGeometry(234, 13, 202, 19);
  month->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  setTextStyle(month, 16, kWhite, {QPalette::WindowText});
  MonthLabel1 = month;

  auto* hebrew = new HoverLabel(QString(), this);
  hebrew->setObjectName("HebYearLabel1");
  hebrew->setGeometry(449, 13, 195, 19);
  // At the right edge in Hebrew letters too, which would otherwise take the left as their start.
  hebrew->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  setTextStyle(hebrew, 16, kWhite, {QPalette::WindowText});
  HebYearLabel1 = hebrew;
}

void MonthPage::createWeekdayLabels() {
  for (int i = 0; i < 7; ++i) {
    const WeekdayLabel& weekday = kWeekdayLabels[i];
    // The weekdays' names in the window's language come from the catalogue, as the day's line's do.
    auto* label = new HoverLabel(shownText(weekday.text), this);
    label->setObjectName(QString("MLabel%1").arg(i + 1));
    setTextStyle(label, 15, weekday.color, {QPalette::WindowText});
    // Wide enough for the bold text under the pointer.
    QFont bold = label->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    label->setGeometry(weekday.left, 46, metrics.horizontalAdvance(label->text()) + 2,
                       metrics.height());
    MLabel[i] = label;
  }
  WeekdayRule = panel(this, QFrame::Panel | QFrame::Raised, QRect(13, 66, 631, 6));
}

// Box n of the page stands at (13 + 91 (column - 1), 78 + 65 (row - 1)) at the design's size;
// the grid reaches round them as far as the frame of the selection, and its columns and rows share
// what the page gains.
void MonthPage::createDayBoxes() {
  Grid = new DayGrid(this);
  Grid->setObjectName("DayGrid");
  Grid->setGeometry(13 - kSelectionFrame, 78 - kSelectionFrame, 7 * 91 - 6 + 2 * kSelectionFrame,
                    6 * 65 - 6 + 2 * kSelectionFrame);
  auto* boxes = new QGridLayout(Grid);
  boxes->setContentsMargins(kSelectionFrame, kSelectionFrame, kSelectionFrame, kSelectionFrame);
  boxes->setSpacing(6);
  // Made before the boxes, so that it lies under them and shows only around the selected one.
  SelectionFrame = new QWidget(Grid);
  SelectionFrame->setObjectName("SelectionFrame");
  SelectionFrame->setAutoFillBackground(true);
  SelectionFrame->hide();

  QFont boxFont = sansSerifFont();
  boxFont.setPointSize(8);
  // A month of five weeks hides the last row, which keeps its room.
  QSizePolicy sharing(QSizePolicy::Ignored, QSizePolicy::Ignored);
  sharing.setRetainSizeWhenHidden(true);
  for (int n = 1; n <= 42; ++n) {
    auto* box = new DayBox(Grid);
    box->setObjectName(QString("RichEdit%1").arg(n));
    box->setMinimumSize(85, 59);
    box->setSizePolicy(sharing);
    const int column = (n - 1) % 7;
    const int row = (n - 1) / 7;
    box->setGeometry(kSelectionFrame + 91 * column, kSelectionFrame + 65 * row, 85, 59);
    box->setBaseFont(boxFont);
    box->hide();
    boxes->addWidget(box, row, column);
    box->setFocusPolicy(Qt::ClickFocus);
    box->installEventFilter(this);
    connect(box, &DayBox::entered, this, [this, n] { RichEditEnter(n); });
    connect(box, &DayBox::left, this, &MonthPage::markSelection);
    RichEdit[n - 1] = box;
  }
  for (int i = 0; i < 7; ++i) boxes->setColumnStretch(i, 1);
  for (int i = 0; i < 6; ++i) boxes->setRowStretch(i, 1);
}

void MonthPage::createMessageBar() {
  MessStaticText = new QLabel(this);
  MessStaticText->setObjectName("MessStaticText");
  // The detail line carries the place's name as the place file writes it, markup characters too.
  MessStaticText->setTextFormat(Qt::PlainText);
  MessStaticText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  MessStaticText->setGeometry(kMessageBar);
  setTextStyle(MessStaticText, 11, kWhite, {QPalette::WindowText});
  MessStaticText->setToolTip(tr(kMessageBarTip));
  // A stop of the Tab key, where a screen reader reads the detail again.
  MessStaticText->setFocusPolicy(Qt::TabFocus);
  frameWhenFocused(MessStaticText);
}

void MonthPage::createGoToDate() {
  GoToDate = new GoToDateDialog(services_, this);
  connect(GoToDate, &GoToDateDialog::dayChosen, this,
          [this](const GregorianDate& day) { reportErrorsOf([this, day] { goToDay(day); }); });
  // The month page's own key: the boxes, fields and message bar keep their places.
  auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
  key->setContext(Qt::WidgetWithChildrenShortcut);
  connect(key, &QShortcut::activated, this,
          [this] { reportErrorsOf([this] { GoToDateClick(); }); });
}

void MonthPage::createZmanim() {
  Zmanim = new ZmanimDialog(services_, this);
  ZmanimButton = new QPushButton(tr("Zmanim…"), this);
  ZmanimButton->setObjectName("ZmanimButton");
  ZmanimButton->setToolTip(tr("The zmanim of the selected day (Ctrl+T)"));
  ZmanimButton->setGeometry(kMessageBar.right() + 1 - kZmanimButtonWidth, kMessageBar.top() - 2,
                            kZmanimButtonWidth, kMessageBar.height() + 4);
  ZmanimButton->hide();
  connect(ZmanimButton, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { ZmanimClick(); }); });
  auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
  key->setContext(Qt::WidgetWithChildrenShortcut);
  connect(key, &QShortcut::activated, this, [this] { reportErrorsOf([this] { ZmanimClick(); }); });
}

void MonthPage::createPrinting() {
  PrintButton = new QToolButton(this);
  PrintButton->setObjectName("PrintButton");
  PrintButton->setAccessibleName(tr("Print"));
  PrintButton->setToolTip(tr("Print the month (Ctrl+P) or save it as PDF (Ctrl+Shift+S)"));
  PrintButton->setIcon(printerIcon());
  PrintButton->setGeometry(kPrintButton);
  PrintButton->setPopupMode(QToolButton::InstantPopup);
  // No stop of the Tab key, which keeps its round of the page; the keys reach its actions.
  PrintButton->setFocusPolicy(Qt::NoFocus);
  auto* menu = new QMenu(PrintButton);
  menu->setObjectName("PrintMenu");
  PrintAction = menu->addAction(tr("&Print…"));
  PrintAction->setObjectName("PrintAction");
  PrintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  PrintYearAction = menu->addAction(tr("Print the &year's Shabbat times…"));
  PrintYearAction->setObjectName("PrintYearAction");
  SavePdfAction = menu->addAction(tr("Save as P&DF…"));
  SavePdfAction->setObjectName("SavePdfAction");
  SavePdfAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  PrintButton->setMenu(menu);
  connect(PrintAction, &QAction::triggered, this,
          [this] { reportErrorsOf([this] { PrintClick(); }); });
  connect(PrintYearAction, &QAction::triggered, this,
          [this] { reportErrorsOf([this] { PrintYearClick(); }); });
  connect(SavePdfAction, &QAction::triggered, this,
          [this] { reportErrorsOf([this] { SavePdfClick(); }); });
  // The page's own keys, as Ctrl+G and Ctrl+T are; the menu only shows them, and its actions take
  // them only while it is open, so that no key has two owners.
  for (QAction* action : {PrintAction, SavePdfAction}) {
    action->setShortcutContext(Qt::WidgetShortcut);
    auto* key = new QShortcut(action->shortcut(), this);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, action, &QAction::trigger);
  }
}

void MonthPage::previewPages(const QString& title, const std::function<void(QPrinter&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPageMargins(QMarginsF(kPrintMarginMillimetres, kPrintMarginMillimetres,
                                   kPrintMarginMillimetres, kPrintMarginMillimetres),
                         QPageLayout::Millimeter);
  QPrintPreviewDialog preview(&printer, this);
  preview.setObjectName("PrintPreview");
  preview.setWindowTitle(tr("Print %1").arg(title));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&paint](QPrinter* target) { reportErrorsOf([&] { paint(*target); }); });
  preview.exec();
}

void MonthPage::PrintClick() {
  if (!shown_) return;
  const MonthRun run = monthRunOf(services_, shown_->month, shown_->year, "1");
  previewPages(MonthLabel1->text(),
               [&run](QPrinter& printer) { paintMonthRun(printer, run, 1, [](int32_t) {}); });
}

void MonthPage::PrintYearClick() {
  if (!shown_) return;
  const MonthRun run = monthRunOf(services_, 1, shown_->year, "12");
  if (!run.zone) return;
  previewPages(tr("Shabbat and festivals %1").arg(shown_->year),
               [&run](QPrinter& printer) { paintYearPages(printer, run, 12, [](int32_t) {}); });
}

void MonthPage::SavePdfClick() {
  if (!shown_) return;
  if (PdfDialog == nullptr) {
    PdfDialog = new QFileDialog(this, tr("Save the month as PDF"));
    PdfDialog->setObjectName("PdfDialog");
    PdfDialog->setAcceptMode(QFileDialog::AcceptSave);
    PdfDialog->setFileMode(QFileDialog::AnyFile);
    PdfDialog->setNameFilter(tr("PDF documents (*.pdf)"));
    PdfDialog->setDefaultSuffix("pdf");
    PdfDialog->setDirectory(QDir::currentPath());
  }
  PdfDialog->selectFile(MonthLabel1->text() + ".pdf");
  if (PdfDialog->exec() != QDialog::Accepted) return;
  const QStringList chosen = PdfDialog->selectedFiles();
  if (!chosen.isEmpty()) saveMonthAsPdf(chosen.constFirst().toLocal8Bit().toStdString());
}

void MonthPage::saveMonthAsPdf(const std::string& path) {
  if (!shown_) return;
  PdfCalendarRequest request;
  static_cast<MonthRun&>(request) = monthRunOf(services_, shown_->month, shown_->year, "1");
  request.outputPath = path;
  request.programDir = services_.dataDir;
  request.paper = localPaper();
  std::string refusal;
  const auto outcome = writePdfCalendar(request, [&](std::string_view line) {
    if (line == kBadFilename || line == kYearOutOfRange) refusal = line;
  });
  if (outcome == RunOutcome::Refused) throw FileError(refusal + " '" + path + "'");
}

void MonthPage::createReading() {
  Reading = new ReadingDialog(this);
  ReadingButton = new QPushButton(tr("Reading…"), this);
  ReadingButton->setObjectName("ReadingButton");
  ReadingButton->setToolTip(tr("The Torah reading of the selected day (Ctrl+R)"));
  connect(ReadingButton, &QPushButton::clicked, this,
          [this] { reportErrorsOf([this] { ReadingClick(); }); });
  auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
  key->setContext(Qt::WidgetWithChildrenShortcut);
  connect(key, &QShortcut::activated, this, [this] { reportErrorsOf([this] { ReadingClick(); }); });
}

void MonthPage::showClockControls() {
  const bool clock = services_.state.times.clockTime;
  PrintYearAction->setEnabled(timesBasisOf(services_).zone != nullptr);
  QRect bar = kMessageBar;
  // Standard time keeps the bar whole, as it always was; the keys open both dialogs there too.
  if (clock) {
    bar.setRight(bar.right() - kZmanimButtonWidth - kZmanimButtonGap);
    const QRect reading(bar.right() + 1 - kReadingButtonWidth, kMessageBar.top() - 2,
                        kReadingButtonWidth, kMessageBar.height() + 4);
    bar.setRight(reading.left() - kZmanimButtonGap - 1);
    layout_->setDesignRect(ReadingButton, reading);
  }
  layout_->setDesignRect(MessStaticText, bar);
  ZmanimButton->setVisible(clock);
  ReadingButton->setVisible(clock);
}

CalendarDay MonthPage::dialogDay() const {
  const int box = selected_ >= 1 ? selected_ : firstBox_;
  const int32_t days =
      CalendarDay(shown_->month, 1, shown_->year, services_.state.rules).gregorianMonthLength(0);
  const int32_t d = std::clamp(box - firstBox_ + 1, 1, days);
  return CalendarDay(shown_->month, d, shown_->year, services_.state.rules);
}

void MonthPage::ZmanimClick() {
  if (!shown_) return;
  Zmanim->start(dialogDay());
}

void MonthPage::ReadingClick() {
  if (!shown_) return;
  Reading->start(dialogDay());
}

void MonthPage::GoToDateClick() {
  GoToDate->start();
}

void MonthPage::goToDay(const GregorianDate& day) {
  if (services_.currentPage() != kMonthPage) services_.showPage(kMonthPage);
  typingIn_ = nullptr;
  selectDay(day);
  // The window may not have the focus back from the dialog yet: the day is selected all the same.
  const int box = firstBox_ + day.day - 1;
  if (shown_ == ShownMonth{day.month, day.year} && selected_ != box) RichEditEnter(box);
}

bool MonthPage::refusesYear(int32_t year) {
  return year < kFirstShownYear || year > kLastShownYear;
}

bool MonthPage::refuseYear(int32_t year) {
  if (!refusesYear(year)) return false;
  MonthLabel1->setText(tr("Year out of range"));
  return true;
}

bool MonthPage::typing() const {
  return typingIn_ && typingIn_->hasFocus();
}

void MonthPage::selectFirstSaturday() {
  if (services_.currentPage() != kMonthPage || movingSelection_) return;
  if (!typing()) {
    focusBox(kFirstSaturdayBox);
  } else if (!RichEdit[kFirstSaturdayBox - 1]->isHidden()) {
    RichEditEnter(kFirstSaturdayBox);
  }
}

// Each key typed into a field is handled at once, and the field keeps the focus for the next one.
bool MonthPage::eventFilter(QObject* watched, QEvent* event) {
  // The frame follows its box as the page grows.
  if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && selected_ >= 1 &&
      watched == RichEdit[selected_ - 1])
    markSelection();
  if (auto* box = qobject_cast<DayBox*>(watched); box && event->type() == QEvent::KeyPress) {
    const auto n = std::find(RichEdit.begin(), RichEdit.end(), box) - RichEdit.begin() + 1;
    bool stepped = true;
    reportErrorsOf(
        [&] { stepped = stepSelection(static_cast<int>(n), *static_cast<QKeyEvent*>(event)); });
    return stepped;
  }
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
      typingIn_ = field;
    } else if (typingIn_ == field) {
      // The typing is over: the focus goes where the field's change handlers would have put it.
      typingIn_ = nullptr;
      if (services_.currentPage() == kMonthPage)
        focusBox(selected_ ? selected_ : kFirstSaturdayBox);
      return true;
    }
  } else if (field && event->type() == QEvent::FocusOut && typingIn_ == field) {
    typingIn_ = nullptr;
  }
  return QWidget::eventFilter(watched, event);
}

void MonthPage::GenerateClick() {
  const int32_t month = month_.wholeNumber();
  const int32_t year = year_.wholeNumber();
  if (refuseYear(year)) return;
  showMonth(month, year, services_.state.rules);
}

void MonthPage::MonthEdit1Change() {
  month_ = FieldValue(fieldText(MonthEdit1));
  if (month_.empty()) return;
  // Each correction runs this handler for the corrected text to its end first.
  if (month_.wholeNumber() > 12) setMonthText("12");
  if (month_.wholeNumber() <= 0) setMonthText("1");
  listMonth(month_.wholeNumber());
  GenerateClick();
  selectFirstSaturday();
}

// The second drawing hides the box the first one focused: the focus goes to it again.
void MonthPage::MonthComboBox1Change(int32_t month) {
  listedMonth_ = month;
  pageShown();
}

void MonthPage::pageShown() {
  setMonthText(integerText(listedMonth_));
  GenerateClick();
  selectFirstSaturday();
}

void MonthPage::showMonthOf(int32_t month, int32_t year) {
  listMonth(month);
  setMonthText(integerText(month));
  setYearText(integerText(year));
}

void MonthPage::listMonth(int32_t month) {
  listedMonth_ = month;
  MonthComboBox1->setCurrentIndex(month - 1);
}

int MonthPage::boxOfDay(const GregorianDate& day) const {
  return shown_ == ShownMonth{day.month, day.year} ? firstBox_ + day.day - 1 : 0;
}

void MonthPage::YearEdit1Change() {
  year_ = FieldValue(fieldText(YearEdit1));
  if (year_.empty()) return;
  if (!refuseYear(year_.wholeNumber())) GenerateClick();
  selectFirstSaturday();
}

void MonthPage::setMonthText(std::string_view text) {
  if (setTextQuietly(MonthEdit1, text)) MonthEdit1Change();
}

void MonthPage::setYearText(std::string_view text) {
  if (setTextQuietly(YearEdit1, text)) YearEdit1Change();
}

void MonthPage::redraw() {
  keepSelectionAcross([this] {
    GenerateClick();
    selectFirstSaturday();
  });
}

MonthPage::MonthOnView MonthPage::monthToKeep(MonthOnView fallback) const {
  MonthOnView kept = shown_ ? MonthOnView{shown_->month, shown_->year} : fallback;
  if (month_.number()) kept.month = std::clamp(*month_.number(), 1, 12);
  if (year_.number() && !refusesYear(*year_.number())) kept.year = *year_.number();
  return kept;
}

void MonthPage::RichEditEnter(int n) {
  if (selected_ >= 1) RichEdit[selected_ - 1]->setSelected(false);
  selected_ = n;
  RichEdit[n - 1]->setSelected(true);
  showMessage(boxHint(n));
  markSelection();
  updateTabStop();
}

void MonthPage::updateTabStop() {
  const int stop = selected_ >= 1 ? selected_ : kFirstSaturdayBox;
  for (int n = 1; n <= 42; ++n)
    RichEdit[n - 1]->setFocusPolicy(n == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool MonthPage::stepSelection(int n, const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !shown_) return false;
  const GregorianDate from{shown_->year, shown_->month, n - firstBox_ + 1};
  GregorianDate to;
  // The arrows step the way they point: a mirrored grid runs the days of a week leftward.
  const bool leftward = RichEdit[1]->x() < RichEdit[0]->x();
  switch (key.key()) {
    case Qt::Key_Left:
      to = steppedDay(from, leftward ? DayStep::kNextDay : DayStep::kPreviousDay);
      break;
    case Qt::Key_Right:
      to = steppedDay(from, leftward ? DayStep::kPreviousDay : DayStep::kNextDay);
      break;
    case Qt::Key_Up:
      to = steppedDay(from, DayStep::kPreviousWeek);
      break;
    case Qt::Key_Down:
      to = steppedDay(from, DayStep::kNextWeek);
      break;
    case Qt::Key_PageUp:
      to = steppedDay(from, DayStep::kPreviousMonth);
      break;
    case Qt::Key_PageDown:
      to = steppedDay(from, DayStep::kNextMonth);
      break;
    case Qt::Key_Home:
      to = services_.today();
      break;
    default:
      return false;
  }
  // Before the first shown day and after the last the key does nothing.
  if (isShownDay(to)) selectDay(to);
  return true;
}

void MonthPage::selectDay(const GregorianDate& day) {
  const ShownMonth wanted{day.month, day.year};
  if (shown_ != wanted) {
    const QScopedValueRollback<bool> moving(movingSelection_, true);
    // One drawing: the year goes in quietly, the month's change handler draws both.
    const std::string month = integerText(day.month);
    if (fieldText(MonthEdit1) != month) {
      setTextQuietly(YearEdit1, integerText(day.year));
      year_ = FieldValue(integerText(day.year));
      setMonthText(month);
    } else {
      setYearText(integerText(day.year));
    }
  }
  if (shown_ == wanted) focusBox(firstBox_ + day.day - 1);
}

void MonthPage::showMessage(const QString& text) {
  // The label keeps about an "x" free beside its frame.
  const QFontMetrics metrics = MessStaticText->fontMetrics();
  const int room =
      MessStaticText->contentsRect().width() - metrics.horizontalAdvance(QLatin1Char('x'));
  // Qt shows a right-to-left line too long for the bar by its end: it is elided there instead, so
  // that its dates stay in view as they do left to right.
  MessStaticText->setText(isRightToLeft() ? metrics.elidedText(text, Qt::ElideRight, room) : text);
  MessStaticText->setToolTip(metrics.horizontalAdvance(text) > room ? text : tr(kMessageBarTip));
}

// White around the box with the focus, light blue around one selected while a field has it.
void MonthPage::markSelection() {
  if (selected_ < 1 || RichEdit[selected_ - 1]->isHidden()) {
    SelectionFrame->hide();
    return;
  }
  const DayBox* box = RichEdit[selected_ - 1];
  SelectionFrame->setGeometry(box->geometry().adjusted(-kSelectionFrame, -kSelectionFrame,
                                                       kSelectionFrame, kSelectionFrame));
  setColour(SelectionFrame, QPalette::Window, box->hasFocus() ? kWhite : kLightBlue);
  SelectionFrame->show();
}

void MonthPage::keepSelectionAcross(const std::function<void()>& draw) {
  int kept = selected_;
  // A click that activates the window gives its box the focus before the window hears of it.
  for (int n = 1; n <= 42; ++n)
    if (window()->focusWidget() == RichEdit[n - 1] && !RichEdit[n - 1]->isHidden()) kept = n;
  const auto before = shown_;
  draw();
  if (kept == 0 || !before || shown_ != before || RichEdit[kept - 1]->isHidden()) return;
  if (services_.currentPage() == kMonthPage && !typing()) {
    focusBox(kept);
  } else {
    RichEditEnter(kept);
  }
}

QString MonthPage::boxHint(int n) const {
  if (evening_ && evening_->box == n && services_.now() >= evening_->sunset) return evening_->hint;
  return n >= 1 && n <= 42 ? RichEdit[n - 1]->hint() : QString();
}

bool MonthPage::yieldOvertaken(uint64_t render) {
  services_.yield();
  return renders_ != render;
}

void MonthPage::showMonth(int32_t gregorianMonth, int32_t gregorianYear, const Rules& rules) {
  const uint64_t render = ++renders_;
  CalendarDay day(gregorianMonth, 1, gregorianYear, rules);
  const int32_t days = day.gregorianMonthLength(0);
  const std::string placeName = services_.state.place.name;

  const Language language = shownLanguage();
  MonthLabel1->setText(text(monthHeaderText(day, language)));

  const CalendarDay lastDay(gregorianMonth, days, gregorianYear, rules);
  Grid->setAccessibleName(text(monthSpokenText(day, lastDay, language)));

  // A hidden box must not pass the focus on to its neighbours: each would show its stale detail.
  // The grid keeps it meanwhile, so a screen reader names the new month.
  for (DayBox* box : RichEdit)
    if (window()->focusWidget() == box) Grid->setFocus();
  if (selected_ >= 1) RichEdit[selected_ - 1]->setSelected(false);
  selected_ = 0;
  shown_.reset();
  markSelection();
  for (DayBox* box : RichEdit) box->hide();
  if (yieldOvertaken(render)) return;
  // A hidden box keeps no detail of an earlier month either.
  for (DayBox* box : RichEdit) {
    box->clearLines();
    box->setHint(QString());
    box->setAccessibleName(QString());
  }
  if (yieldOvertaken(render)) return;
  for (int n = 1; n <= 42; ++n)
    RichEdit[n - 1]->setBackground(n % 7 == 0 ? infoBackground() : QColor::fromRgb(kWhite));
  if (yieldOvertaken(render)) return;

  const CalendarDay firstDay = day;
  const int32_t firstBox = day.dayOfWeek();
  showClockControls();
  SelectedTimes times(services_);
  // The page's own copy: the user may change the dates while a yield lets the page wait.
  const std::vector<DateEntry> myDates = services_.state.myDates;
  const std::string_view sunNote = times.sunNote();
  // On the place's clock today's line names, from sunset on, the Hebrew day that began then.
  evening_.reset();
  const GregorianDate today = services_.today();
  std::optional<std::chrono::sys_seconds> todaySunset;
  if (times.zone() && today.month == gregorianMonth && today.year == gregorianYear)
    todaySunset = times.sunset(civilDate(CalendarDay(today.month, today.day, today.year, rules)));
  DayItems items = std::move(times).dayItems({.hebrewDate = false,
                                              .portion = false,
                                              .haftarah = true,
                                              .sunText = true,
                                              .learning = services_.state.learning},
                                             keptEntries(myDates));

  for (int32_t d = 1; d <= days; ++d) {
    const std::span<const DayItem> dayItems = items.on(day);
    DayBox* box = RichEdit[firstBox + d - 2];
    box->appendLine(text(integerText(d)), kDayNumberLine);
    box->appendLine(text(boxHebrewDateText(day)), kHebrewDateLine);
    box->setHint(text(dayDetailText(day, dayItems, placeName, sunNote, false, language)));
    if (todaySunset && d == today.day)
      evening_ = Evening{firstBox + d - 1, *todaySunset,
                         text(dayDetailText(day, dayItems, placeName, sunNote, true, language))};
    box->setAccessibleName(text(daySpokenText(day, dayItems, placeName, sunNote, language)));
    box->show();
    if (yieldOvertaken(render)) return;

    const std::vector<BoxLine> lines = dayBoxLines(day, dayItems, language);
    const bool named =
        std::ranges::any_of(lines, [](const BoxLine& line) { return isNameLine(line.kind); });
    for (const BoxLine& line : lines)
      if (isNameLine(line.kind)) box->appendLine(text(line.text), styleOf(line.kind));
    if (named) {
      box->setBackground(infoBackground());
      if (yieldOvertaken(render)) return;
    }
    for (const BoxLine& line : lines)
      if (!isNameLine(line.kind)) box->appendLine(text(line.text), styleOf(line.kind));
    box->fitLines(kDateLines, kMoreLine);
    if (yieldOvertaken(render)) return;
    day.nextDay();
  }

  HebYearLabel1->setText(text(hebrewHeaderText(firstDay, lastDay)));
  for (int i = 0; i < 2; ++i)
    if (yieldOvertaken(render)) return;

  putCaretsAtStart();
  if (yieldOvertaken(render)) return;
  shown_ = ShownMonth{gregorianMonth, gregorianYear};
  firstBox_ = firstBox;
  updateTabStop();
  emit monthShown(gregorianMonth, gregorianYear);
}

void MonthPage::putCaretsAtStart() {
  for (DayBox* box : RichEdit) box->moveCursor(QTextCursor::Start);
}

void MonthPage::focusBox(int n) {
  if (n < 1 || n > 42 || RichEdit[n - 1]->isHidden()) return;
  DayBox* box = RichEdit[n - 1];
  box->setFocus();
  box->moveCursor(QTextCursor::Start);
}

void MonthPage::setWeekdayLabelsVisible(bool visible) {
  for (QLabel* label : MLabel) label->setVisible(visible);
}

}  // namespace tevorin
