// The about page's texts, its layout without overlaps, and the built-in pictures.
#include <QLabel>
#include <QTabBar>

#include "common/product.h"
#include "pages/about_page.h"
#include "pages/location_group.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"
#include "ui/link_label.h"
#include "ui/program_resources.h"

namespace tevorin::testing {
namespace {

// Returns the label's text as a std::string, so EXPECT_EQ can compare it with std::string values
// and print both sides when they differ.
std::string text(const QLabel* label) {
  return label->text().toStdString();
}

TEST_F(WindowTest, TheWindowAndTheAboutPageCarryTheirTexts) {
  writeSmallPlaces();
  const auto form = openWindow();
  // The expected title is built from kVersion, so a new version needs no edit here.
  EXPECT_EQ(form->windowTitle().toStdString(), std::string("Tevorin ") + kVersion);
  EXPECT_EQ(form->size(), QSize(665, 527));
  // A single & marks the next letter as the tab's keyboard mnemonic and && shows one literal
  // ampersand, so "&Location && About" reads "Location & About" with the L underlined.
  const char* tabs[] = {"&Common && Hebrew", "G&enerate calendar", "&Location && About",
                        "&My dates"};
  // ASSERT ends the test here, so the loop never asks tabText for an index the control lacks.
  ASSERT_EQ(form->TabControl1->count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form->TabControl1->tabText(i).toStdString(), tabs[i]);

  const AboutPage& about = *form->ScrollBox3;
  // Each pair holds a label found by its object name and the text it must show; the six
  // FeatureLines labels are fetched as a group and indexed 0 to 5.
  const std::pair<const QLabel*, std::string> texts[] = {
      {testing::control<LinkLabel>(&about, "Label7"), "Tevorin"},
      {testing::control<QLabel>(&about, "Label8"), std::string("Version ") + kVersion},
      {testing::control<QLabel>(&about, "FeaturesLabel"), "Features"},
      {testing::controls<QLabel>(&about, "FeatureLines", 6)[0],
       "- Covers 900 years: Common (Gregorian) 1600-2500, Hebrew 5360-6260"},
      {testing::controls<QLabel>(&about, "FeatureLines", 6)[1],
       "- Display monthly calendars with all holidays and sunrise/sunset for every day"},
      {testing::controls<QLabel>(&about, "FeatureLines", 6)[2],
       "- Generate and publish calendars with parshiyot to the web using HTML files"},
      {testing::controls<QLabel>(&about, "FeatureLines", 6)[3],
       "- Display daily calendar with sunrise/sunset in taskbar notification area"},
      {testing::controls<QLabel>(&about, "FeatureLines", 6)[4],
       "- Omer (number of days from the second day of Passover to Shavuot) count"},
      {testing::controls<QLabel>(&about, "FeatureLines", 6)[5],
       "- Universal use for Israel/Diaspora (over 8000 locations worldwide)"},
      {testing::control<LinkLabel>(&about, "URLLabel1"), kProductWebPage},
  };
  for (const auto& [label, expected] : texts) EXPECT_EQ(text(label), expected);
  // The title link is 19 pixels high and bold, the address link is underlined, and both show the
  // pointing hand.
  EXPECT_EQ(testing::control<LinkLabel>(&about, "Label7")->font().pixelSize(), 19);
  EXPECT_TRUE(testing::control<LinkLabel>(&about, "Label7")->font().bold());
  EXPECT_TRUE(testing::control<LinkLabel>(&about, "URLLabel1")->font().underline());
  for (const QLabel* link : {testing::control<LinkLabel>(&about, "Label7"),
                             testing::control<LinkLabel>(&about, "URLLabel1")})
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
}

// The rules group's second row and the place's rows to come take room from the feature lines,
// whose texts stay: everything still lies inside the page, nothing over anything else.
TEST_F(WindowTest, TheAboutPageHoldsItsControlsInsideAndApart) {
  writeSmallPlaces();
  const auto form = openWindow();
  const AboutPage& about = *form->ScrollBox3;
  // Only direct children are compared, because the children of a group box have geometries
  // relative to that group and not to the page.
  const QList<QWidget*> parts = about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* part : parts) {
    // The trace names the widget and, for a label, its text, so a reported overlap or overflow
    // says which control is placed wrongly.
    SCOPED_TRACE(part->objectName().toStdString() + " " +
                 (qobject_cast<const QLabel*>(part)
                      ? qobject_cast<const QLabel*>(part)->text().toStdString()
                      : std::string()));
    // geometry() is in the page's own coordinates, so rect() containing it means the widget lies
    // wholly inside the page.
    EXPECT_TRUE(about.rect().contains(part->geometry()));
    // Every ordered pair is checked, so one overlap is reported twice, once from each side.
    for (const QWidget* other : parts) {
      if (other != part) {
        EXPECT_FALSE(part->geometry().intersects(other->geometry()));
      }
    }
  }
  // Two rows of about 25 pixels are left free in the location group below its note.
  const QRect note =
      testing::control<QLabel>(testing::control<LocationGroup>(&about, "GroupBox1"), "NoteLabel")
          ->geometry();
  EXPECT_GE(testing::control<LocationGroup>(&about, "GroupBox1")->height() - note.bottom(), 50);
  // All six feature lines must still exist after giving up room.
  EXPECT_EQ(testing::controls<QLabel>(&about, "FeatureLines", 6).size(), 6u);
}

// The pictures live in a static library, whose resources the linker drops unless they are asked
// for.
TEST_F(WindowTest, TheIconAndThePicturesAreBuiltIn) {
  const QList<QSize> sizes = programIcon().availableSizes();
  // Each square of 16, 32, 48 and 256 pixels must be among the icon's sizes; the streamed side
  // says which one is absent.
  for (int side : {16, 32, 48, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
  // Exact sizes show the real pictures are in the binary and not null images, whose size would be
  // empty.
  EXPECT_EQ(calendarLeafPicture().size(), QSize(58, 70));
  EXPECT_EQ(sunrisePicture().size(), QSize(63, 47));
  writeSmallPlaces();
  EXPECT_FALSE(openWindow()->windowIcon().isNull());
}

}  // namespace
}  // namespace tevorin::testing
