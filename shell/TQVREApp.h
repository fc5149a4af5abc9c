#pragma once

#include "shell/StartOptions.h"
#include "windowing/TApplication.h"

// The editor's application object: after the main window is shown, loads the accelerators,
// takes the logo and the help guide, loads the reference table, and opens the file that the
// command line names.
class TQVREApp : public TApplication {
 public:
  TQVREApp(int& argc, char** argv, StartOptions options);

 protected:
  void InitInstance() override;
  std::unique_ptr<TWindow> InitMainWindow() override;

 private:
  StartOptions options;
};
