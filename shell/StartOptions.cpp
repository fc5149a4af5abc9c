/*
 * Sorts the arguments from left to right into flags, one file name or an error. The first error
 * ends the reading, and what was read before it stays in the result.
 */
#include "shell/StartOptions.h"

StartOptions ReadStartOptions(const std::vector<std::string>& arguments) {
  StartOptions options;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    if (!optionsEnded && argument == "--") {
      // From here on a name such as "-x.qus" is taken as a file.
      optionsEnded = true;
    } else if (!optionsEnded && argument == "--desktop") {
      options.desktop = true;
    } else if (!optionsEnded && argument == "--help") {
      options.help = true;
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      // A lone "-" does not come here, as its length is 1; it counts as a file name.
      options.error = "unknown option " + argument;
      return options;
    } else if (!options.file.empty()) {
      options.error = "only one file can be opened: " + argument;
      return options;
    } else {
      options.file = argument;
    }
  }
  return options;
}
