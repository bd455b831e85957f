// The Location & About page: its title block, groups, features and the program's web address.
#include "pages/about_page.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <iterator>

#include "common/product.h"
#include "pages/learning_group.h"
#include "pages/location_group.h"
#include "pages/rules_group.h"
#include "pages/times_group.h"
#include "ui/design_layout.h"
#include "ui/link_label.h"
#include "ui/page_look.h"
#include "ui/program_resources.h"

namespace tevorin {

namespace {

constexpr const char* kFeatures[] = {
    QT_TRANSLATE_NOOP("tevorin::AboutPage",
                      "- Covers 900 years: Common (Gregorian) 1600-2500, Hebrew 5360-6260"),
    QT_TRANSLATE_NOOP("tevorin::AboutPage",
                      "- Display monthly calendars with all holidays and sunrise/sunset for every "
                      "day"),
    QT_TRANSLATE_NOOP(
        "tevorin::AboutPage",
        "- Generate and publish calendars with parshiyot to the web using HTML files"),
    QT_TRANSLATE_NOOP("tevorin::AboutPage",
                      "- Display daily calendar with sunrise/sunset in taskbar notification area"),
    QT_TRANSLATE_NOOP("tevorin::AboutPage",
                      "- Omer (number of days from the second day of Passover to Shavuot) count"),
    QT_TRANSLATE_NOOP("tevorin::AboutPage",
                      "- Universal use for Israel/Diaspora (over 8000 locations worldwide)"),
};

// The choices of the language list, in its order; English and Hebrew are named in their own
// letters whatever the window's language, so that a user who cannot read the window finds them.
constexpr LanguageChoice kLanguageChoices[] = {LanguageChoice::System, LanguageChoice::English,
                                               LanguageChoice::Hebrew};

QLabel* picture(const QPixmap& pixmap, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(pixmap);
  return label;
}

QFrame* rule(int y, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(16, y, 631, 2);
  return line;
}

}  // namespace

AboutPage::AboutPage(QWidget* parent) : QWidget(parent) {
  setObjectName("ScrollBox3");
  paintPageBackground(this);

  Image1 = picture(calendarLeafPicture(), this);
  Image1->setAccessibleName(tr("Calendar"));
  Image1->setGeometry(196, 10, 58, 70);
  Label7 = new LinkLabel("Tevorin", tr("Tevorin web page"), this);
  styleLabel(Label7, kWhite, 19, true);
  Label7->setObjectName("Label7");
  Label7->setAlignment(Qt::AlignCenter);
  Label7->setGeometry(266, 16, 131, 28);
  Label7->setCursor(Qt::PointingHandCursor);
  Label8 = pageLabel(tr("Version %1").arg(kVersion), kLightBlue, 11, false, this);
  Label8->setObjectName("Label8");
  Label8->setAlignment(Qt::AlignCenter);
  Label8->setGeometry(266, 48, 131, 16);
  Image2 = picture(sunrisePicture(), this);
  Image2->setAccessibleName(tr("Sunrise"));

  createLanguageChoice();
  Image2->setGeometry(405, 22, 63, 47);

  Bevel1 = rule(88, this);

  // The place's clock and minutes take the two rows below the location group's note.
  GroupBox1 = new LocationGroup(this);
  GroupBox1->setGeometry(16, 96, 631, 160);
  TimesGroupBox = new TimesGroup(GroupBox1);
  TimesGroupBox->setGeometry(14, 100, 603, 54);

  // The rules and the daily learning share a row of two groups.
  RulesGroupBox = new RulesGroup(this);
  RulesGroupBox->setGeometry(16, 262, 290, 68);
  LearningGroupBox = new LearningGroup(this);
  LearningGroupBox->setGeometry(312, 262, 335, 68);

  Bevel2 = rule(336, this);

  FeaturesLabel = pageLabel(tr("Features"), kWhite, 12, true, this);
  FeaturesLabel->setObjectName("FeaturesLabel");
  FeaturesLabel->setGeometry(24, 342, 200, 18);
  for (size_t i = 0; i < FeatureLines.size(); ++i) {
    FeatureLines[i] = pageLabel(tr(kFeatures[i]), kLightBlue, 11, false, this);
    FeatureLines[i]->setObjectName(QString("FeatureLines%1").arg(i + 1));
    FeatureLines[i]->setGeometry(36, 362 + 17 * static_cast<int>(i), 600, 17);
  }

  URLLabel1 = webAddressLabel("URLLabel1", this);
  for (LinkLabel* link : {Label7, URLLabel1})
    connect(link, &LinkLabel::openRequested, this, &AboutPage::webPageRequested);
  connect(GroupBox1, &LocationGroup::placeChosen, this, &AboutPage::placeChosen);
  connect(RulesGroupBox, &RulesGroup::rulesChosen, this, &AboutPage::rulesChosen);
  connect(LearningGroupBox, &LearningGroup::learningChosen, this, &AboutPage::learningChosen);
  connect(TimesGroupBox, &TimesGroup::timesChosen, this, &AboutPage::timesChosen);
  // A larger window keeps the page's groups together in its middle.
  layOutAsDesigned(this, kAboutPageSize, {Grow::Centre, Grow::Centre});
}

// In the free corner right of the program's name: the caption, the list, and under them the note
// that the choice counts from the next start.
void AboutPage::createLanguageChoice() {
  LanguageComboBox = new QComboBox(this);
  LanguageComboBox->setObjectName("LanguageComboBox");
  LanguageComboBox->addItem(tr("The desktop's"));
  LanguageComboBox->addItem(QStringLiteral("English"));
  LanguageComboBox->addItem(QStringLiteral("עברית"));
  LanguageComboBox->setGeometry(484, 30, 160, 20);
  LanguageLabel = pageLabel(tr("Interface lan&guage:"), kWhite, 11, false, this);
  LanguageLabel->setObjectName("LanguageLabel");
  LanguageLabel->setBuddy(LanguageComboBox);
  LanguageLabel->setGeometry(484, 12, 160, 16);
  LanguageNoteLabel = pageLabel(QString(), kLightBlue, 10, false, this);
  LanguageNoteLabel->setObjectName("LanguageNoteLabel");
  LanguageNoteLabel->setWordWrap(true);
  LanguageNoteLabel->setGeometry(484, 54, 160, 30);
  // activated: only the user's choice; the settings shown at the start announce nothing.
  connect(LanguageComboBox, &QComboBox::activated, this, [this](int index) {
    LanguageNoteLabel->setText(tr("Takes effect at the next start."));
    emit languageChosen(kLanguageChoices[index]);
  });
}

void AboutPage::loadPlaces(const std::filesystem::path& dir) {
  GroupBox1->loadLists(dir);
}

const Places& AboutPage::places() const {
  return GroupBox1->places();
}

Place AboutPage::selectStoredPlace(int index) {
  GroupBox1->selectStoredPlace(index);
  return GroupBox1->place();
}

void AboutPage::showState(const WindowState& state) {
  RulesGroupBox->setChoice(state.rules);
  LearningGroupBox->setChoice(state.learning);
  TimesGroupBox->setChoice(state.times);
  TimesGroupBox->showCustomMinutes(state.place.candleMinutes);
  GroupBox1->showNoteFor(state.times.clockTime);
  const auto* choice =
      std::ranges::find(kLanguageChoices, state.language.value_or(LanguageChoice::System));
  LanguageComboBox->setCurrentIndex(static_cast<int>(choice - std::begin(kLanguageChoices)));
}

}  // namespace tevorin
