#pragma once

// The language the window speaks this run, for the texts Qt's translators do not give: the
// engine's words and names.

#include <QString>
#include <string_view>

#include "calendar/rules.h"
#include "common/interface_language.h"

namespace tevorin {

// English until the start installs another language's translation.
Language shownLanguage();
void setShownLanguage(Language language);

// The name form the window shows: Hebrew letters in a Hebrew window, else the user's choice.
NameForm shownNameForm(NameForm chosen);

// A text of the engine's catalogue in the shown language.
QString shownText(std::string_view english);

}  // namespace tevorin
