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
#include "ui/shown_language.h"

namespace tevorin {

namespace {

// Exclusive choices, the first chosen at the start.
void exclusive(RulesGroup* group, std::initializer_list<QRadioButton*> choices) {
  auto* buttons = new QButtonGroup(group);
  for (QRadioButton* button : choices) buttons->addButton(button);
  (*choices.begin())->setChecked(true);
}

}  // namespace

RulesGroup::RulesGroup(QWidget* parent) : QGroupBox(tr(" Calendar rules "), parent) {
  setObjectName("RulesGroupBox");
  setStyleSheet(groupStyleSheet(objectName()));

  // The columns of the two rows line up: the rules beside their names, More days above Hebrew.
  DiasporaRadioButton = groupChoice<QRadioButton>("DiasporaRadioButton", tr("&Diaspora"),
                                                  QRect(56, 18, 72, 20), this);
  IsraelRadioButton =
      groupChoice<QRadioButton>("IsraelRadioButton", tr("&Israel"), QRect(130, 18, 72, 20), this);
  MoreDaysCheckBox =
      groupChoice<QCheckBox>("MoreDaysCheckBox", tr("Mo&re days"), QRect(204, 18, 80, 20), this);
  MoreDaysCheckBox->setToolTip(
      tr("Rosh Chodesh, the special Shabbatot, Israel's modern days and the minor observances "
         "too"));
  RulesLabel =
      groupCaption("RulesLabel", tr("Rules:"), DiasporaRadioButton, QRect(10, 18, 44, 20), this);
  SephardiRadioButton = groupChoice<QRadioButton>("SephardiRadioButton", tr("&Sephardi"),
                                                  QRect(56, 42, 72, 20), this);
  AshkenaziRadioButton = groupChoice<QRadioButton>("AshkenaziRadioButton", tr("As&hkenazi"),
                                                   QRect(130, 42, 72, 20), this);
  HebrewRadioButton =
      groupChoice<QRadioButton>("HebrewRadioButton", tr("He&brew"), QRect(204, 42, 80, 20), this);
  HebrewRadioButton->setToolTip(tr("Hebrew dates and names in Hebrew letters"));
  NamesLabel =
      groupCaption("NamesLabel", tr("Names:"), SephardiRadioButton, QRect(10, 42, 44, 20), this);
  // A Hebrew window names the days in Hebrew letters, whatever the spelling chosen for English.
  if (shownLanguage() == Language::Hebrew) {
    SephardiRadioButton->setEnabled(false);
    AshkenaziRadioButton->setEnabled(false);
  }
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
