#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "printing/PrintJob.h"
#include "printing/TPrintDialog.h"
#include "shell/TMainWindow.h"
#include "windowing/Cursor.h"
#include "tests/printing/RecordingPrintDevice.h"
#include "tests/support/DialogControls.h"
#include "tests/support/MessageBoxRecorder.h"

// While it lives, StartPrintJob records each job on a RecordingPrintDevice instead of
// printing it, or refuses to start one.
class RecordedJobs {
 public:
  struct Job {
    explicit Job(const PrintMetrics& metrics) : device(metrics) {}
    const PrinterContext* context = nullptr;  // the printer the job was given, if any
    RecordingPrintDevice device;
    std::size_t boxesAtStart = 0;  // message boxes shown before the job started...
    std::size_t boxesAtEnd = 0;    // ...and before it ended
    std::set<CursorShape> cursorsWhileWriting;
    CursorShape cursorAtEnd = CursorShape::Arrow;
  };

  RecordedJobs(const MessageBoxRecorder& boxes, const PrintMetrics& metrics);
  ~RecordedJobs();
  RecordedJobs(const RecordedJobs&) = delete;
  RecordedJobs& operator=(const RecordedJobs&) = delete;

  // Every later start fails, as with no printer; the attempts are still counted.
  void RefuseStarts() { refuse = true; }
  int Attempts() const { return attempts; }
  const std::vector<std::unique_ptr<Job>>& Jobs() const { return jobs; }
  // The texts the jobs wrote, in order.
  std::vector<std::string> Texts() const;

 private:
  const MessageBoxRecorder& boxes;
  PrintMetrics metrics;
  bool refuse = false;
  int attempts = 0;
  std::vector<std::unique_ptr<Job>> jobs;
};

// The program's resources, an empty store, a fresh print request and the program's main
// window, which relays WM_INITPRINTDIALOG to the print dialog that runs.
class PrintCommandDriver {
 public:
  PrintCommandDriver();
  ~PrintCommandDriver();
  PrintCommandDriver(const PrintCommandDriver&) = delete;
  PrintCommandDriver& operator=(const PrintCommandDriver&) = delete;

  TMainWindow& MainWindow() { return mainWindow; }

  // Runs the print command; act runs inside the dialog's modal loop once the dialog is set up.
  // A dialog left open after act is cancelled.
  void RunPrintCommand(const std::function<void(TPrintDialog&)>& act);
  // Runs a print dialog alone, as the command does, and gives its result.
  int RunPrintDialog(const std::function<void(TPrintDialog&)>& act);

 private:
  // Calls run, which runs a print dialog; act runs on it once it is set up.
  void ActInDialog(const std::function<void()>& run, const std::function<void(TPrintDialog&)>& act);

  TMainWindow mainWindow;
};

// Appends questions "Question <position>", deleted at the positions given.
void StoreQuestions(int count, const std::vector<int>& deleted = {});

// Clicks into a range box and types the text at its end.
void TypeInto(TPrintDialog& dialog, int id, std::string_view text);
