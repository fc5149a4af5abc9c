// A stored question reopened as the edit dialog does (its chapter and verse taken back out
// of the reference, or typed anew) and checked by the field rules. An accepted question
// comes back unchanged from the file it is saved to; the reference check changes only the
// reference codes; and saving an accepted question again without a change stores the same
// fields whenever its chapter part is digits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editing/QuestionFieldRules.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/QuestionLineOracle.h"
#include "questions/QuestionLineReader.h"
#include "refbuild/REFBUILD.h"
#include "reference/BookList.h"
#include "reference/CheckReference.h"
#include "reference/DecimalValue.h"
#include "reference/ExtractChapterVerse.h"
#include "reference/ReferenceTable.h"
#include "tests/questions/QuestionTestFields.h"
#include "windowing/BusyCursor.h"

namespace {

// The same length as kSavedChapterVerseLength, so the check below cuts the text where the rules
// do.
constexpr std::size_t kStoredChapterVerse = 7;
// The flags are bits of the first input byte: 5, which is 1 + 4, means a deleted question with
// typed text and Validate off.
constexpr std::uint8_t kDeletedFlag = 1;
constexpr std::uint8_t kValidateFlag = 2;
constexpr std::uint8_t kTypedFlag = 4;
constexpr std::size_t kLongestTyped = 15;

void LoadBuiltTable() {
  // The table is built and loaded once per process, as the initializer of a static runs a single
  // time. The result is kept, so Require sees it on each input.
  static const bool loaded = [] {
    Boxes();
    InScratchFolder(BUILDFILE);
    const bool done = InScratchFolder(LoadReferenceTable) == 1;
    RestoreCursor();
    return done;
  }();
  Require(loaded, "the built table loads");
}

// What the edit dialog's controls hold for a stored question.
QuestionInput InputOf(const QuestionFields& stored, bool deleted, bool validate) {
  QuestionInput input;
  input.deleted = deleted;
  input.validate = validate;
  // Book 1 becomes position 0; a book field that names no book leaves the position empty, as when
  // nothing is chosen in the dialog.
  if (const int book = BookNumberFromField(FieldText(stored.book)); book != kNoBook) {
    input.bookPosition = book - 1;
  }
  input.question = FieldText(stored.question);
  input.chapterVerse = ExtractChapterVerse(FieldText(stored.reference));
  for (std::size_t i = 0; i < kAnswerCount; ++i) input.answers[i] = FieldText(stored.answers[i]);
  // '3' - '0' gives 3. Any other character leaves the level empty, like a dialog with no radio
  // checked.
  if (const char level = stored.level[0]; level >= '1' && level <= '4') input.level = level - '0';
  if (const char answer = stored.answer[0]; answer >= 'A' && answer <= 'D') {
    // Answers count from 0: 'C' - 'A' gives 2.
    input.correctAnswer = answer - 'A';
  }
  return input;
}

bool IsReferenceRule(FieldRule rule) {
  return rule == FieldRule::ChapterInvalid || rule == FieldRule::VerseInvalid;
}

FieldRule RuleOfCheck(ReferenceCheck check) {
  switch (check) {
    case ReferenceCheck::ChapterInvalid: return FieldRule::ChapterInvalid;
    case ReferenceCheck::VerseInvalid: return FieldRule::VerseInvalid;
    // Valid leaves the switch and becomes Accepted below.
    case ReferenceCheck::Valid: break;
  }
  return FieldRule::Accepted;
}

bool HoldsForbiddenCharacter(const FieldTexts& texts) {
  return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
    return FindForbiddenCharacter(text) != ForbiddenCharacter::None;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadBuiltTable();
  // There must be a flag byte to read. The result -1 tells libFuzzer not to keep this input in its
  // corpus.
  if (size == 0) return -1;
  const std::uint8_t flags = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string typed;
  if ((flags & kTypedFlag) != 0 && !rest.empty()) {
    // The remainder by 16 gives 0 to 15, the lengths the dialog's edit can hold: a byte of 37 asks
    // for 5 characters.
    const std::size_t length = static_cast<std::uint8_t>(rest[0]) % (kLongestTyped + 1);
    typed = rest.substr(1, length);
    // substr may find fewer bytes than asked for, so the size actually taken counts: with 5 wanted
    // and 3 left, typed holds 3 and 4 bytes go, the length byte included.
    rest.remove_prefix(1 + typed.size());
  }
  QuestionFields stored;
  // Whatever remains is parsed as a question line, so the stored fields can hold values the dialog
  // would not have accepted.
  ParseQuestionLine(rest, stored);
  const bool deleted = (flags & kDeletedFlag) != 0;
  const bool validate = (flags & kValidateFlag) != 0;
  QuestionInput input = InputOf(stored, deleted, validate);
  // With the flag set but no bytes after it, typed is empty and the chapter:verse is checked as an
  // empty text.
  if ((flags & kTypedFlag) != 0) input.chapterVerse = typed;

  QuestionFields working;
  const FieldRule rule = CheckQuestionFields(input, working);
  Require(FieldRuleMessage(rule).empty() == (rule == FieldRule::Accepted),
          "every refusal has its message");

  QuestionInput other = input;
  // The second run differs only in Validate, so any difference between the two results comes from
  // that switch.
  other.validate = !validate;
  QuestionFields otherWorking;
  const FieldRule otherRule = CheckQuestionFields(other, otherWorking);
  // Sorts the two results by whether Validate was on, whichever run had it.
  const FieldRule checkedRule = validate ? rule : otherRule;
  const FieldRule uncheckedRule = validate ? otherRule : rule;
  Require(!IsReferenceRule(uncheckedRule), "without Validate no reference is refused");
  if (checkedRule != uncheckedRule) {
    std::string_view chapterVerse =
        std::string_view(input.chapterVerse).substr(0, kStoredChapterVerse);
    // The text is also cut at its first zero byte. Without one, find gives npos and substr keeps
    // everything.
    chapterVerse = chapterVerse.substr(0, chapterVerse.find('\0'));
    // The dialog's position counts from 0 and CheckReference takes the book number, so position 39
    // is passed as 40.
    Require(RuleOfCheck(CheckReference(chapterVerse, *input.bookPosition + 1)) == checkedRule,
            "Validate adds only the reference check's refusal");
  }

  // Without a book there is no reference to look at. Every other result goes on, so the working
  // copy must hold the book and reference even after a later refusal.
  if (rule == FieldRule::BookMissing) return 0;
  const int book = BookNumberFromField(FieldText(working.book));
  const std::string prefix = std::string(BookAbbreviation(book)) + " ";
  const std::string_view reference = FieldText(working.reference);
  // substr shortens to what is there, so a reference shorter than the prefix fails the comparison
  // instead of throwing; the next substr relies on that length.
  Require(reference.substr(0, prefix.size()) == prefix, "the reference starts with its book");
  const std::string_view storedChapterVerse = reference.substr(prefix.size());
  // Without a colon the whole text is the chapter part.
  const std::string_view chapterPart = storedChapterVerse.substr(0, storedChapterVerse.find(':'));
  // all_of is true for an empty range, so a text such as :5, with no chapter before the colon,
  // counts as digits.
  const bool digitChapter = std::all_of(chapterPart.begin(), chapterPart.end(), IsDecimalDigit);
  const std::string extracted = ExtractChapterVerse(reference);
  // Tests both directions: 12:3 has to come back whole, and 1a:3 must not.
  Require((extracted == storedChapterVerse) == digitChapter,
          "the chapter and verse come back whole exactly when the chapter part is digits");
  // Holds for chapters with other characters too, where only a tail, or nothing, may come back.
  Require(storedChapterVerse.ends_with(extracted), "what comes back is the end of the reference");

  if (rule != FieldRule::Accepted) return 0;
  const FieldTexts texts = TextsOf(working);
  // A deleted question is not held to the character check or the round trip through a file.
  if (!deleted) {
    Require(!HoldsForbiddenCharacter(texts), "an accepted question holds no forbidden character");
    std::string file;
    AppendFileLine(working, file);
    std::string rewritten;
    RewriteFile(file, rewritten);
    // Compares whole files, so a lost, added or altered byte shows.
    Require(rewritten == file, "an accepted question comes back whole from its file");
  }
  // With other characters in the chapter, the reopened text is shorter than the stored one, and
  // saving it again may change the reference.
  if (digitChapter) {
    QuestionFields again;
    Require(CheckQuestionFields(InputOf(working, deleted, validate), again) == FieldRule::Accepted,
            "an accepted question saved again is accepted");
    // The deleted mark is compared on its own, beside the texts.
    Require(TextsOf(again) == texts && again.deleted == working.deleted,
            "saving again without a change keeps every field");
  }
  return 0;
}
