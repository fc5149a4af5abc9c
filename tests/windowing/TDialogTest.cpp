#include "windowing/TDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "windowing/DialogWidget.h"
#include "windowing/StandardIds.h"
#include "windowing/TWindow.h"
#include "windowing/WindowImpl.h"
#include "tests/windowing/TestResources.h"
#include "tests/support/DialogControls.h"

namespace {

// A dialog that records what reaches it.
class RecordingDialog : public TDialog {
 public:
  RecordingDialog() : TDialog(nullptr, "sample") {
    // A handler may take no argument or the message itself; the list and private ones need it for
    // the notification code and wParam.
    Respond(ResponseKind::Control, 150, &RecordingDialog::HandleApply);
    Respond(ResponseKind::Control, 102, &RecordingDialog::HandleList);
    Respond(ResponseKind::Message, 500, &RecordingDialog::HandlePrivate);
  }
  std::vector<std::string> events;
  bool runningAtPrivate = false;

 protected:
  void DefWndProc(TMessage& message) override {
    // Logged before the base class acts; 110 has no response of its own here, so it falls through
    // to this default.
    if (message.message == 110) events.push_back("default 110");
    TDialog::DefWndProc(message);
  }

 private:
  void HandleApply() { events.push_back("apply"); }
  void HandleList(TMessage& message) {
    events.push_back("list " + std::to_string(NotifyCode(message)));
  }
  void HandlePrivate(TMessage& message) {
    events.push_back("private " + std::to_string(message.wParam));
    runningAtPrivate = IsRunning();
    // Ends the run, so Execute returns 77 in the test that posts 500.
    CloseDialog(77);
  }
};

void Send(TDialog& dialog, TMessage message) { dialog.Dispatch(message); }

class TDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallTestResources(); }
};

TEST_F(TDialogTest, PostedMessagesAreHandledInOrderInsideTheModalLoop) {
  RecordingDialog dialog;
  dialog.PostMessage(110);
  dialog.PostMessage(500, 42);
  // Logged before Execute, so its place at the front shows that PostMessage only queued the two
  // messages.
  dialog.events.push_back("poster returned");
  EXPECT_EQ(dialog.Execute(), 77);
  EXPECT_TRUE(dialog.runningAtPrivate);
  EXPECT_EQ(dialog.events,
            (std::vector<std::string>{"poster returned", "default 110", "private 42"}));
}

TEST_F(TDialogTest, StandardOkAndCancelEndTheRunWithTheirResults) {
  struct Case {
    const char* what;
    std::function<void(RecordingDialog&)> act;
    int result;
  };
  // The first two cases dispatch a notification straight to the dialog, while the rest use keys, a
  // click or the window's close, so the different routes must reach the same results.
  const std::vector<Case> cases = {
      {"button 1", [](RecordingDialog& d) { Send(d, ControlNotification(IDOK, BN_CLICKED)); }, IDOK},
      {"button 2", [](RecordingDialog& d) { Send(d, ControlNotification(IDCANCEL, BN_CLICKED)); },
       IDCANCEL},
      {"Escape", [](RecordingDialog& d) { QTest::keyClick(d.Impl().widget.data(), Qt::Key_Escape); },
       IDCANCEL},
      {"Enter in an edit pushes the default button",
       [](RecordingDialog& d) { PressKey(d, 101, Qt::Key_Return); }, IDOK},
      {"Enter in a multi-line edit pushes it too",
       [](RecordingDialog& d) { PressKey(d, 140, Qt::Key_Return); }, IDOK},
      {"system menu Close", [](RecordingDialog& d) { d.Impl().widget->close(); }, IDCANCEL},
      {"Cancel clicked", [](RecordingDialog& d) { ClickButton(d, IDCANCEL); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    RecordingDialog dialog;
    QTimer::singleShot(0, [&] { c.act(dialog); });
    EXPECT_EQ(dialog.Execute(), c.result) << c.what;
  }
}

TEST_F(TDialogTest, ControlNotificationsReachTheirResponsesWithTheirCodes) {
  RecordingDialog dialog;
  QTimer::singleShot(0, [&] {
    dialog.AddString(102, "first");
    dialog.AddString(102, "second");
    // Gives pending events a turn so the list can take in the new entries before one is
    // double-clicked.
    QApplication::processEvents();
    DoubleClickEntry(dialog, 102, 1);
    ClickButton(dialog, 150);
    dialog.CloseDialog(IDOK);
  });
  dialog.Execute();
  ASSERT_FALSE(dialog.events.empty());
  // Other notifications may come with the double-click's code 2, so the log is searched for it.
  // The button is clicked after that, so its entry must be last.
  EXPECT_NE(std::find(dialog.events.begin(), dialog.events.end(), "list 2"), dialog.events.end());
  EXPECT_EQ(dialog.events.back(), "apply");
}

TEST_F(TDialogTest, ControlsArePlacedInDialogUnitsAndTabInTemplateOrder) {
  RecordingDialog dialog;
  const int baseX = dialog.BaseUnitX();
  ASSERT_GT(baseX, 0);
  const QRect edit = ControlOf(dialog, 101)->geometry();
  // Multiplying first keeps the fraction: with a base unit of 7, x is 40 * 7 / 4 = 70 and the
  // width 105, while dividing first would give 40 and 60.
  EXPECT_EQ(edit.x(), 40 * baseX / 4);
  EXPECT_EQ(edit.width(), 60 * baseX / 4);
  EXPECT_EQ(ControlOf(dialog, 101)->nextInFocusChain(), ControlOf(dialog, 102));
}

// Moves the owner just before the dialog is first activated, as an X11 window manager does
// when it frames an owner shown a moment before the dialog.
class OwnerMovedAtActivation : public QObject {
 public:
  OwnerMovedAtActivation(TWindow& owner, TDialog& dialog) : owner(owner), dialog(dialog) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!moved && event->type() == QEvent::WindowActivate && watched == dialog.Impl().widget) {
      moved = true;
      owner.Impl().widget->move(owner.Impl().widget->pos() + QPoint(30, 20));
    }
    return QObject::eventFilter(watched, event);
  }

  bool moved = false;

 private:
  TWindow& owner;
  TDialog& dialog;
};

TEST_F(TDialogTest, DialogIsPlacedFromWhereItsOwnersClientAreaIsOnceFramed) {
  TWindow owner(nullptr, "Owner");
  owner.Attr = {50, 50, 300, 200, WS_OVERLAPPEDWINDOW, "MENU"};
  ASSERT_TRUE(owner.Create());
  owner.Show();
  TDialog dialog(&owner, "sample");
  OwnerMovedAtActivation mover(owner, dialog);
  qApp->installEventFilter(&mover);
  QPoint placed;
  QPoint expected;
  QTimer::singleShot(0, [&] {
    QTest::qWait(50);
    const auto* widget = static_cast<const DialogWidget*>(dialog.Impl().widget.data());
    placed = widget->frameGeometry().topLeft();
    expected = ClientAreaOf(owner.Impl().widget)
                   ->mapToGlobal(QPoint(widget->ToPixelsX(10), widget->ToPixelsY(10)));
    dialog.CloseDialog(IDOK);
  });
  dialog.Execute();
  qApp->removeEventFilter(&mover);
  ASSERT_TRUE(mover.moved);
  EXPECT_EQ(placed, expected);
}

TEST_F(TDialogTest, MnemonicsWorkFromEveryControl) {
  const struct {
    const char* what;
    int from;
    Qt::Key key;
    int focus;
    std::vector<std::string> events;
  } cases[] = {
      {"a label's letter goes to the next control", 150, Qt::Key_N, 101, {}},
      {"a frame's letter goes to its first button", 101, Qt::Key_S, 111, {}},
      {"from a multi-line edit, which takes no letter", 140, Qt::Key_S, 111, {}},
      {"a button's own letter presses it", 140, Qt::Key_A, 150, {"apply"}},
      {"a letter of no control does nothing", 140, Qt::Key_Z, 140, {}},
  };
  for (const auto& c : cases) {
    RecordingDialog dialog;
    int focus = 0;
    std::string text;
    QTimer::singleShot(0, [&] {
      dialog.SetFocus(c.from);
      PressAltKey(dialog, c.key);
      focus = dialog.FocusedControl();
      // Edit 140 must stay empty, which shows that the letter pressed with Alt was not typed into
      // it.
      text = dialog.GetDlgItemText(140);
      dialog.CloseDialog(IDOK);
    });
    dialog.Execute();
    EXPECT_EQ(focus, c.focus) << c.what;
    EXPECT_EQ(dialog.events, c.events) << c.what;
    EXPECT_EQ(text, "") << c.what;
  }
}

TEST_F(TDialogTest, RadioButtonsAreExclusiveWithinTheirGroupOnly) {
  RecordingDialog dialog;
  QTimer::singleShot(0, [&] {
    ClickButton(dialog, 111);
    ClickButton(dialog, 121);
    // 111 and 112 share a group and 121 is in another, so this click clears 111 and leaves 121
    // checked.
    ClickButton(dialog, 112);
    EXPECT_FALSE(IsChecked(dialog, 111));
    EXPECT_TRUE(IsChecked(dialog, 112));
    EXPECT_TRUE(IsChecked(dialog, 121));
    // A button message changes that one button only, and can clear every button of a group.
    dialog.SendDlgItemMessage(112, BM_SETCHECK, 0);
    EXPECT_FALSE(IsChecked(dialog, 111) || IsChecked(dialog, 112));
    dialog.SendDlgItemMessage(130, BM_SETCHECK, 1);
    EXPECT_TRUE(IsChecked(dialog, 130));
    // A click toggles 130, which the message above had checked, so it ends up cleared.
    ClickButton(dialog, 130);
    EXPECT_FALSE(IsChecked(dialog, 130));
    dialog.CloseDialog(IDOK);
  });
  dialog.Execute();
}

TEST_F(TDialogTest, TextsAreWindows1252BytesAndEditsRefuseOtherCharacters) {
  RecordingDialog dialog;
  // In Windows-1252, E9 is an e with an acute accent and 80 the euro sign, while 81 has no
  // character assigned; it must still come back unchanged.
  const std::string bytes = "Caf\xE9 \x80 \x81";
  dialog.SetDlgItemText(101, bytes);
  EXPECT_EQ(dialog.GetDlgItemText(101), bytes);
  EXPECT_EQ(dialog.GetDlgItemText(101, 3), "Caf");

  static_cast<QLineEdit*>(ControlOf(dialog, 101))->clear();
  // U+4E2D has no Windows-1252 byte and is dropped, while U+00E9 becomes the byte E9.
  TypeText(dialog, 101, "a\u4E2Db\u00E9");
  EXPECT_EQ(dialog.GetDlgItemText(101), "ab\xE9");

  // A multi-line edit gives back every byte, a no-break space among them.
  const std::string lines = "no\xA0" "break\nsecond line";
  dialog.SetDlgItemText(140, lines);
  EXPECT_EQ(dialog.GetDlgItemText(140), lines);

  dialog.SetDlgItemText(140, "");
  dialog.LimitText(140, 5);
  TypeText(dialog, 140, "one\u4E2D two three");
  // The refused character does not use up the limit: the first five of "one two three" are "one
  // t".
  EXPECT_EQ(dialog.GetDlgItemText(140), "one t");
}

TEST_F(TDialogTest, CtrlEnterBreaksTheLineOfAMultiLineEdit) {
  RecordingDialog dialog;
  dialog.SetDlgItemText(140, "one");
  QWidget* edit = ControlOf(dialog, 140);
  edit->setFocus();
  // Ctrl+End puts the cursor after the text, so the break lands at its end.
  QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
  TypeText(dialog, 140, "two");
  EXPECT_EQ(dialog.GetDlgItemText(140), "one\ntwo");
}

TEST_F(TDialogTest, ListEntriesKeepOrderAndSelection) {
  RecordingDialog dialog;
  for (const char* text : {"a", "x", "c"}) dialog.AddString(102, text);
  EXPECT_EQ(dialog.GetCount(102), 3);
  EXPECT_EQ(dialog.GetString(102, 1), "x");
  // Index -1 stands for every entry, as the count of 3 shows.
  dialog.SetSel(102, -1, true);
  EXPECT_EQ(dialog.GetSelCount(102), 3);
}

// A list box with a source shows what the source gives; a rewritten entry shows anew and is
// no longer selected, the others keep their selection.
TEST_F(TDialogTest, RewrittenEntryShowsItsSourceAndLosesItsSelection) {
  RecordingDialog dialog;
  std::vector<std::string> texts = {"a", "x", "c"};
  // The source captures texts by reference, so the change to texts[0] below alters what it gives,
  // and EntryRewritten then tells the list.
  dialog.SetEntrySource(102, [&texts](int index) { return texts[static_cast<std::size_t>(index)]; });
  dialog.SetCount(102, 3);
  dialog.SetSel(102, -1, true);
  texts[0] = "A";
  dialog.EntryRewritten(102, 0);
  EXPECT_EQ(dialog.GetString(102, 0), "A");
  EXPECT_FALSE(dialog.GetSel(102, 0));
  EXPECT_TRUE(dialog.GetSel(102, 1));
  EXPECT_EQ(dialog.GetSelCount(102), 2);
}

}  // namespace
