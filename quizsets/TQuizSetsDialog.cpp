#include "quizsets/TQuizSetsDialog.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "codepage/PrintedFileName.h"
#include "questions/QuestionStore.h"
#include "quizsets/OpenFileName.h"
#include "quizsets/PrintDrawnSets.h"
#include "quizsets/QuizRandom.h"
#include "quizsets/QuizSetsIds.h"
#include "quizsets/SaveDrawnSets.h"
#include "reference/BookList.h"
#include "reference/DecimalValue.h"
#include "windowing/BusyCursor.h"
#include "windowing/MessageBox.h"

namespace {

constexpr const char* kTemplateName = "QUIZSETS";
constexpr const char* kTitle = "Quiz Sets";

constexpr const char* kFirstSets = "1";
constexpr const char* kFirstSetSize = "20";
constexpr const char* kFirstAlternates = "0";

// The material controls, which the whole bank leaves without input.
constexpr int kMaterialControls[] = {kFromBookText,  kFromBookCombo, kFromChapterText, kFromChapterBox,
                                     kToBookText,    kToBookCombo,   kToChapterText,   kToChapterBox};

}  // namespace

TQuizSetsDialog::TQuizSetsDialog(TWindow* parent) : TDialog(parent, kTemplateName) {
  // The drop-downs list the books of the default material, Gen to Rev, and start at its ends.
  const QuizMaterial whole;
  for (int book = whole.from.book; book <= whole.to.book; ++book) {
    AddString(kFromBookCombo, BookAbbreviation(book));
    AddString(kToBookCombo, BookAbbreviation(book));
  }
  SetCurSel(kFromBookCombo, 0);
  SetCurSel(kToBookCombo, whole.to.book - whole.from.book);
  SendDlgItemMessage(kWholeBankCheck, BM_SETCHECK, 1);
  EnableMaterial();
  SetDlgItemText(kSetsBox, kFirstSets);
  SetDlgItemText(kSetSizeBox, kFirstSetSize);
  SetDlgItemText(kAlternatesBox, kFirstAlternates);

  Respond(ResponseKind::Control, kWholeBankCheck, &TQuizSetsDialog::HandleWholeBank);
  Respond(ResponseKind::Control, kQuizPrintButton, &TQuizSetsDialog::HandlePrint);
  Respond(ResponseKind::Control, kSaveSetsButton, &TQuizSetsDialog::HandleSaveSets);
}

void TQuizSetsDialog::EnableMaterial() {
  const bool byChapters = SendDlgItemMessage(kWholeBankCheck, BM_GETCHECK) == 0;
  for (int id : kMaterialControls) EnableDlgItem(id, byChapters);
}

void TQuizSetsDialog::HandleWholeBank(TMessage& message) {
  if (NotifyCode(message) == BN_CLICKED) EnableMaterial();
}

void TQuizSetsDialog::HandlePrint(TMessage& message) {
  if (NotifyCode(message) != BN_CLICKED) return;
  QuizOptions options;
  if (const std::optional<QuizDraw> draw = DrawFromBoxes(options)) {
    PrintDrawnSets(this, draw->sets,
                   {PrintedFileName(OpenFileName()), MaterialText(options.material), options.seed});
  }
}

void TQuizSetsDialog::HandleSaveSets(TMessage& message) {
  if (NotifyCode(message) != BN_CLICKED) return;
  QuizOptions options;
  if (const std::optional<QuizDraw> draw = DrawFromBoxes(options)) SaveDrawnSets(this, draw->sets);
}

void TQuizSetsDialog::RefuseBox(int id, std::string_view name) {
  ShowMessageBox(this, "The \"" + std::string(name) + "\" box must hold a whole number.", kTitle,
                 MB_OK | MB_ICONEXCLAMATION);
  SetFocus(id);
}

std::optional<int> TQuizSetsDialog::ReadBox(int id, std::string_view name, EmptyBox empty) {
  const std::string text = GetDlgItemText(id);
  if (empty == EmptyBox::Zero && text.find_first_not_of(' ') == std::string::npos) return 0;
  const std::optional<std::int64_t> value = WholeNumber<std::int64_t>(text);
  if (!value) {
    RefuseBox(id, name);
    return std::nullopt;
  }
  // Beyond an int the value is still outside every limit.
  return static_cast<int>(std::clamp<std::int64_t>(*value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

bool TQuizSetsDialog::ReadOptions(QuizOptions& options) {
  QuizMaterial& material = options.material;
  material.wholeBank = SendDlgItemMessage(kWholeBankCheck, BM_GETCHECK) != 0;
  material.from.book = GetCurSel(kFromBookCombo) + 1;
  material.to.book = GetCurSel(kToBookCombo) + 1;
  struct Box {
    int id;
    std::string_view name;
    EmptyBox empty;
    int& value;
  };
  const Box boxes[] = {
      {kFromChapterBox, "From chapter", EmptyBox::Zero, material.from.chapter},
      {kToChapterBox, "To chapter", EmptyBox::Zero, material.to.chapter},
      {kSetsBox, "Sets", EmptyBox::NotANumber, options.sets},
      {kSetSizeBox, "Questions per set", EmptyBox::NotANumber, options.size},
      {kAlternatesBox, "Alternates", EmptyBox::NotANumber, options.alternates},
      {kSingleBox, "Single", EmptyBox::Zero, options.levels[0]},
      {kDoubleBox, "Double", EmptyBox::Zero, options.levels[1]},
      {kTripleBox, "Triple", EmptyBox::Zero, options.levels[2]},
      {kHomeRunBox, "Home Run", EmptyBox::Zero, options.levels[3]},
  };
  for (const Box& box : boxes) {
    const bool inMaterial = box.id == kFromChapterBox || box.id == kToChapterBox;
    if (inMaterial && material.wholeBank) continue;
    const std::optional<int> value = ReadBox(box.id, box.name, box.empty);
    if (!value) return false;
    box.value = *value;
  }
  options.reuse = SendDlgItemMessage(kReuseCheck, BM_GETCHECK) != 0;

  const std::string seedText = GetDlgItemText(kSeedBox);
  const bool chooseSeed = seedText.find_first_not_of(' ') == std::string::npos;
  const std::optional<std::uint64_t> seed = WholeNumber<std::uint64_t>(seedText);
  if (!chooseSeed && !seed) {
    RefuseBox(kSeedBox, "Seed");
    return false;
  }
  if (const std::string fault = QuizOptionsFault(options); !fault.empty()) {
    ShowMessageBox(this, fault, kTitle, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // Shown in its box, the seed makes the same draw again.
  options.seed = chooseSeed ? ChooseQuizSeed() : *seed;
  if (chooseSeed) SetDlgItemText(kSeedBox, std::to_string(options.seed));
  return true;
}

std::optional<QuizDraw> TQuizSetsDialog::DrawFromBoxes(QuizOptions& options) {
  if (!ReadOptions(options)) return std::nullopt;
  ShowBusyCursor();
  QuizDraw draw = DrawQuizSets(TheQuestionList(), options);
  RestoreCursor();
  if (!draw.shortfall.empty()) {
    ShowMessageBox(this, draw.shortfall, kTitle, MB_OK | MB_ICONEXCLAMATION);
    return std::nullopt;
  }
  return draw;
}
