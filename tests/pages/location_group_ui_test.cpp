// The location group with the place files of a scratch folder: reading them, their faults, the
// chosen place, its texts and the type-ahead of the list.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "common/number_text.h"
#include "pages/about_page.h"
#include "pages/location_group.h"
#include "pages/month_page.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"

namespace tevorin::testing {
namespace {

TEST_F(WindowTest, PlaceFilesReadAlikeWithEveryKindOfLineEnd) {
  const struct {
    const char* name;
    const char* lineEnd;
  } kinds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const auto lines = [&](std::initializer_list<const char*> entries) {
      std::string text;
      for (const char* entry : entries) text += std::string(entry) + kind.lineEnd;
      return text;
    };
    // An empty name keeps the places after it in step with their numbers; the last name has no
    // line end, and blanks around a number are allowed.
    writeFile("locco.dat", lines({"Alpha, A", ""}) + "Gamma, C");
    writeFile("lat.dat", lines({"1.5", " -2.5 ", "3e1"}));
    writeFile("long.dat", lines({"10.25", "-20", "+30"}));
    writeFile("uto.dat", lines({"2", "-5", "0"}));
    writeFile("tvrn.ini", "[Location]\nListCountry=2\n");
    const auto form = openWindow();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(
        testing::control<QComboBox>(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"),
                                    "LocCountryComboBox")
            ->count(),
        3);
    EXPECT_EQ(form->services.state.place.name, "Gamma, C");
    EXPECT_EQ(form->services.state.place.location, (GeoLocation{30, 30, 0}));
    testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->setSelectedIndex(1);
    const Place empty = testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->place();
    EXPECT_EQ(empty.name, "");
    EXPECT_EQ(empty.location, (GeoLocation{-2.5, -20, -5}));
  }
}

TEST_F(WindowTest, ANumberNotWrittenWithAPointFailsWithItsOwnText) {
  writeSmallPlaces();
  writeFile("lat.dat", "1,5\r\n\r\n3\r\n");
  const auto form = openWindow();
  const struct {
    int index;
    const char* error;
  } cases[] = {{0, "'1,5' is not a valid floating point value"},
               {1, "'' is not a valid floating point value"}};
  for (const auto& c : cases) {
    const Place place =
        placeAt(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->places(), c.index);
    EXPECT_EQ(place.fault, c.error);
    EXPECT_FALSE(place.location);
  }
}

TEST_F(WindowTest, MissingOrEmptyPlacesAreReportedOnceAndLeaveNoBrokenPlaceSelected) {
  const struct {
    const char* missing;  // a file removed after the small places are written
    const char* emptied;  // a file made empty
    const char* stored;   // ListCountry in the settings
    const char* said;     // after the folder's path, once at the start
    int place;
    const char* storedAfterwards;
  } cases[] = {
      {"locco.dat", nullptr, "2", "locco.dat", -1, "2"},
      {"lat.dat", nullptr, "2", "lat.dat", -1, "2"},
      {"uto.dat", nullptr, "2", "uto.dat", -1, "2"},
      {nullptr, "locco.dat", "2", "lat.dat: 3 lines, where locco.dat has 0", -1, "2"},
      {nullptr, "long.dat", "1", "long.dat: 0 lines, where locco.dat has 3", -1, "1"},
      {nullptr, nullptr, "99", nullptr, 0, "0"},
      {nullptr, nullptr, "-1", nullptr, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.missing ? c.missing : "") + (c.emptied ? c.emptied : "") +
                 " stored " + c.stored);
    errors.clear();
    writeSmallPlaces();
    if (c.missing) fs::remove(dir_ / c.missing);
    if (c.emptied) writeFile(c.emptied, "");
    writeFile("tvrn.ini",
              std::string("[Location]\nListCountry=") + c.stored + "\n[CHMonth]\nYear=2010\n");
    {
      const auto form = openWindow();
      std::vector<std::string> said;
      if (c.missing) said.push_back("Cannot open file " + fs::absolute(dir_ / c.missing).string());
      if (c.said && !c.missing) said.push_back(dir_.string() + "/" + c.said);
      EXPECT_EQ(errors, said) << "a page computed sun times without asking hasPlace()";
      EXPECT_EQ(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->selectedIndex(),
                c.place);
      EXPECT_EQ(form->services.state.place.location.has_value(), c.place >= 0);
      // The settings after the place list are read all the same, and no page fails for want of a
      // place: each asks hasPlace() before it computes sun times.
      EXPECT_EQ(testing::control<QLineEdit>(form->ScrollBox1, "YearEdit1")->text().toStdString(),
                "2010");
      form->show();
      QCoreApplication::processEvents();
      EXPECT_EQ(errors, said) << "the fault is reported once";
    }
    EXPECT_NE(readFile("tvrn.ini").find(std::string("ListCountry=") + c.storedAfterwards + "\r\n"),
              std::string::npos)
        << readFile("tvrn.ini");
  }
}

void pickWithArrowKey(QComboBox* places, int) {
  QTest::keyClick(places, Qt::Key_Down);
}

void pickByTypingItsFirstLetter(QComboBox* places, int row) {
  QTest::keyClicks(places, places->itemText(row).left(1));
}

void pickInTheOpenList(QComboBox* places, int row) {
  places->showPopup();
  QAbstractItemView* view = places->view();
  const QPoint inside = view->visualRect(view->model()->index(row, 0)).center();
  // The list takes no click until a double-click's time has passed since it opened.
  QTest::mouseMove(view->viewport(), inside, QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
}

TEST_F(WindowTest, AChosenPlaceIsKeptBeforeItIsAnnounced) {
  const struct {
    const char* name;
    void (*pick)(QComboBox* places, int row);
    int row;
  } ways[] = {{"arrow key", pickWithArrowKey, 1},
              {"first letter", pickByTypingItsFirstLetter, 2},
              {"mouse", pickInTheOpenList, 1}};
  writeSmallPlaces();
  writeFile("tvrn.ini", "[Location]\nListCountry=0\n");
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const auto form = openWindow();
    form->show();
    QCoreApplication::processEvents();
    std::vector<double> announced;
    QObject::connect(form.get(), &TForm1::placeChosen,
                     [&] { announced.push_back(form->services.state.place.location->utcOffset); });
    way.pick(
        testing::control<QComboBox>(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"),
                                    "LocCountryComboBox"),
        way.row);
    EXPECT_EQ(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->selectedIndex(),
              way.row);
    EXPECT_EQ(announced, std::vector<double>{way.row == 1 ? -5.0 : 0.0});
    EXPECT_EQ(form->services.state.place.location->longitude, way.row == 1 ? -20 : 30);
    // Code that sets the index announces nothing.
    testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->setSelectedIndex(0);
    EXPECT_EQ(announced.size(), 1u);
  }
}

TEST_F(WindowTest, TheLocationGroupShowsItsTextsWordForWord) {
  writeSmallPlaces();
  const auto form = openWindow();
  EXPECT_EQ(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->title().toStdString(),
            " Personal location ");
  EXPECT_EQ(testing::control<QLabel>(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"),
                                     "Label1")
                ->text()
                .toStdString(),
            "Location && Country: ");
  EXPECT_EQ(testing::control<QLabel>(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"),
                                     "NoteLabel")
                ->text()
                .toStdString(),
            "Note: The approximate elevation variation of sunrise/sunset is 3 min at 300 meters "
            "and 5 min at 1500 meters above sea level. The Sunrise/Sunset is displayed using "
            "Standard Time (time during the winter and without adjustment for extended daylight "
            "periods).");
  EXPECT_EQ(
      testing::control<QComboBox>(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"),
                                  "LocCountryComboBox")
          ->maxVisibleItems(),
      22);
  EXPECT_FALSE(
      testing::control<QComboBox>(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"),
                                  "LocCountryComboBox")
          ->isEditable());
  // The numbers of the places are no list of their own that a screen reader would meet; the sun
  // times group below the note holds the Havdalah rule's.
  EXPECT_EQ(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")
                ->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)
                .size(),
            1);
  EXPECT_EQ(testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")
                ->findChildren<QComboBox*>()
                .size(),
            2);
}

// Typed into the closed list, a name with a blank in it reaches its place; the blank does not open
// the list half-way through the name.
TEST_F(WindowTest, TypingAPlaceNameReachesThePlaceBlanksAndAll) {
  writeFile("locco.dat",
            "Nawa, Syria\r\nNew Delhi, India\r\nNew York, United States\r\nNewark, "
            "United States\r\nTel Aviv-Yafo, Israel\r\nTel Mond, Israel\r\nTela, Honduras\r\n");
  writeFile("lat.dat", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
  writeFile("long.dat", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
  writeFile("uto.dat", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  const struct {
    const char* typed;
    const char* reached;
  } cases[] = {
      {"tel aviv", "Tel Aviv-Yafo, Israel"},
      {"TEL M", "Tel Mond, Israel"},
      {"tela", "Tela, Honduras"},
      {"new y", "New York, United States"},
      {"newa", "Newark, United States"},
      {"new d", "New Delhi, India"},
  };
  writeFile("tvrn.ini", "[Location]\nListCountry=0\n");
  const auto form = openWindow();
  form->show();
  QCoreApplication::processEvents();
  QComboBox* places = testing::control<QComboBox>(
      testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"), "LocCountryComboBox");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->setSelectedIndex(0);
    int announced = 0;
    const auto connection =
        QObject::connect(form.get(), &TForm1::placeChosen, [&] { ++announced; });
    QTest::keyClicks(places, c.typed);
    QObject::disconnect(connection);
    EXPECT_EQ(form->services.state.place.name, c.reached);
    EXPECT_FALSE(places->view()->isVisible()) << "the list opened at the blank";
    EXPECT_GE(announced, 1);
    // What is typed after a pause is a name of its own.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
  }
  // A blank with nothing typed before it opens the list, as it always did.
  QTest::keyClick(places, Qt::Key_Space);
  EXPECT_TRUE(places->view()->isVisible());
  places->hidePopup();
}

// Styles that open a drop-down as a menu let it grow to the screen's height whatever the row count.
TEST_F(WindowTest, TheOpenPlaceListShows22RowsAndAScrollBar) {
  copyShippedPlaces();
  const auto form = openWindow();
  form->show();
  QCoreApplication::processEvents();
  QComboBox* places = testing::control<QComboBox>(
      testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1"), "LocCountryComboBox");
  places->showPopup();
  QCoreApplication::processEvents();
  const QAbstractItemView* view = places->view();
  EXPECT_EQ(view->viewport()->height() / view->sizeHintForRow(0), 22);
  EXPECT_TRUE(view->verticalScrollBar()->isVisible());
  places->hidePopup();
}

}  // namespace
}  // namespace tevorin::testing
