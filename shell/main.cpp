#include <iostream>

#include "shell/TQVREApp.h"

int main(int argc, char** argv) {
  TQVREApp app(argc, argv);
  if (!app.Options().error.empty()) {
    std::cerr << "QVR_EDIT: " << app.Options().error << '\n' << kStartUsage;
    return 2;
  }
  if (app.Options().help) {
    std::cout << kStartUsage;
    return 0;
  }
  return app.Run();
}
