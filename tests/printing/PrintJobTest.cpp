#include "printing/PrintJob.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinterInfo>

#include "printing/PageCursor.h"
#include "printing/PrinterContext.h"
#include "tests/printing/PdfText.h"
#include "tests/printing/RecordingPrintDevice.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The texts avoid letter pairs such as "fi" that the font draws as one ligature glyph, which
// the spooler's conversion leaves without its letters.
std::vector<QuestionFields> SampleQuestions(int count, const std::string& tag) {
  std::vector<QuestionFields> questions;
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    QuestionFields q;
    std::string text = tag + " question " + n + " asks who built the ark";
    // Every third question is long. With the tag "Sample", question 3 grows from 40 to 107
    // characters and is then cut to 90; a shorter text would be filled up with "z".
    if (i % 3 == 0) {
      // Ninety characters, so it splits wherever the page is narrow enough.
      text += " and how long it took to complete it before the rain began to pour" + n;
      text.resize(90, 'z');
    }
    SetField(q.question, text);
    SetField(q.answers[0], "Noah" + n);
    // Bytes above 0x7F check the Windows-1252 conversion: E9 is an accented e, and 93 and 94 below
    // are curly quotes.
    SetField(q.answers[1], "Caf\xE9" + n);
    SetField(q.answers[2], "\x93Shem\x94" + n);
    SetField(q.answers[3], "Japheth" + n);
    SetField(q.answer, "A");
    // The levels run 2, 3, 4, 1 and then repeat.
    SetField(q.level, std::to_string(1 + i % 4));
    SetField(q.reference, "Gen 6:" + n);
    questions.push_back(q);
  }
  return questions;
}

// The layout starts from the device's own metrics, so a job and a record with equal metrics can be
// given the same questions and compared piece by piece.
void PlaceAll(PrintDevice& device, PrintStyle style, const std::vector<QuestionFields>& questions) {
  PageCursor cursor = BeginPageCursor(device.Metrics());
  std::int32_t number = 1;
  for (const QuestionFields& question : questions) {
    PlaceQuestion(cursor, device, style, question, number++, nullptr);
  }
}

struct PdfCase {
  const char* name;
  PrintStyle style;
  std::optional<QPageSize> pageSize;  // none: the printer's default
};

void PrintTo(const PdfCase& c, std::ostream* out) { *out << c.name; }

class PrintToPdf : public testing::TestWithParam<PdfCase> {};

TEST_P(PrintToPdf, EveryPieceOnItsPage) {
  const PdfCase& c = GetParam();
  TempDir dir;
  const fs::path pdf = dir.Path() / "questions.pdf";
  PrinterContextPtr context = MakePdfFileContext(pdf.string());
  // The page size has to be set before StartPrintJob takes the context over.
  if (c.pageSize) context->printer.setPageSize(*c.pageSize);

  std::unique_ptr<PrintDevice> job = StartPrintJob(std::move(context));
  ASSERT_TRUE(job);
  const PrintMetrics metrics = job->Metrics();
  EXPECT_GT(metrics.lineHeight, 0);
  EXPECT_GT(metrics.averageCharWidth, 0);
  EXPECT_GT(metrics.pageWidth, 0);
  EXPECT_GT(metrics.pageHeight, 0);

  const auto questions = SampleQuestions(40, "Sample");
  RecordingPrintDevice expected(metrics);
  PlaceAll(*job, c.style, questions);
  PlaceAll(expected, c.style, questions);
  // The file is complete only when the job has ended, so reading it back has to wait for this.
  EndPrintJob(std::move(job));

  ExpectPdfMatches(pdf, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintToPdf,
    testing::Values(PdfCase{"KeyStyle", PrintStyle::QuestionAnswerKey, std::nullopt},
                    PdfCase{"QuestionOnly", PrintStyle::QuestionOnly, std::nullopt},
                    PdfCase{"TestFormat", PrintStyle::TestFormat, std::nullopt},
                    // Narrow and short: long questions split and pages break often.
                    PdfCase{"KeyStyleSmallPage", PrintStyle::QuestionAnswerKey,
                            QPageSize(QSizeF(170, 110), QPageSize::Millimeter)},
                    PdfCase{"QuestionOnlySmallPage", PrintStyle::QuestionOnly,
                            QPageSize(QSizeF(170, 110), QPageSize::Millimeter)}),
    [](const testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

TEST(PrintToPdf, TextCellTopLeftAtPosition) {
  TempDir dir;
  const fs::path pdf = dir.Path() / "corner.pdf";
  PrinterContextPtr context = MakePdfFileContext(pdf.string());
  const int resolution = context->printer.resolution();
  const QRect paintRect = context->printer.pageLayout().paintRectPixels(resolution);
  std::unique_ptr<PrintDevice> job = StartPrintJob(std::move(context));
  ASSERT_TRUE(job);
  const PrintMetrics metrics = job->Metrics();
  job->WriteText(0, 0, "");  // draws nothing
  job->WriteText(static_cast<std::int16_t>(10 * metrics.averageCharWidth),
                 static_cast<std::int16_t>(4 * metrics.lineHeight), "Corner");
  EndPrintJob(std::move(job));

  const auto words = PdfFirstPageWords(pdf);
  ASSERT_TRUE(words);
  ASSERT_EQ(words->size(), 1u);
  const PdfWord& corner = words->front();
  EXPECT_EQ(corner.text, "Corner");
  const double toPoints = 72.0 / resolution;
  const double height = metrics.lineHeight * toPoints;
  EXPECT_NEAR(corner.xMin, (paintRect.left() + 10 * metrics.averageCharWidth) * toPoints,
              metrics.averageCharWidth * toPoints);
  EXPECT_NEAR(corner.yMin, (paintRect.top() + 4 * metrics.lineHeight) * toPoints, 0.25 * height);
  EXPECT_NEAR(corner.yMax, (paintRect.top() + 5 * metrics.lineHeight) * toPoints, 0.25 * height);
}

// Answers at their full width, of the widest letter, and a question with letter pairs that a
// font may draw as one ligature glyph.
TEST(PrintToPdf, FullWidthAnswersEndBeforeTheRightColumnAndTextReadsBackAsStored) {
  TempDir dir;
  const fs::path pdf = dir.Path() / "wide.pdf";
  const std::string question = "Who filled the flask, offered it and fled first?";
  const std::string wide(kAnswerTextWidth - 1, 'W');
  QuestionFields q;
  SetField(q.question, question);
  for (auto& answer : q.answers) SetField(answer, wide);
  SetField(q.answer, "A");
  SetField(q.level, "1");
  SetField(q.reference, "Gen 6:14");
  std::unique_ptr<PrintDevice> job = StartPrintJob(MakePdfFileContext(pdf.string()));
  ASSERT_TRUE(job);
  PlaceAll(*job, PrintStyle::QuestionAnswerKey, {q});
  EndPrintJob(std::move(job));

  const auto pages = PdfPages(pdf);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  EXPECT_NE(Squeeze(pages->front()).find("1 " + question), std::string::npos) << pages->front();

  const auto words = PdfFirstPageWords(pdf);
  ASSERT_TRUE(words);
  for (const std::string label : {"C", "D"}) {
    const auto right = std::find_if(words->begin(), words->end(),
                                    [&](const PdfWord& word) { return word.text == label; });
    ASSERT_TRUE(right != words->end() && right != words->begin()) << "no answer " << label;
    const PdfWord& left = *std::prev(right);
    EXPECT_EQ(left.text, wide);
    EXPECT_NEAR(left.yMin, right->yMin, 0.5);
    EXPECT_LT(left.xMax, right->xMin) << "the answer left of " << label << " runs into it";
  }
}

TEST(StartPrintJob, RefusesPdfThatCannotBeWritten) {
  TempDir dir;
  // The folder "missing" is never created, so the file cannot be opened and the start has to give
  // no job.
  EXPECT_FALSE(StartPrintJob(MakePdfFileContext((dir.Path() / "missing" / "x.pdf").string())));
}

// Folders where a cups-pdf printer puts the files it writes.
std::vector<fs::path> CupsPdfFolders() {
  std::vector<fs::path> folders = {"/var/spool/cups-pdf/ANONYMOUS"};
  if (const passwd* user = getpwuid(getuid())) {
    folders.push_back(fs::path("/var/spool/cups-pdf") / user->pw_name);
    folders.push_back(fs::path(user->pw_dir) / "PDF");
  }
  // This may name the same folder as the account entry above; PdfFilesIn collects into a set, so a
  // file seen twice counts once.
  if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / "PDF");
  return folders;
}

std::set<fs::path> PdfFilesIn(const std::vector<fs::path>& folders) {
  std::set<fs::path> files;
  std::error_code ignored;
  for (const fs::path& folder : folders) {
    // With an error code, a folder that is missing or unreadable gives the end iterator instead of
    // an exception, and the scan moves on to the next one.
    for (auto it = fs::directory_iterator(folder, ignored); it != fs::directory_iterator();
         it.increment(ignored)) {
      if (it->path().extension() == ".pdf") files.insert(it->path());
    }
  }
  return files;
}

// Whether the queue prints into PDF files through cups-pdf, and so never onto paper.
bool IsCupsPdfQueue(const std::string& name) {
  // The name becomes part of a shell command without quotes, so an empty name or one with other
  // characters is turned down before lpstat is run.
  const bool plainName = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
  if (!plainName) return false;
  const auto device = RunTool("lpstat -v " + name + " 2>/dev/null");
  // lpstat prints the queue's name, a colon and its device address, so this matches the address's
  // scheme and not a queue that merely has cups-pdf in its name.
  return device && device->find(": cups-pdf:") != std::string::npos;
}

// Why .ci/setup-printer could not make a cups-pdf queue the default, as .ci/run passes it on.
std::string PrinterSetupFailure() {
  const char* reason = std::getenv("QVR_PRINTER_SETUP_FAILURE");
  if (reason == nullptr || *reason == '\0') return {};
  return std::string(" (no CUPS PDF queue: ") + reason + ")";
}

TEST(StartPrintJob, PrintsOnDefaultPrinter) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    GTEST_SKIP() << "No default printer; .ci/setup-printer makes a cups-pdf printer the default."
                 << PrinterSetupFailure();
  }
  if (!IsCupsPdfQueue(printer.printerName().toStdString())) {
    GTEST_SKIP() << "The default printer " << printer.printerName().toStdString()
                 << " is not a cups-pdf queue; a test never prints on a real printer."
                 << PrinterSetupFailure();
  }
  TempDir dir;
  const std::vector<fs::path> folders = CupsPdfFolders();
  const std::set<fs::path> before = PdfFilesIn(folders);
  const auto questions = SampleQuestions(12, "Job" + std::to_string(getpid()));

  std::unique_ptr<PrintDevice> job = StartPrintJob(nullptr);
  ASSERT_TRUE(job);
  RecordingPrintDevice expected(job->Metrics());
  PlaceAll(*job, PrintStyle::QuestionAnswerKey, questions);
  PlaceAll(expected, PrintStyle::QuestionAnswerKey, questions);
  EndPrintJob(std::move(job));

  // The spooler writes the file, named after the job, a little later; wait for it a bounded
  // while, until it is whole enough to read.
  std::optional<fs::path> written;
  for (int attempt = 0; attempt < 150 && !written; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const fs::path& file : PdfFilesIn(folders)) {
      const bool ours = before.count(file) == 0 &&
                        file.filename().string().find("QVREdit_Print") != std::string::npos;
      if (ours && PdfPages(file)) written = file;
    }
  }
  ASSERT_TRUE(written) << "no PDF of the job appeared in the cups-pdf folders";
  ExpectPdfMatches(*written, expected);
  std::error_code ignored;
  fs::remove(*written, ignored);
}

}  // namespace
