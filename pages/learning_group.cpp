// The daily learning group: a check box for each cycle.
#include "pages/learning_group.h"

#include <QCheckBox>

#include "ui/group_controls.h"

namespace tevorin {

namespace {

// The object name, shown text and tooltip of one check box; text and tip are only marked for
// translation here, and tr translates them when the box is made.
struct CycleBox {
  const char* name;
  const char* text;
  const char* tip;
};

// By LearningCycle: two rows, as the rules beside them.
constexpr CycleBox kCycleBoxes[kLearningCycleCount] = {
    {"DafYomiCheckBox", QT_TRANSLATE_NOOP("tevorin::LearningGroup", "Daf Yomi"),
     QT_TRANSLATE_NOOP("tevorin::LearningGroup", "The Babylonian Talmud, a page a day")},
    {"YerushalmiCheckBox", QT_TRANSLATE_NOOP("tevorin::LearningGroup", "Yerushalmi"),
     QT_TRANSLATE_NOOP("tevorin::LearningGroup",
                       "The Jerusalem Talmud, Vilna edition, a page a day")},
    {"MishnaYomitCheckBox", QT_TRANSLATE_NOOP("tevorin::LearningGroup", "Mishna Yomit"),
     QT_TRANSLATE_NOOP("tevorin::LearningGroup", "Two mishnayot a day")},
    {"NachYomiCheckBox", QT_TRANSLATE_NOOP("tevorin::LearningGroup", "Nach Yomi"),
     QT_TRANSLATE_NOOP("tevorin::LearningGroup", "The Prophets and Writings, a chapter a day")},
    {"RambamCheckBox", QT_TRANSLATE_NOOP("tevorin::LearningGroup", "Rambam"),
     QT_TRANSLATE_NOOP("tevorin::LearningGroup", "The Mishneh Torah, a chapter a day")},
    {"Rambam3CheckBox", QT_TRANSLATE_NOOP("tevorin::LearningGroup", "Rambam ×3"),
     QT_TRANSLATE_NOOP("tevorin::LearningGroup", "The Mishneh Torah, three chapters a day")},
    {"TehillimCheckBox", QT_TRANSLATE_NOOP("tevorin::LearningGroup", "Tehillim"),
     QT_TRANSLATE_NOOP("tevorin::LearningGroup", "The Psalms by the day of the Hebrew month")},
};

// Each column as wide as its longest words need.
constexpr int kColumnLefts[] = {8, 78, 162, 252};
constexpr int kColumnWidths[] = {68, 82, 88, 78};
// Must match the length of kColumnLefts and kColumnWidths; kRows needs a row for each run of
// kColumns boxes.
constexpr int kColumns = 4;
constexpr int kRows[] = {18, 42};

}  // namespace

LearningGroup::LearningGroup(QWidget* parent) : QGroupBox(tr(" Daily learning "), parent) {
  setObjectName("LearningGroupBox");
  setStyleSheet(groupStyleSheet(objectName()));
  for (std::size_t i = 0; i < kLearningCycleCount; ++i) {
    const CycleBox& box = kCycleBoxes[i];
    const int column = static_cast<int>(i) % kColumns;
    // Box i goes in column i % 4 and row i / 4. For example, box 5 goes in column 1 (left 78,
    // width 82) and row 1 (top 42).
    const QRect place(kColumnLefts[column], kRows[i / kColumns], kColumnWidths[column], 20);
    QCheckBox* check = groupChoice<QCheckBox>(box.name, tr(box.text), place, this);
    check->setToolTip(tr(box.tip));
    const LearningCycle cycle = kLearningCyclesInOrder[i];
    // clicked: only the user's choice; setChecked from code announces nothing.
    connect(check, &QCheckBox::clicked, this, [this, cycle](bool checked) {
      // The announced set starts from cycles_, the last set given to setChoice, and takes only the
      // clicked cycle from the box. cycles_ itself stays as it was until setChoice shows the
      // choice back.
      LearningCycles chosen;
      for (const LearningCycle each : kLearningCyclesInOrder)
        if (each == cycle ? checked : cycles_.has(each)) chosen.add(each);
      emit learningChosen(chosen);
    });
    // Index i ties this box to kLearningCyclesInOrder[i], which setChoice uses to check each box.
    CycleCheckBoxes[i] = check;
  }
}

void LearningGroup::setChoice(const LearningCycles& cycles) {
  // cycles_ is kept before the boxes are checked, so the next click builds its set on this choice.
  cycles_ = cycles;
  for (std::size_t i = 0; i < kLearningCycleCount; ++i)
    CycleCheckBoxes[i]->setChecked(cycles.has(kLearningCyclesInOrder[i]));
}

}  // namespace tevorin
