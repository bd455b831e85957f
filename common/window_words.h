#pragma once

// The Hebrew of the engine's words and sentences that reach the window (the zmanim, the holy
// times, the reminders, the Gregorian months), keyed by their English text. The engine gives
// English to tevorin-cli and the documents; the window asks for its own language.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/interface_language.h"

namespace tevorin {

// The text in that language; the English text itself in English and where the catalogue lacks it.
std::string_view wordsIn(std::string_view english, Language language);

// The sentence of the catalogue in that language with %1, %2, ... replaced by the arguments in
// their order: "%1 in %2 minutes" with "Candle lighting" and "30".
std::string sentenceIn(std::string_view english, Language language,
                       std::initializer_list<std::string_view> arguments);
std::string sentenceIn(std::string_view english, Language language,
                       std::span<const std::string> arguments);

// An error message of the engine, line by line, in that language: each line that one of the
// catalogue's message forms matches as a whole, with the parts it quotes as they are unless the
// catalogue has them too (an OS's reason, a settings value's fault). A line no form matches stays.
std::string messageIn(std::string_view english, Language language);

}  // namespace tevorin
