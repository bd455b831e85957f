#pragma once

// Messages kept to one line of the terminal, whatever the arguments they quote hold.

#include <string>
#include <string_view>

namespace tevorin::cli {

// A message as one line of the terminal: the arguments it quotes may hold line breaks and other
// control characters, which are written as C escapes ("\n", "\t", "\x1b"); the rest, UTF-8
// included, as it is.
std::string oneLine(std::string_view text);

}  // namespace tevorin::cli
