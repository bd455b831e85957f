#pragma once

// The " Daily learning " group of the about page and the choice it holds.

#include <QGroupBox>
#include <array>

#include "learning/learning_cycles.h"

class QCheckBox;

namespace tevorin {

// The " Daily learning " group of the about page, beside the calendar rules: a check box for each
// cycle, none checked at first. The group keeps the cycles it shows as a value; the user's choice
// announces the cycles it makes, and the window shows them back.
class LearningGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit LearningGroup(QWidget* parent = nullptr);

  LearningCycles cycles() const { return cycles_; }
  // Shows the cycles chosen; announces nothing.
  void setChoice(const LearningCycles& cycles);

  // By LearningCycle.
  std::array<QCheckBox*, kLearningCycleCount> CycleCheckBoxes{};

 signals:
  void learningChosen(const tevorin::LearningCycles& cycles);

 private:
  LearningCycles cycles_;
};

}  // namespace tevorin
