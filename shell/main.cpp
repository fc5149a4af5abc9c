#include <iostream>
#include <string>
#include <vector>

#include "questions/StoreRecovery.h"
#include "shell/StartOptions.h"
#include "shell/TQVREApp.h"

int main(int argc, char** argv) {
  // Read before the windowing starts, so that a terminal without a display gets its answer.
  const StartOptions options = ReadStartOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::cerr << "QVR_EDIT: " << options.error << '\n' << kStartUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kStartUsage;
    return 0;
  }
  TQVREApp app(argc, argv, options);
  const int status = app.Run();
  // Whatever was left unsaved was given up at the close check.
  DropRecoveryRecord();
  return status;
}
