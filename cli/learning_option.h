#pragma once

// The daily learning cycles named on the command line: KEYS of --schedule and --learning.

#include <string_view>

#include "learning/learning_cycles.h"

namespace tevorin::cli {

// A comma-separated list of cycle keys ("daf-yomi,rambam-1"). Throws OneLineUsageError naming
// option, the first unknown key and the known ones.
LearningCycles parseLearningKeys(std::string_view option, std::string_view keys);

}  // namespace tevorin::cli
