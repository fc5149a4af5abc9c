#include "windowing/TVerseTextWindow.h"

#include <utility>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "windowing/TWindow.h"
#include "windowing/Utf8QString.h"
#include "windowing/VerseTextWidget.h"
#include "windowing/WindowImpl.h"

TVerseTextWindow::TVerseTextWindow(TWindow& dialog)
    : widget(new VerseTextWidget(*dialog.Impl().widget)) {}

TVerseTextWindow::~TVerseTextWindow() { delete widget; }

void TVerseTextWindow::SetBibles(const std::vector<std::string>& names, int chosen) {
  QComboBox& bibles = widget->Bibles();
  bibles.clear();
  for (const std::string& name : names) bibles.addItem(Utf8QString(name));
  bibles.setCurrentIndex(chosen);
}

void TVerseTextWindow::SetText(std::string_view reference, std::string_view text) {
  widget->Reference().setText(Utf8QString(reference));
  widget->Text().setPlainText(Utf8QString(text));
}

void TVerseTextWindow::OnBibleChosen(std::function<void(int)> handler) {
  widget->bibleChosen = std::move(handler);
}

QWidget* TVerseTextWindow::Widget() const { return widget; }

QWidget* TVerseTextWindow::Control(int id) const {
  switch (id) {
    case kVerseReferenceLabel:
      return &widget->Reference();
    case kVerseBibleList:
      return &widget->Bibles();
    case kVerseTextArea:
      return &widget->Text();
    default:
      return nullptr;
  }
}
