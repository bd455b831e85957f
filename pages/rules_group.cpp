// The calendar rules group: Israel or the diaspora, the name forms, More days.
#include "pages/rules_group.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <initializer_list>
#include <utility>

#include "ui/group_controls.h"
#include "ui/page_look.h"

namespace tevorin {

namespace {

// Exclusive choices, the first chosen at the start.
void exclusive(RulesGroup* group, std::initializer_list<QRadioButton*> choices) {
  auto* buttons = new QButtonGroup(group);
  for (QRadioButton* button : choices) buttons->addButton(button);
  (*choices.begin())->setChecked(true);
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
  const std::pair<QAbstractButton*, void (*)(Rules&)> changes[] = {
      {DiasporaRadioButton, [](Rules& r) { r.inIsrael = false; }},
      {IsraelRadioButton, [](Rules& r) { r.inIsrael = true; }},
      {MoreDaysCheckBox, [](Rules& r) { r.moreDays = !r.moreDays; }},
      {SephardiRadioButton, [](Rules& r) { r.names = NameForm::Sephardi; }},
      {AshkenaziRadioButton, [](Rules& r) { r.names = NameForm::Ashkenazi; }},
      {HebrewRadioButton, [](Rules& r) { r.names = NameForm::Hebrew; }},
  };
  for (const auto& [button, change] : changes)
    connect(button, &QAbstractButton::clicked, this, [this, change] { choose(change); });
}

void RulesGroup::choose(void (*change)(Rules&)) {
  Rules chosen = rules_;
  change(chosen);
  emit rulesChosen(chosen);
}

void RulesGroup::setChoice(const Rules& rules) {
  rules_ = rules;
  (rules.inIsrael ? IsraelRadioButton : DiasporaRadioButton)->setChecked(true);
  QRadioButton* names = SephardiRadioButton;
  if (rules.names == NameForm::Ashkenazi) names = AshkenaziRadioButton;
  if (rules.names == NameForm::Hebrew) names = HebrewRadioButton;
  names->setChecked(true);
  MoreDaysCheckBox->setChecked(rules.moreDays);
}

}  // namespace tevorin
