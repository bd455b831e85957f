// The cycle keys of --schedule and --learning.
#include "cli/learning_option.h"

#include <string>

#include "cli/command_line.h"

namespace tevorin::cli {

// Only the first unknown key is named, followed by the full key list. The cycles are returned only
// when every key was known.
LearningCycles parseLearningKeys(std::string_view option, std::string_view keys) {
  const LearningKeys read = learningCyclesOfKeys(keys);
  if (!read.unknown.empty()) {
    throw OneLineUsageError(std::string(option) + ": unknown cycle '" + read.unknown.front() +
                            "'; the cycles are " + learningKeyList());
  }
  return read.cycles;
}

}  // namespace tevorin::cli
