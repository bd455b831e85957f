// The daily learning group: a check box for each cycle.
#include "pages/learning_group.h"

#include <QCheckBox>

#include "ui/group_controls.h"

namespace tevorin {

namespace {

struct CycleBox {
  const char* name;
  const char* text;
  const char* tip;
};

// By LearningCycle: two rows, as the rules beside them.
constexpr CycleBox kCycleBoxes[kLearningCycleCount] = {
    {"DafYomiCheckBox", "Daf Yomi", "The Babylonian Talmud, a page a day"},
    {"YerushalmiCheckBox", "Yerushalmi", "The Jerusalem Talmud, Vilna edition, a page a day"},
    {"MishnaYomitCheckBox", "Mishna Yomit", "Two mishnayot a day"},
    {"NachYomiCheckBox", "Nach Yomi", "The Prophets and Writings, a chapter a day"},
    {"RambamCheckBox", "Rambam", "The Mishneh Torah, a chapter a day"},
    {"Rambam3CheckBox", "Rambam ×3", "The Mishneh Torah, three chapters a day"},
    {"TehillimCheckBox", "Tehillim", "The Psalms by the day of the Hebrew month"},
};

// Each column as wide as its longest words need.
constexpr int kColumnLefts[] = {8, 78, 162, 252};
constexpr int kColumnWidths[] = {68, 82, 88, 78};
constexpr int kColumns = 4;
constexpr int kRows[] = {18, 42};

}  // namespace

LearningGroup::LearningGroup(QWidget* parent) : QGroupBox(" Daily learning ", parent) {
  setObjectName("LearningGroupBox");
  setStyleSheet(groupStyleSheet(objectName()));
  for (std::size_t i = 0; i < kLearningCycleCount; ++i) {
    const CycleBox& box = kCycleBoxes[i];
    const int column = static_cast<int>(i) % kColumns;
    const QRect place(kColumnLefts[column], kRows[i / kColumns], kColumnWidths[column], 20);
    QCheckBox* check = groupChoice<QCheckBox>(box.name, box.text, place, this);
    check->setToolTip(box.tip);
    const LearningCycle cycle = kLearningCyclesInOrder[i];
    // clicked: only the user's choice; setChecked from code announces nothing.
    connect(check, &QCheckBox::clicked, this, [this, cycle](bool checked) {
      LearningCycles chosen;
      for (const LearningCycle each : kLearningCyclesInOrder)
        if (each == cycle ? checked : cycles_.has(each)) chosen.add(each);
      emit learningChosen(chosen);
    });
    CycleCheckBoxes[i] = check;
  }
}

void LearningGroup::setChoice(const LearningCycles& cycles) {
  cycles_ = cycles;
  for (std::size_t i = 0; i < kLearningCycleCount; ++i)
    CycleCheckBoxes[i]->setChecked(cycles.has(kLearningCyclesInOrder[i]));
}

}  // namespace tevorin
