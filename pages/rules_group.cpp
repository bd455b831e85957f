// The calendar rules group: Israel or the diaspora, the name forms, More days.
#include "pages/rules_group.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <initializer_list>

#include "ui/group_controls.h"
#include "ui/page_look.h"

namespace tevorin {

namespace {

// Exclusive choices whose click (mouse or keyboard) announces the group's choice; the first is
// chosen at the start.
void exclusive(RulesGroup* group, std::initializer_list<QRadioButton*> choices) {
  auto* buttons = new QButtonGroup(group);
  for (QRadioButton* button : choices) buttons->addButton(button);
  (*choices.begin())->setChecked(true);
  QObject::connect(buttons, &QButtonGroup::buttonClicked, group, &RulesGroup::rulesChosen);
}

}  // namespace

RulesGroup::RulesGroup(QWidget* parent) : QGroupBox(" Calendar rules ", parent) {
  setObjectName("RulesGroupBox");
  setStyleSheet(groupStyleSheet(objectName()));

  // The columns of the two rows line up: the rules beside their names, More days above Hebrew.
  DiasporaRadioButton =
      groupChoice<QRadioButton>("DiasporaRadioButton", "&Diaspora", QRect(150, 18, 90, 20), this);
  IsraelRadioButton =
      groupChoice<QRadioButton>("IsraelRadioButton", "&Israel", QRect(250, 18, 90, 20), this);
  MoreDaysCheckBox =
      groupChoice<QCheckBox>("MoreDaysCheckBox", "Mo&re days", QRect(350, 18, 100, 20), this);
  MoreDaysCheckBox->setToolTip(
      "Rosh Chodesh, the special Shabbatot, Israel's modern days and the minor observances too");
  RulesLabel =
      groupCaption("RulesLabel", "Rules:", DiasporaRadioButton, QRect(14, 18, 134, 20), this);
  SephardiRadioButton =
      groupChoice<QRadioButton>("SephardiRadioButton", "&Sephardi", QRect(150, 42, 90, 20), this);
  AshkenaziRadioButton =
      groupChoice<QRadioButton>("AshkenaziRadioButton", "As&hkenazi", QRect(250, 42, 90, 20), this);
  HebrewRadioButton =
      groupChoice<QRadioButton>("HebrewRadioButton", "He&brew", QRect(350, 42, 100, 20), this);
  HebrewRadioButton->setToolTip("Hebrew dates and names in Hebrew letters");
  NamesLabel =
      groupCaption("NamesLabel", "Names:", SephardiRadioButton, QRect(14, 42, 134, 20), this);
  exclusive(this, {DiasporaRadioButton, IsraelRadioButton});
  exclusive(this, {SephardiRadioButton, AshkenaziRadioButton, HebrewRadioButton});
  // clicked: only the user's choice, by mouse or keyboard; setChecked from code runs nothing.
  connect(MoreDaysCheckBox, &QCheckBox::clicked, this, &RulesGroup::rulesChosen);
}

Rules RulesGroup::rules() const {
  const NameForm names = HebrewRadioButton->isChecked()      ? NameForm::Hebrew
                         : AshkenaziRadioButton->isChecked() ? NameForm::Ashkenazi
                                                             : NameForm::Sephardi;
  return {IsraelRadioButton->isChecked(), names, MoreDaysCheckBox->isChecked()};
}

void RulesGroup::setChoice(const Rules& rules) {
  (rules.inIsrael ? IsraelRadioButton : DiasporaRadioButton)->setChecked(true);
  QRadioButton* names = SephardiRadioButton;
  if (rules.names == NameForm::Ashkenazi) names = AshkenaziRadioButton;
  if (rules.names == NameForm::Hebrew) names = HebrewRadioButton;
  names->setChecked(true);
  MoreDaysCheckBox->setChecked(rules.moreDays);
}

}  // namespace tevorin
