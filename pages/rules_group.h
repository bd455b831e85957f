#pragma once

// The " Calendar rules " group of the about page and the choice it holds.

#include <QGroupBox>

#include "calendar/rules.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace tevorin {

// The " Calendar rules " group of the about page: the holidays and portions of Israel or of the
// diaspora, and whether more days than the holidays and fasts are named, on one row; the Sephardi
// or the Ashkenazi name forms, or Hebrew letters, on the next. Only the user's choice announces
// itself.
class RulesGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit RulesGroup(QWidget* parent = nullptr);

  Rules rules() const;
  // Shows a choice made elsewhere (the settings file); announces nothing.
  void setChoice(const Rules& rules);

  QLabel* RulesLabel = nullptr;
  QRadioButton* DiasporaRadioButton = nullptr;
  QRadioButton* IsraelRadioButton = nullptr;
  QCheckBox* MoreDaysCheckBox = nullptr;
  QLabel* NamesLabel = nullptr;
  QRadioButton* SephardiRadioButton = nullptr;
  QRadioButton* AshkenaziRadioButton = nullptr;
  QRadioButton* HebrewRadioButton = nullptr;

 signals:
  void rulesChosen();
};

}  // namespace tevorin
