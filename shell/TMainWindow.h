#pragma once

#include <string>

#include "windowing/TWindow.h"

// The main window: the menu "COMMANDS", the logo on the desktop-coloured background, the close
// check, Help and About, the file commands, and the relay of the private dialog messages.
class TMainWindow : public TWindow {
 public:
  TMainWindow();
  ~TMainWindow() override;

  // Creates the window with the menu marks of the options kept in the settings.
  bool Create() override;
  bool CanClose() override;

  // The store's writing operations, with this window as the owner of their messages.
  virtual int WriteQuestionFile(const std::string& path);
  virtual int SaveWithBackup();
  // Enables Save, Save As, Print, Reopen List and Quiz Sets; nothing greys them again.
  virtual void EnableFileCommands();

  void SetHelpFilePath(std::string path) { helpFilePath = std::move(path); }

  // File commands; Save and Save As report whether the file was written.
  void CmNew();
  void CmOpen();
  void CmReopenList();
  bool CmSave();
  bool CmSaveAs();
  void CmRestoreBackup();
  // Open's steps after its file dialog: loads the file and runs the list dialog on it.
  void OpenQuestionFile(const std::string& path);
  // Opens the file as soon as the message loop runs.
  void OpenOnceRunning(std::string path);

 protected:
  void DefWndProc(TMessage& message) override;
  void GetWindowClass(WindowClass& windowClass) override;
  void Paint(TPaintContext& context) override;

 private:
  void CmValidateReferences();
  void CmRefreshReferenceTable();
  void CmShowVerseText();
  void CmHelp();
  void CmAbout();
  std::string helpFilePath;
  std::string startFile;
};
