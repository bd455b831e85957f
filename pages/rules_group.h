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
// or the Ashkenazi name forms, or Hebrew letters, on the next. The group keeps the rules it shows
// as a value; the user's choice announces the rules it makes, and the window shows them back.
class RulesGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit RulesGroup(QWidget* parent = nullptr);

  Rules rules() const { return rules_; }
  // Shows the rules in force; announces nothing.
  void setChoice(const Rules& rules);

 signals:
  void rulesChosen(const tevorin::Rules& rules);

 private:
  // The user changed one thing of the rules shown.
  void choose(void (*change)(Rules&));

  Rules rules_;

  QLabel* RulesLabel = nullptr;
  QRadioButton* DiasporaRadioButton = nullptr;
  QRadioButton* IsraelRadioButton = nullptr;
  QCheckBox* MoreDaysCheckBox = nullptr;
  QLabel* NamesLabel = nullptr;
  QRadioButton* SephardiRadioButton = nullptr;
  QRadioButton* AshkenaziRadioButton = nullptr;
  QRadioButton* HebrewRadioButton = nullptr;
};

}  // namespace tevorin
