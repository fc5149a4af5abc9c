/*
 * Opens the real print setup dialog, reads its title, buttons and printer choices from inside its
 * modal loop, and cancels it. The findings are copied into local strings and checked after
 * RunPrintSetup has returned.
 */
#include "printing/PrintSetup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTimer>

namespace {

// The real dialog, cancelled once it has been looked at: it prints nothing.
TEST(PrintSetupTest, SetupDialogIsTitledPrintSetupAndConfirmsWithOk) {
  QString title;
  QStringList shownButtons;
  QStringList printers;
  // Has to be queued before RunPrintSetup, which blocks; the timer fires once the dialog's own
  // event loop runs.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
      // Hidden buttons are left out, since the check on the word Print concerns only what the user
      // can see.
      if (button->isVisibleTo(dialog) && !button->text().isEmpty()) shownButtons << button->text();
    }
    if (auto* choice = dialog->findChild<QComboBox*>()) {
      for (int i = 0; i < choice->count(); ++i) printers << choice->itemText(i);
    }
    // Ends the modal loop; a cancelled setup gives no printer, hence the null result.
    dialog->reject();
  });
  EXPECT_EQ(RunPrintSetup(nullptr), nullptr);
  EXPECT_EQ(title, "Print Setup");
  EXPECT_TRUE(shownButtons.contains("OK")) << shownButtons.join(", ").toStdString();
  // The text keeps the ampersand of its mnemonic.
  EXPECT_TRUE(shownButtons.contains("P&roperties")) << shownButtons.join(", ").toStdString();
  for (const QString& text : shownButtons) EXPECT_FALSE(text.contains("Print")) << text.toStdString();
  EXPECT_TRUE(printers.contains("Print to File (PDF)")) << printers.join(", ").toStdString();
}

}  // namespace
