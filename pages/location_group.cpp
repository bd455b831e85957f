// The place list of the about page and the place chosen in it.
#include "pages/location_group.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QStringList>
#include <QStringListModel>
#include <exception>
#include <vector>

#include "ui/drop_down.h"
#include "ui/error_report.h"

namespace tevorin {

namespace {

// The caption sits in the frame's top line, as a framed group's caption usually does. The place
// list opens as a list of maxVisibleItems rows below the field: opened as a menu (Fusion's way) it
// would fill the screen's height.
constexpr char kGroupStyle[] = R"(
QGroupBox#GroupBox1 { color: white; border: 1px solid rgb(120, 160, 200); border-radius: 3px;
                      margin-top: 6px; }
QGroupBox#GroupBox1::title { subcontrol-origin: margin; left: 10px; padding: 0px; }
QGroupBox#GroupBox1, QGroupBox#GroupBox1 QLabel, QGroupBox#GroupBox1 QComboBox { font-size: 10px; }
QComboBox#LocCountryComboBox { combobox-popup: 0; }
QLabel#Label1 { color: white; }
QLabel#NoteLabel { color: rgb(193, 224, 255); }
)";

constexpr const char* kNote = QT_TRANSLATE_NOOP(
    "tevorin::LocationGroup",
    "Note: The approximate elevation variation of sunrise/sunset is 3 min at 300 meters and 5 min "
    "at 1500 meters above sea level. The Sunrise/Sunset is displayed using Standard Time (time "
    "during the winter and without adjustment for extended daylight periods).");
constexpr const char* kClockNote = QT_TRANSLATE_NOOP(
    "tevorin::LocationGroup",
    "Note: The approximate elevation variation of sunrise/sunset is 3 min at 300 meters and 5 min "
    "at 1500 meters above sea level. The Sunrise/Sunset is displayed using clock time (the "
    "place's own time zone, daylight saving time included).");

// A list model rather than items: over 8000 places fill it in a few milliseconds.
void showNames(QComboBox* list, const std::vector<Place>& places) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(places.size()));
  for (const Place& place : places) texts.append(QString::fromLocal8Bit(place.name));
  static_cast<QStringListModel*>(list->model())->setStringList(texts);
}

}  // namespace

LocationGroup::LocationGroup(QWidget* parent) : QGroupBox(tr(" Personal location "), parent) {
  setObjectName("GroupBox1");
  setStyleSheet(kGroupStyle);
  LocCountryComboBox = new LongDropDown(this);
  LocCountryComboBox->setObjectName("LocCountryComboBox");
  LocCountryComboBox->setModel(new QStringListModel(LocCountryComboBox));
  LocCountryComboBox->setAccessibleName(tr("Location and country"));
  LocCountryComboBox->setGeometry(150, 24, 470, 22);
  LocCountryComboBox->setMaxVisibleItems(22);
  takeWheelOnlyWithFocus(LocCountryComboBox);
  typeAheadAcrossBlanks(LocCountryComboBox);
  // The widest of thousands of names need not be measured before the window shows.
  LocCountryComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  if (auto* view = qobject_cast<QListView*>(LocCountryComboBox->view())) {
    view->setUniformItemSizes(true);
    // The view was made before the style sheet reached the list, when it still opened as a menu,
    // which scrolls with arrows instead of a bar.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }

  Label1 = new QLabel(tr("Location && Country: "), this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setBuddy(LocCountryComboBox);
  // A screen reader says the label's name with the place.
  Label1->setAccessibleName(tr("Location and country"));
  Label1->setGeometry(14, 24, 134, 22);

  NoteLabel = new QLabel(tr(kNote), this);
  NoteLabel->setObjectName("NoteLabel");
  NoteLabel->setTextFormat(Qt::PlainText);
  NoteLabel->setWordWrap(true);
  NoteLabel->setGeometry(14, 56, 600, 44);

  // activated: only the user's choice, by mouse or keyboard; code that sets the index runs nothing.
  connect(LocCountryComboBox, &QComboBox::activated, this, [this] {
    reportErrorsOf([this] {
      LocCountryComboBoxClick();
      LocCountryComboBoxChange();
    });
  });
}

void LocationGroup::loadLists(const std::filesystem::path& dir) {
  places_ = {};
  std::exception_ptr failure;
  try {
    loadPlaces(dir, places_);
  } catch (const FileOpenError&) {
    failure = std::current_exception();
  }
  // The names read before a file that failed are shown all the same.
  showNames(LocCountryComboBox, places_.lines);
  setSelectedIndex(index_);
  if (failure) std::rethrow_exception(failure);
}

void LocationGroup::setSelectedIndex(int index) {
  index_ = index;
  LocCountryComboBox->setCurrentIndex(index);
}

void LocationGroup::selectStoredPlace(int index) {
  const int first = places_.count > 0 ? 0 : -1;
  setSelectedIndex(index >= 0 && index < places_.count ? index : first);
}

Place LocationGroup::place() const {
  return placeAt(places_, index_);
}

void LocationGroup::showNoteFor(bool clockTime) {
  NoteLabel->setText(tr(clockTime ? kClockNote : kNote));
}

void LocationGroup::LocCountryComboBoxClick() {
  index_ = LocCountryComboBox->currentIndex();
}

void LocationGroup::LocCountryComboBoxChange() {
  emit placeChosen(place());
}

}  // namespace tevorin
