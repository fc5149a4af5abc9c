#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class TWindow;
class VerseTextWidget;

// Controls of the verse text window.
inline constexpr int kVerseReferenceLabel = 601;
inline constexpr int kVerseBibleList = 602;
inline constexpr int kVerseTextArea = 603;

// The window titled "Verse Text" that accompanies a dialog: shown, moved and hidden with it,
// beside it and never over it, and never taking the keyboard focus from it. Above its
// read-only text stand the reference and a drop-down list of Bibles. Texts are UTF-8.
class TVerseTextWindow {
 public:
  explicit TVerseTextWindow(TWindow& dialog);
  ~TVerseTextWindow();
  TVerseTextWindow(const TVerseTextWindow&) = delete;
  TVerseTextWindow& operator=(const TVerseTextWindow&) = delete;

  // The entries of the Bible list and the one selected (-1 for none).
  void SetBibles(const std::vector<std::string>& names, int chosen);
  void SetText(std::string_view reference, std::string_view text);
  // Called with the position of the Bible the user picks from the list.
  void OnBibleChosen(std::function<void(int position)> handler);

  QWidget* Widget() const;
  QWidget* Control(int id) const;

 private:
  VerseTextWidget* widget;  // a child of the dialog's widget; the window goes before the dialog
};
