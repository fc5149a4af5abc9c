#include "shell/TQVREApp.h"

int main(int argc, char** argv) {
  TQVREApp app(argc, argv);
  return app.Run();
}
