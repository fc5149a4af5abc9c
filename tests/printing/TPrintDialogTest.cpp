#include "printing/TPrintDialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "dialogs/PrivateMessages.h"
#include "printing/PrintDialogIds.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSetup.h"
#include "tests/printing/PrintCommandDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"
#include "windowing/StandardIds.h"

namespace {

// The order fixes the meaning of every flag list below: all, range, key style, question only, test
// format. So {true, false, false, true, false} is all questions in the question only style.
constexpr int kRadios[] = {kPrintAllRadio, kPrintRangeRadio, kStyleKeyRadio, kStyleQuestionOnlyRadio,
                           kStyleTestRadio};

std::vector<bool> Radios(TPrintDialog& dialog) {
  std::vector<bool> checked;
  for (int id : kRadios) checked.push_back(IsChecked(dialog, id));
  return checked;
}

std::vector<std::string> Boxes(TPrintDialog& dialog) {
  return {dialog.GetDlgItemText(kFirstPositionBox), dialog.GetDlgItemText(kLastPositionBox)};
}

class TPrintDialogTest : public ::testing::Test {
 protected:
  TempDir dir;
  MessageBoxRecorder boxes;
  PrintCommandDriver driver;
  // Declared after boxes, because it is built from it and members are initialized in order of
  // declaration.
  RecordedJobs jobs{boxes, {10, 2, 400, 3000}};
};

TEST_F(TPrintDialogTest, FirstOpeningShowsAllAndQuestionOnlyWithEmptyBoxes) {
  std::vector<bool> radios;
  std::vector<std::string> texts;
  // Both pointers are only compared after the run, never followed, as the dialog has ended by
  // then.
  const TPrintDialog* recorded = nullptr;
  const TPrintDialog* shown = nullptr;
  driver.RunPrintCommand([&](TPrintDialog& dialog) {
    shown = &dialog;
    recorded = CurrentPrintDialog;
    radios = Radios(dialog);
    texts = Boxes(dialog);
  });
  EXPECT_EQ(radios, (std::vector<bool>{true, false, false, true, false}));
  EXPECT_EQ(texts, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(recorded, shown);
  // CurrentPrintDialog points to the dialog only while it runs.
  EXPECT_EQ(CurrentPrintDialog, nullptr);
  EXPECT_EQ(jobs.Attempts(), 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TPrintDialogTest, StyleIsKeptForTheNextOpeningAndTheRangeIsNot) {
  // Gives the range 1 to 2 typed below questions to print.
  StoreQuestions(3);
  // The question only style comes last so that it has to replace another style; as the first case
  // it would look the same as the initial choice.
  const struct {
    int radio;
    PrintStyle style;
    std::vector<bool> nextOpening;
  } cases[] = {
      {kStyleTestRadio, PrintStyle::TestFormat, {true, false, false, false, true}},
      {kStyleKeyRadio, PrintStyle::QuestionAnswerKey, {true, false, true, false, false}},
      {kStyleQuestionOnlyRadio, PrintStyle::QuestionOnly, {true, false, false, true, false}},
  };
  for (const auto& c : cases) {
    driver.RunPrintCommand([&](TPrintDialog& dialog) {
      // Typing into a box also chooses the range radio, so the next opening has to go back to all
      // by itself.
      TypeInto(dialog, kFirstPositionBox, "1");
      TypeInto(dialog, kLastPositionBox, "2");
      ClickButton(dialog, c.radio);
      ClickButton(dialog, kPrintOkButton);
    });
    EXPECT_EQ(ThePrintRequest().printStyle, c.style) << c.radio;
    std::vector<bool> radios;
    std::vector<std::string> texts;
    // The second opening only looks, so each case adds one job and the three cases make three.
    driver.RunPrintCommand([&](TPrintDialog& dialog) {
      radios = Radios(dialog);
      texts = Boxes(dialog);
    });
    EXPECT_EQ(radios, c.nextOpening) << c.radio;
    EXPECT_EQ(texts, (std::vector<std::string>{"", ""})) << c.radio;
  }
  EXPECT_EQ(jobs.Jobs().size(), 3u);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TPrintDialogTest, FocusInARangeBoxChoosesQuestionsAndLeavesTheText) {
  std::vector<bool> afterFirstBox, afterAll, afterLastBox;
  std::vector<std::string> textsAfterAll;
  int focus = 0;
  // The last box stays empty, which means up to the end of the list, so OK accepts a range that
  // begins at 5.
  const int result = driver.RunPrintDialog([&](TPrintDialog& dialog) {
    TypeInto(dialog, kFirstPositionBox, "5");
    focus = dialog.FocusedControl();
    afterFirstBox = Radios(dialog);
    ClickButton(dialog, kPrintAllRadio);
    afterAll = Radios(dialog);
    textsAfterAll = Boxes(dialog);
    // Focus alone, without typing, is enough to choose the range again.
    dialog.SetFocus(kLastPositionBox);
    afterLastBox = Radios(dialog);
    ClickButton(dialog, kPrintOkButton);
  });
  EXPECT_EQ(focus, kFirstPositionBox);
  EXPECT_EQ(afterFirstBox, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_EQ(afterAll, (std::vector<bool>{true, false, false, true, false}));
  EXPECT_EQ(textsAfterAll, (std::vector<std::string>{"5", ""}));
  EXPECT_EQ(afterLastBox, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(ThePrintRequest().printAll);
  EXPECT_EQ(ThePrintRequest().firstIndex, 5);
}

TEST_F(TPrintDialogTest, RangeBoxesAreReadFromFiveCharactersAsSixteenBitNumbers) {
  // Five characters are read, then a number as far as it goes, then its low 16 bits with sign.
  // "123456" gives 12345 and "1234-5" gives 1234. 40000 - 65536 = -25536, and 99999 - 65536 =
  // 34463, which is again above 32767 and becomes -31073. Text without a leading number gives 0.
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"123456", 12345}, {"12abc", 12},    {"abc", 0},         {"40000", -25536}, {"  +7", 7},
      {"-12", -12},      {"99999", -31073}, {"12 34", 12},     {"007", 7},        {"", 0},
      {"32767", 32767},  {"32768", -32768}, {"1234-5", 1234},  {"- 5", 0},
      {"\t 7", 7},
  };
  for (const auto& c : cases) {
    // In the first box, with the largest last position after it...
    ThePrintRequest() = PrintRequest{};
    // With 32767 as the last position no first position can lie after it, so the order check
    // accepts every value of the table. Equal positions pass as well.
    EXPECT_EQ(driver.RunPrintDialog([&](TPrintDialog& dialog) {
      // Set rather than typed: a line edit takes no typed tab.
      ClickInto(dialog, kFirstPositionBox);
      dialog.SetDlgItemText(kFirstPositionBox, c.text);
      TypeInto(dialog, kLastPositionBox, "32767");
      ClickButton(dialog, kPrintOkButton);
    }), IDOK) << c.text;
    EXPECT_EQ(ThePrintRequest().firstIndex, c.value) << c.text;

    // ...and in the second box, after the smallest first position.
    ThePrintRequest() = PrintRequest{};
    // 32768 is read as -32768, so no last position can come before it.
    EXPECT_EQ(driver.RunPrintDialog([&](TPrintDialog& dialog) {
      TypeInto(dialog, kFirstPositionBox, "32768");
      ClickInto(dialog, kLastPositionBox);
      dialog.SetDlgItemText(kLastPositionBox, c.text);
      ClickButton(dialog, kPrintOkButton);
    }), IDOK) << c.text;
    // Zero in the last box means the end of the list, whether it comes from an empty box or from
    // text such as "abc".
    const bool toEnd = c.value == 0;
    EXPECT_EQ(ThePrintRequest().firstIndex, -32768) << c.text;
    EXPECT_EQ(ThePrintRequest().lastIndex, toEnd ? kEndOfListPosition : c.value) << c.text;
    EXPECT_EQ(ThePrintRequest().rangeEnd, toEnd ? RangeEnd::AtEndOfList : RangeEnd::AtLastIndex)
        << c.text;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TPrintDialogTest, EndBeforeTheBeginningIsRefusedAndTheDialogStaysOpen) {
  // The comparison is made on signed numbers, so -3 comes before -2. An empty last box is checked
  // too: a beginning of 32766 lies beyond the end of list position.
  const struct {
    const char* first;
    const char* last;
  } cases[] = {{"3", "2"}, {"32766", ""}, {"-2", "-3"}};
  for (const auto& c : cases) {
    boxes.Clear();
    // The request is shared and the previous case left the key style in it, which would spoil the
    // check after the refusal.
    ThePrintRequest() = PrintRequest{};
    const TPrintDialog* shown = nullptr;
    bool stillRunning = false;
    // Starts with a style that no check expects, so a callback that never ran cannot pass.
    PrintStyle styleAfterRefusal = PrintStyle::TestFormat;
    const int result = driver.RunPrintDialog([&](TPrintDialog& dialog) {
      shown = &dialog;
      TypeInto(dialog, kFirstPositionBox, c.first);
      TypeInto(dialog, kLastPositionBox, c.last);
      ClickButton(dialog, kStyleKeyRadio);
      ClickButton(dialog, kPrintOkButton);
      stillRunning = dialog.IsRunning();
      // A refused OK must not store the style either: the key radio is already chosen, but the
      // request still holds its default.
      styleAfterRefusal = ThePrintRequest().printStyle;
      // Corrected, the range is accepted.
      dialog.SetDlgItemText(kFirstPositionBox, "");
      dialog.SetDlgItemText(kLastPositionBox, "");
      ClickButton(dialog, kPrintOkButton);
    });
    // Counted after the corrected OK, so this also shows that the second attempt raised no
    // message.
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.first;
    EXPECT_EQ(boxes.Boxes()[0].text, "End is less than the beginning - Cancelling print.");
    EXPECT_EQ(boxes.Boxes()[0].title, "Print Request Error");
    EXPECT_EQ(boxes.Boxes()[0].style, 32u);
    EXPECT_EQ(boxes.Boxes()[0].owner, shown);
    EXPECT_TRUE(stillRunning) << c.first;
    EXPECT_EQ(styleAfterRefusal, PrintStyle::QuestionOnly) << c.first;
    EXPECT_EQ(result, IDOK) << c.first;
    EXPECT_EQ(ThePrintRequest().printStyle, PrintStyle::QuestionAnswerKey) << c.first;
  }
}

TEST_F(TPrintDialogTest, SetupKeepsThePrinterOfItsLastConfirmation) {
  std::vector<const PrinterContext*> offered;
  // One answer for each press of Setup, in order.
  std::deque<bool> confirm = {false, true, true, false};
  SetPrintSetupResponder([&](PrinterContext& context) {
    offered.push_back(&context);
    const bool confirmed = confirm.front();
    confirm.pop_front();
    return confirmed;
  });
  std::vector<const PrinterContext*> kept;
  const int result = driver.RunPrintDialog([&](TPrintDialog& dialog) {
    for (int i = 0; i < 4; ++i) {
      ClickButton(dialog, kPrintSetupButton);
      // Read while the dialog is still open: a confirmed printer goes into the request at once and
      // does not wait for OK.
      kept.push_back(ThePrintRequest().printerContext.get());
    }
    ClickButton(dialog, IDCANCEL);
  });
  ASSERT_EQ(offered.size(), 4u);
  // A cancelled setup leaves the earlier choice alone: nothing after the first press, and the
  // third printer still there after the fourth.
  EXPECT_EQ(kept, (std::vector<const PrinterContext*>{nullptr, offered[1], offered[2], offered[2]}));
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace

// "Print &Style" and "&Setup" share their letter: each Alt+S goes on to the next of them,
// and Setup is only reached, not pressed. "&OK" has its letter alone and is pressed.
TEST_F(TPrintDialogTest, MnemonicsGoToTheNextControlOfTheirLetter) {
  // The letters are pressed one after the other with Alt. The third S wraps round to the first
  // control of that letter, and Q after S moves the focus to the first range radio.
  const struct {
    const char* letters;
    int focus;
    int result;
  } cases[] = {
      {"S", kStyleKeyRadio, IDCANCEL}, {"SS", kPrintSetupButton, IDCANCEL},
      {"SSS", kStyleKeyRadio, IDCANCEL}, {"SQ", kPrintAllRadio, IDCANCEL},
      {"O", kPrintOkButton, IDOK},
  };
  int setups = 0;
  SetPrintSetupResponder([&](PrinterContext&) {
    ++setups;
    return false;
  });
  for (const auto& c : cases) {
    int focus = 0;
    const int result = driver.RunPrintDialog([&](TPrintDialog& dialog) {
      for (const char* letter = c.letters; *letter != 0; ++letter) PressAltKey(dialog, *letter);
      focus = dialog.FocusedControl();
      // Alt+O has already ended the dialog with IDOK; closing it again is only for the cases that
      // merely move the focus.
      if (dialog.IsRunning()) dialog.CloseDialog(IDCANCEL);
    });
    EXPECT_EQ(focus, c.focus) << c.letters;
    EXPECT_EQ(result, c.result) << c.letters;
  }
  // The responder refers to the local counter, so it must be gone before the test returns.
  SetPrintSetupResponder({});
  EXPECT_EQ(setups, 0);
}
