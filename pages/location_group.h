#pragma once

// The " Personal location " group of the about page: the place list and the chosen place.

#include <QGroupBox>
#include <filesystem>
#include <string>
#include <string_view>

#include "settings/places.h"

class QComboBox;
class QLabel;

namespace tevorin {

// Keeps the places, read once, and the index of the chosen one; the drop-down shows them.
class LocationGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit LocationGroup(QWidget* parent = nullptr);

  // Replaces the places by the place files in dir; throws FileOpenError at the first file that
  // cannot be read, with the files read before it loaded.
  void loadLists(const std::filesystem::path& dir);
  const Places& places() const { return places_; }

  void setSelectedIndex(int index);
  int selectedIndex() const { return index_; }
  // Selects a stored place; an index that is no place of the loaded files selects the first
  // place, or none when nothing was loaded.
  void selectStoredPlace(int index);

  // The selected place; the place of no line when none is selected.
  Place place() const;

  // The note says which clock the sun times are in.
  void showNoteFor(bool clockTime);

  // The user chose a place: first the chosen index is kept, then the choice is announced.
  void LocCountryComboBoxClick();
  void LocCountryComboBoxChange();

 signals:
  void placeChosen(const tevorin::Place& place);

 private:
  Places places_;

  QLabel* Label1 = nullptr;
  QComboBox* LocCountryComboBox = nullptr;
  QLabel* NoteLabel = nullptr;
  int index_ = -1;
};

}  // namespace tevorin
