#pragma once

// The Location & About page, where the program opens.

#include <QWidget>
#include <array>
#include <filesystem>

#include "settings/window_state.h"

class QComboBox;
class QFrame;
class QLabel;

namespace tevorin {

class LearningGroup;
class LinkLabel;
class LocationGroup;
class RulesGroup;
class TimesGroup;

// The third page, "Location & About": title, version, the location group with its sun times, the
// calendar rules with the daily learning beside them, the features and the program's web address,
// whose two links ask for the web page.
class AboutPage : public QWidget {
  Q_OBJECT

 public:
  explicit AboutPage(QWidget* parent = nullptr);

  // Reads the place files in dir, once; throws FileOpenError at the first that cannot be read, with
  // the names read before it shown.
  void loadPlaces(const std::filesystem::path& dir);
  const Places& places() const;
  // Selects a stored place as LocationGroup::selectStoredPlace does, and gives it.
  Place selectStoredPlace(int index);
  // Shows the rules, the daily learning and the times of the state, the note of its clock and its
  // place's custom minutes; announces nothing.
  void showState(const WindowState& state);

 signals:
  // The user opened a link to the program's web page.
  void webPageRequested();
  // The user's choices, as the values they make.
  void placeChosen(const tevorin::Place& place);
  void rulesChosen(const tevorin::Rules& rules);
  void learningChosen(const tevorin::LearningCycles& cycles);
  void timesChosen(const tevorin::TimesChoice& times);
  // The user chose the window's language, which the next start shows.
  void languageChosen(tevorin::LanguageChoice choice);

 private:
  void createLanguageChoice();

  QLabel* Image1 = nullptr;
  LinkLabel* Label7 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Label8 = nullptr;
  QFrame* Bevel1 = nullptr;
  LocationGroup* GroupBox1 = nullptr;
  // Inside the location group, below its note.
  TimesGroup* TimesGroupBox = nullptr;
  RulesGroup* RulesGroupBox = nullptr;
  LearningGroup* LearningGroupBox = nullptr;
  QFrame* Bevel2 = nullptr;
  QLabel* FeaturesLabel = nullptr;
  std::array<QLabel*, 6> FeatureLines{};
  LinkLabel* URLLabel1 = nullptr;
  QLabel* LanguageLabel = nullptr;
  QComboBox* LanguageComboBox = nullptr;
  // Says, once the user chose, that the choice counts from the next start.
  QLabel* LanguageNoteLabel = nullptr;
};

}  // namespace tevorin
