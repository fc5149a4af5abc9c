#pragma once

#include <memory>
#include <string>
#include <string_view>

class TWindow;

// The application object: start-up status, per-instance set-up with the main-window
// factory, and the message loop. A non-zero status shows the error box and is the exit code.
class TApplication {
 public:
  TApplication(std::string_view name, int& argc, char** argv);
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // First-instance set-up, per-instance set-up, then the message loop while the status is 0.
  int Run();

  const std::string& Name() const { return name; }
  TWindow* MainWindow() const { return mainWindow.get(); }
  int Status = 0;

 protected:
  virtual void InitApplication();
  // Makes the main window, creates and shows it; status -3 when it cannot be created.
  virtual void InitInstance();
  // The main-window factory.
  virtual std::unique_ptr<TWindow> InitMainWindow() = 0;

 private:
  struct QtApp;
  std::string name;
  std::unique_ptr<QtApp> qtApp;
  std::unique_ptr<TWindow> mainWindow;  // after qtApp: it goes before the Qt application
};
