#include "editing/QuestionFieldRules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "reference/BookList.h"
#include "reference/CheckReference.h"

namespace {

constexpr int kLevelCount = 4;
constexpr char kNoLevelOfDeleted[] = "0";
constexpr char kNoAnswerOfDeleted[] = "X";
constexpr int kBookOfDeleted = 1;

constexpr FieldRule kAnswerMissing[kAnswerCount] = {
    FieldRule::AnswerAMissing, FieldRule::AnswerBMissing, FieldRule::AnswerCMissing,
    FieldRule::AnswerDMissing};

// The forbidden characters as bits, so that one pass over a text finds them all.
constexpr unsigned kBackslashBit = 1;
constexpr unsigned kDoubleQuoteBit = 2;
constexpr unsigned kLineFeedBit = 4;
constexpr unsigned kCarriageReturnBit = 8;
constexpr unsigned kEndOfTextBit = 16;
constexpr std::array<std::uint8_t, 256> kForbiddenBits = [] {
  std::array<std::uint8_t, 256> bits{};
  bits['\\'] = kBackslashBit;
  bits['"'] = kDoubleQuoteBit;
  bits['\n'] = kLineFeedBit;
  bits['\r'] = kCarriageReturnBit;
  bits['\x1a'] = kEndOfTextBit;
  return bits;
}();

bool HasForbiddenCharacter(std::string_view text) {
  return FindForbiddenCharacter(text) != ForbiddenCharacter::None;
}

}  // namespace

ForbiddenCharacter FindForbiddenCharacter(std::string_view text) {
  // A bank checked whole runs this on every text of every question: 16 bytes are tested at a
  // time, the rest by one table look-up a character, without a test.
  unsigned found = 0;
#if defined(__SSE2__)
  std::size_t at = 0;
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    const auto is = [&block](char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); };
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_or_si128(is('\\'), is('"')),
                                                  _mm_or_si128(is('\n'), is('\r'))),
                                     is('\x1a'));
    if (_mm_movemask_epi8(any) != 0) break;
  }
  text.remove_prefix(at);
#endif
  for (const char c : text) found |= kForbiddenBits[static_cast<unsigned char>(c)];
  if ((found & kBackslashBit) != 0) return ForbiddenCharacter::Backslash;
  if ((found & kDoubleQuoteBit) != 0) return ForbiddenCharacter::DoubleQuote;
  if ((found & kLineFeedBit) != 0) return ForbiddenCharacter::LineFeed;
  if ((found & kCarriageReturnBit) != 0) return ForbiddenCharacter::CarriageReturn;
  return (found & kEndOfTextBit) != 0 ? ForbiddenCharacter::EndOfText : ForbiddenCharacter::None;
}

FieldRule CheckQuestionFields(const QuestionInput& input, QuestionFields& working) {
  const QuestionInputView view = {input.deleted,      input.validate,
                                  input.bookPosition, input.question,
                                  input.chapterVerse, {input.answers[0], input.answers[1],
                                                       input.answers[2], input.answers[3]},
                                  input.level,        input.correctAnswer};
  return CheckQuestionFields(view, working);
}

namespace {

// A text as its field would store it: cut to the field's width and at a NUL.
template <std::size_t Width>
std::string_view StoredText(std::string_view text) {
  text = text.substr(0, Width - 1);
  return text.substr(0, text.find('\0'));
}

// Like every text of the record, the chapter and verse end at a NUL: what is checked is what
// is stored.
std::string_view SavedChapterVerse(const QuestionInputView& input) {
  return StoredText<kSavedChapterVerseLength + 1>(input.chapterVerse);
}

// The book stored: the one chosen, the first for a deleted question without one, or kNoBook.
int StoredBook(const QuestionInputView& input) {
  if (input.bookPosition && *input.bookPosition >= 0 && *input.bookPosition < kBookCount) {
    return *input.bookPosition + 1;
  }
  return input.deleted ? kBookOfDeleted : kNoBook;
}

bool HasLevel(const QuestionInputView& input) {
  return input.level && *input.level >= 1 && *input.level <= kLevelCount;
}

bool HasCorrectAnswer(const QuestionInputView& input) {
  return input.correctAnswer && *input.correctAnswer >= 0 &&
         *input.correctAnswer < static_cast<int>(kAnswerCount);
}

// The reference field: the book's abbreviation, a blank, the chapter and verse.
void StoreReference(int book, std::string_view chapterVerse, char (&reference)[kReferenceWidth]) {
  const std::string_view abbreviation = BookAbbreviation(book);
  std::size_t length = std::min(abbreviation.size(), kReferenceWidth - 1);
  std::memcpy(reference, abbreviation.data(), length);
  if (length < kReferenceWidth - 1) reference[length++] = ' ';
  const std::size_t kept = std::min(chapterVerse.size(), kReferenceWidth - 1 - length);
  std::memcpy(reference + length, chapterVerse.data(), kept);
  reference[length + kept] = '\0';
}

}  // namespace

FieldRule CheckQuestionFields(const QuestionInputView& input) {
  const int book = StoredBook(input);
  if (book == kNoBook) return FieldRule::BookMissing;
  if (input.deleted) return FieldRule::Accepted;
  if (!HasLevel(input)) return FieldRule::LevelMissing;
  if (!HasCorrectAnswer(input)) return FieldRule::CorrectAnswerMissing;

  const std::string_view question = StoredText<kQuestionWidth>(input.question);
  if (question.empty()) return FieldRule::QuestionMissing;
  if (HasForbiddenCharacter(question)) return FieldRule::ForbiddenCharacter;
  const std::string_view chapterVerse = SavedChapterVerse(input);
  char reference[kReferenceWidth];
  StoreReference(book, chapterVerse, reference);
  if (HasForbiddenCharacter(reference)) return FieldRule::ForbiddenCharacter;
  if (chapterVerse.empty()) return FieldRule::ChapterVerseMissing;

  if (input.validate && book <= kLastCheckedBook) {
    switch (CheckReference(chapterVerse, book)) {
      case ReferenceCheck::ChapterInvalid: return FieldRule::ChapterInvalid;
      case ReferenceCheck::VerseInvalid: return FieldRule::VerseInvalid;
      case ReferenceCheck::Valid: break;
    }
  }

  for (std::size_t i = 0; i < kAnswerCount; ++i) {
    const std::string_view answer = StoredText<kAnswerTextWidth>(input.answers[i]);
    if (answer.empty()) return kAnswerMissing[i];
    if (HasForbiddenCharacter(answer)) return FieldRule::ForbiddenCharacter;
  }
  return FieldRule::Accepted;
}

FieldRule CheckQuestionFields(const QuestionInputView& input, QuestionFields& working) {
  const FieldRule rule = CheckQuestionFields(input);
  working.deleted = input.deleted ? kDeletedMark : kNotDeletedMark;
  if (rule == FieldRule::BookMissing) return rule;
  const int book = StoredBook(input);
  SetField(working.book, BookFieldText(book));
  SetField(working.question, input.question);
  StoreReference(book, SavedChapterVerse(input), working.reference);
  for (std::size_t i = 0; i < kAnswerCount; ++i) SetField(working.answers[i], input.answers[i]);

  if (rule == FieldRule::LevelMissing) return rule;
  if (HasLevel(input)) {
    const char digit[] = {static_cast<char>('0' + *input.level), '\0'};
    SetField(working.level, digit);
  } else {
    SetField(working.level, kNoLevelOfDeleted);
  }

  if (rule == FieldRule::CorrectAnswerMissing) return rule;
  if (HasCorrectAnswer(input)) {
    const char letter[] = {static_cast<char>('A' + *input.correctAnswer), '\0'};
    SetField(working.answer, letter);
  } else {
    SetField(working.answer, kNoAnswerOfDeleted);
  }
  return rule;
}
