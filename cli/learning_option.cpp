// The cycle keys of --schedule and --learning.
#include "cli/learning_option.h"

#include <string>

#include "cli/command_line.h"

namespace tevorin::cli {

LearningCycles parseLearningKeys(std::string_view option, std::string_view keys) {
  LearningCycles cycles;
  for (;;) {
    const std::size_t comma = keys.find(',');
    const std::string_view key = keys.substr(0, comma);
    const auto cycle = learningCycleOfKey(key);
    if (!cycle) {
      throw OneLineUsageError(std::string(option) + ": unknown cycle '" + std::string(key) +
                              "'; the cycles are " + learningKeyList());
    }
    cycles.add(*cycle);
    if (comma == std::string_view::npos) return cycles;
    keys.remove_prefix(comma + 1);
  }
}

}  // namespace tevorin::cli
