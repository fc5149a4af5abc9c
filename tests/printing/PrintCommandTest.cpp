/*
 * Tests the print command from the user's clicks in the dialog down to the finished job. The
 * fixture combines a PrintCommandDriver with RecordedJobs, so a test stores questions, runs the
 * command and then reads back texts, message boxes and cursors. One table covers ranges that end
 * without a message, another the failures that show one. The remaining tests go through printer
 * setup, and the last of them drops the recorder to print a real PDF and compare it with an
 * expected layout.
 */
#include "printing/PrintCommand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QPageLayout>

#include "printing/PageCursor.h"
#include "printing/PrintDialogIds.h"
#include "printing/PrintJob.h"
#include "printing/PrintLayout.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSetup.h"
#include "printing/PrinterContext.h"
#include "questions/QuestionStore.h"
#include "windowing/StandardIds.h"
#include "tests/printing/PdfText.h"
#include "tests/printing/PrintCommandDriver.h"
#include "tests/support/DialogControls.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Fixed metrics for the recorded jobs, so their layout does not depend on an installed printer.
constexpr PrintMetrics kPage{10, 2, 400, 3000};

// What the question-only style prints for the positions given, numbered from 1.
std::vector<std::string> Printed(const std::vector<int>& positions) {
  std::vector<std::string> texts;
  int number = 1;
  for (int position : positions) {
    // The number counts printed questions while the text keeps the store position: positions 5 and
    // 7 give number 1 with "Question 5" and number 2 with "Question 7".
    texts.push_back(PadNumberColumn(std::to_string(number++)) + "Question " + std::to_string(position));
  }
  return texts;
}

// Both ends are included: 10 to 19 without 12 gives nine positions.
std::vector<int> Positions(int from, int to, const std::vector<int>& skipped = {}) {
  std::vector<int> positions;
  for (int p = from; p <= to; ++p) {
    if (std::find(skipped.begin(), skipped.end(), p) == skipped.end()) positions.push_back(p);
  }
  return positions;
}

// Chooses the range as a user does: "Questions" by clicking into the boxes and typing, or
// "All" after typing into them.
struct Range {
  bool all;
  const char* first;
  const char* last;
};

void Choose(TPrintDialog& dialog, const Range& range) {
  TypeInto(dialog, kFirstPositionBox, range.first);
  TypeInto(dialog, kLastPositionBox, range.last);
  // Clicked last, so the typed texts are still in the boxes when the command has to ignore them.
  if (range.all) ClickButton(dialog, kPrintAllRadio);
}

// The order of the members matters: jobs refers to boxes and is declared after it, so it is
// destroyed first. Being optional, it can also be dropped in the middle of a test that wants real
// printing.
class PrintCommandTest : public ::testing::Test {
 protected:
  void RunCommand(const Range& range) {
    driver.RunPrintCommand([&](TPrintDialog& dialog) {
      Choose(dialog, range);
      ClickButton(dialog, kPrintOkButton);
    });
  }

  TempDir dir;
  MessageBoxRecorder boxes;
  PrintCommandDriver driver;
  std::optional<RecordedJobs> jobs{std::in_place, boxes, kPage};
};

struct RangeCase {
  const char* name;
  int count;
  std::vector<int> deleted;
  Range range;
  // Store positions counted from 0, in the order in which they must be printed; empty where the
  // job ends without any text.
  std::vector<int> printed;
};

// GoogleTest finds this overload by argument type and shows the case's name in its messages
// instead of the raw bytes.
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class PrintCommandRange : public PrintCommandTest, public ::testing::WithParamInterface<RangeCase> {};

// A range without a printable question is no failure: the job is still started and ended once,
// with no text and no message box, as in OnlyQuestionOfTheRangeDeleted.
TEST_P(PrintCommandRange, PrintsTheRangeNumberedFromOneSkippingDeleted) {
  const RangeCase& c = GetParam();
  StoreQuestions(c.count, c.deleted);
  RunCommand(c.range);

  EXPECT_TRUE(boxes.Boxes().empty());
  ASSERT_EQ(jobs->Jobs().size(), 1u);
  const RecordedJobs::Job& job = *jobs->Jobs()[0];
  EXPECT_EQ(job.context, nullptr);  // the default printer
  EXPECT_TRUE(job.device.Ended());
  EXPECT_EQ(jobs->Texts(), Printed(c.printed));
  // Printed under the wait cursor, which goes once the job has ended.
  if (!c.printed.empty()) {
    // The set must hold the wait cursor and nothing else, so a single write under another cursor
    // fails. Without writes the set stays empty, hence the condition.
    EXPECT_EQ(job.cursorsWhileWriting, std::set<CursorShape>{CursorShape::Wait});
  }
  EXPECT_EQ(job.cursorAtEnd, CursorShape::Wait);
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
  EXPECT_EQ(ThePrintRequest().printerContext, nullptr);
}

// Questions are numbered by what is printed: in DeletedQuestionTakesNoNumber positions 10 and 11
// take 1 and 2, 12 is skipped, and 13 takes 3. A last box that is empty or holds 0 means the end
// of the list, while a negative last position leaves nothing to print.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintCommandRange,
    testing::Values(
        RangeCase{"AllWhateverTheBoxesHold", 10, {3}, {true, "7", "8"}, Positions(0, 9, {3})},
        RangeCase{"BothBoxesEmptyPrintTheWholeList", 10, {}, {false, "", ""}, Positions(0, 9)},
        RangeCase{"ZeroToZeroPrintsTheWholeList", 10, {}, {false, "0", "0"}, Positions(0, 9)},
        RangeCase{"FromFiveToTheEnd", 10, {}, {false, "5", ""}, Positions(5, 9)},
        RangeCase{"DeletedQuestionTakesNoNumber", 20, {12}, {false, "10", "19"},
                  Positions(10, 19, {12})},
        RangeCase{"LastBeyondTheListStopsAtItsEnd", 10, {}, {false, "9", "12"}, {9}},
        RangeCase{"OnlyQuestionOfTheRangeDeleted", 10, {9}, {false, "9", "12"}, {}},
        RangeCase{"EveryQuestionDeleted", 4, {0, 1, 2, 3}, {true, "", ""}, {}},
        RangeCase{"NegativeFirstStartsAtTheFirstQuestion", 10, {}, {false, "-3", "2"},
                  Positions(0, 2)},
        RangeCase{"NegativeRangePrintsNothing", 10, {}, {false, "-5", "-2"}, {}},
        // Beyond any position a box can name: an empty last box still means the end.
        RangeCase{"LongListToItsEnd", 40000, {33000}, {false, "32000", ""},
                  Positions(32000, 39999, {33000})},
        RangeCase{"LongListWhole", 40000, {}, {false, "", "0"}, Positions(0, 39999)},
        RangeCase{"LongListUpToAPosition", 40000, {}, {false, "32760", "32767"},
                  Positions(32760, 32767)}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  int count;
  // Makes the starter refuse the job; the record checks are then replaced by a check that no job
  // exists.
  bool printerMissing;
  Range range;
  const char* text;
  const char* title;
  bool busyAtEnd;  // the job ends under the wait cursor
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class PrintCommandFailure : public PrintCommandTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// Expected whenever no job can be started, whether or not the store holds questions.
constexpr const char* kNoJob = "Printer initialization routine failed.\nOr request was cancelled.";

TEST_P(PrintCommandFailure, ShowsItsMessageOverTheMainWindow) {
  const FailureCase& c = GetParam();
  StoreQuestions(c.count);
  // Must come before the command runs, since the starter looks at the flag when it is called.
  if (c.printerMissing) jobs->RefuseStarts();
  RunCommand(c.range);

  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, c.text);
  EXPECT_EQ(boxes.Boxes()[0].title, c.title);
  EXPECT_EQ(boxes.Boxes()[0].style, 32u);
  EXPECT_EQ(boxes.Boxes()[0].owner, &driver.MainWindow());
  // The start is attempted in every case, even with an empty store, because the command asks for
  // the job before it looks at the questions.
  EXPECT_EQ(jobs->Attempts(), 1);
  if (c.printerMissing) {
    EXPECT_TRUE(jobs->Jobs().empty());
  } else {
    // Started before the message, ended after it, with nothing printed.
    ASSERT_EQ(jobs->Jobs().size(), 1u);
    const RecordedJobs::Job& job = *jobs->Jobs()[0];
    EXPECT_EQ(job.boxesAtStart, 0u);
    EXPECT_EQ(job.boxesAtEnd, 1u);
    EXPECT_TRUE(job.device.Ended());
    EXPECT_TRUE(job.device.Writes().empty());
    // With an empty store the job ends while the arrow still shows; with a start beyond the list
    // it ends under the wait cursor.
    EXPECT_EQ(job.cursorAtEnd, c.busyAtEnd ? CursorShape::Wait : CursorShape::Arrow);
  }
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
  EXPECT_EQ(ThePrintRequest().printerContext, nullptr);
}

// The rows also fix which failure wins. A missing printer is reported before an empty store, and
// an empty store before a start of 5 that no question could match. Ten questions end at position
// 9, so 10 is the first start that is refused, while the range table accepts 9 to 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintCommandFailure,
    testing::Values(
        FailureCase{"NoPrinter", 10, true, {true, "", ""}, kNoJob, "Print Request response", false},
        FailureCase{"NoPrinterIsReportedBeforeAnEmptyStore", 0, true, {true, "", ""}, kNoJob,
                    "Print Request response", false},
        FailureCase{"EmptyStore", 0, false, {true, "", ""}, "Nothing to print!",
                    "Print request error", false},
        FailureCase{"EmptyStoreBeforeTheStartIsLookedAt", 0, false, {false, "5", ""},
                    "Nothing to print!", "Print request error", false},
        FailureCase{"StartBeyondTheList", 10, false, {false, "10", "12"},
                    "Starting question requested is larger than list", "Print request error", true},
        FailureCase{"StartBeyondTheListToItsEnd", 10, false, {false, "10", ""},
                    "Starting question requested is larger than list", "Print request error", true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(PrintCommandTest, CancelAfterSetupPrintsNothingAndKeepsNoPrinter) {
  StoreQuestions(3);
  SetPrintSetupResponder([](PrinterContext&) { return true; });
  bool chosen = false;
  driver.RunPrintCommand([&](TPrintDialog& dialog) {
    ClickButton(dialog, kPrintSetupButton);
    // Read while the dialog is still open, because the command has to let go of the printer before
    // it returns.
    chosen = ThePrintRequest().printerContext != nullptr;
    ClickButton(dialog, IDCANCEL);
  });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(ThePrintRequest().printerContext, nullptr);
  EXPECT_EQ(jobs->Attempts(), 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PrintCommandTest, OkAfterSetupStartsTheJobOnTheChosenPrinter) {
  StoreQuestions(3);
  // Only addresses are compared below; the context itself is not read once the command has
  // returned.
  const PrinterContext* offered = nullptr;
  SetPrintSetupResponder([&](PrinterContext& context) {
    offered = &context;
    return true;
  });
  driver.RunPrintCommand([&](TPrintDialog& dialog) {
    ClickButton(dialog, kPrintSetupButton);
    ClickButton(dialog, kPrintOkButton);
  });
  ASSERT_EQ(jobs->Jobs().size(), 1u);
  EXPECT_NE(offered, nullptr);
  EXPECT_EQ(jobs->Jobs()[0]->context, offered);
  EXPECT_EQ(ThePrintRequest().printerContext, nullptr);
}

TEST_F(PrintCommandTest, OkAfterSetupPrintsIntoTheChosenPdf) {
  // Destroying the recorder clears the starter it installed, so this has to happen before the
  // command runs.
  jobs.reset();  // real printing from here on
  StoreQuestions(12, {2, 7});
  const fs::path pdf = dir.Path() / "chosen.pdf";
  QPageLayout layout;
  SetPrintSetupResponder([&](PrinterContext& context) {
    context.printer.setOutputFormat(QPrinter::PdfFormat);
    context.printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // Copied while the context is at hand, since the request no longer holds it when the command
    // returns.
    layout = context.printer.pageLayout();
    return true;
  });
  driver.RunPrintCommand([&](TPrintDialog& dialog) {
    ClickButton(dialog, kPrintSetupButton);
    ClickButton(dialog, kStyleTestRadio);
    ClickButton(dialog, kPrintOkButton);
  });
  EXPECT_TRUE(boxes.Boxes().empty());
  ASSERT_TRUE(fs::exists(pdf));

  // The same questions laid out on a PDF page of the same size.
  PrinterContextPtr probe = MakePdfFileContext((dir.Path() / "probe.pdf").string());
  // Set before the start, which takes the context over, so that the probe's metrics are those of
  // the chosen page.
  probe->printer.setPageLayout(layout);
  std::unique_ptr<PrintDevice> probeJob = StartPrintJob(std::move(probe));
  ASSERT_TRUE(probeJob);
  // The probe job serves only to supply metrics. It is ended without any text, and the expected
  // writes go to this record.
  RecordingPrintDevice expected(probeJob->Metrics());
  EndPrintJob(std::move(probeJob));
  PageCursor cursor = BeginPageCursor(expected.Metrics());
  std::int32_t number = 1;
  for (const TQVREDataObj& record : TheQuestionList()) {
    // Skipped without using up a number, as the command must do it: with 2 and 7 deleted, position
    // 3 is number 3 and position 8 is number 7.
    if (record.deleted == kDeletedMark) continue;
    PlaceQuestion(cursor, expected, PrintStyle::TestFormat, record.Fields(), number++, nullptr);
  }
  ExpectPdfMatches(pdf, expected);
  const auto info = RunTool("/usr/bin/pdfinfo " + Quoted(pdf));
  ASSERT_TRUE(info);
  // pdfinfo lists the document's properties, where the job's name has to turn up.
  EXPECT_NE(info->find("QVREdit Print"), std::string::npos) << *info;
}

}  // namespace
