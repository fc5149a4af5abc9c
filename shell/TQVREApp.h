#pragma once

#include "windowing/TApplication.h"

// The editor's application object: after the main window is shown, loads the accelerators,
// takes the logo and the help guide, and loads the reference table.
class TQVREApp : public TApplication {
 public:
  TQVREApp(int& argc, char** argv);

 protected:
  void InitInstance() override;
  std::unique_ptr<TWindow> InitMainWindow() override;
};
