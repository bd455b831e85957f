#pragma once

// The " Personal location " group of the about page: the place list and the chosen place.

#include <QGroupBox>
#include <filesystem>
#include <string>
#include <string_view>

#include "sun/location_list.h"

class QComboBox;
class QLabel;

namespace tevorin {

// Keeps the places and the index of the chosen one; the drop-down shows them.
class LocationGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit LocationGroup(QWidget* parent = nullptr);

  // Replaces the places by the place files in dir; throws FileOpenError at the first file that
  // cannot be read, with the files read before it loaded.
  void loadLists(const std::filesystem::path& dir);
  const LocationList& places() const { return places_; }

  void setSelectedIndex(int index);
  int selectedIndex() const { return index_; }
  // Selects a stored place; an index that is no place of the loaded files selects the first
  // place, or none when nothing was loaded.
  void selectStoredPlace(int index);

  // True when the selected place is a line of all four files whose numbers can be used.
  bool hasPlace() const;
  // The selected place's display text, empty when none is selected.
  std::string placeName() const;
  // The selected place's numbers, converted now; throws ConversionError.
  GeoLocation placeGeoLocation() const;

  // The note says which clock the sun times are in.
  void showNoteFor(bool clockTime);

  // The user chose a place: first the chosen index is kept, then the choice is announced.
  void LocCountryComboBoxClick();
  void LocCountryComboBoxChange();

  QLabel* Label1 = nullptr;
  QComboBox* LocCountryComboBox = nullptr;
  QLabel* NoteLabel = nullptr;

 signals:
  void placeChosen();

 private:
  int placeCount() const;

  LocationList places_;
  int index_ = -1;
};

}  // namespace tevorin
