#include "editing/QuestionFieldRules.h"

#include <array>
#include <cstddef>
#include <cstdint>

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
  // One table look-up a character, without a test: a bank checked whole runs this on every
  // text of every question.
  unsigned found = 0;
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

FieldRule CheckQuestionFields(const QuestionInputView& input, QuestionFields& working) {
  working.deleted = input.deleted ? kDeletedMark : kNotDeletedMark;

  int book = kBookOfDeleted;
  if (input.bookPosition && *input.bookPosition >= 0 && *input.bookPosition < kBookCount) {
    book = *input.bookPosition + 1;
  } else if (!input.deleted) {
    return FieldRule::BookMissing;
  }
  SetField(working.book, BookFieldText(book));
  SetField(working.question, input.question);

  // Like every text of the record, the chapter and verse end at a NUL: what is checked is
  // what is stored.
  std::string_view chapterVerse = input.chapterVerse.substr(0, kSavedChapterVerseLength);
  chapterVerse = chapterVerse.substr(0, chapterVerse.find('\0'));
  SetField(working.reference, std::string(BookAbbreviation(book)) + " " + std::string(chapterVerse));
  for (std::size_t i = 0; i < kAnswerCount; ++i) SetField(working.answers[i], input.answers[i]);

  if (input.level && *input.level >= 1 && *input.level <= kLevelCount) {
    SetField(working.level, std::to_string(*input.level));
  } else if (input.deleted) {
    SetField(working.level, kNoLevelOfDeleted);
  } else {
    return FieldRule::LevelMissing;
  }

  if (input.correctAnswer && *input.correctAnswer >= 0 &&
      *input.correctAnswer < static_cast<int>(kAnswerCount)) {
    const char letter[] = {static_cast<char>('A' + *input.correctAnswer), '\0'};
    SetField(working.answer, letter);
  } else if (input.deleted) {
    SetField(working.answer, kNoAnswerOfDeleted);
  } else {
    return FieldRule::CorrectAnswerMissing;
  }

  if (input.deleted) return FieldRule::Accepted;

  const std::string_view question = FieldText(working.question);
  if (question.empty()) return FieldRule::QuestionMissing;
  if (HasForbiddenCharacter(question)) return FieldRule::ForbiddenCharacter;
  if (HasForbiddenCharacter(FieldText(working.reference))) return FieldRule::ForbiddenCharacter;
  if (chapterVerse.empty()) return FieldRule::ChapterVerseMissing;

  if (input.validate && book <= kLastCheckedBook) {
    switch (CheckReference(chapterVerse, book)) {
      case ReferenceCheck::ChapterInvalid: return FieldRule::ChapterInvalid;
      case ReferenceCheck::VerseInvalid: return FieldRule::VerseInvalid;
      case ReferenceCheck::Valid: break;
    }
  }

  for (std::size_t i = 0; i < kAnswerCount; ++i) {
    const std::string_view answer = FieldText(working.answers[i]);
    if (answer.empty()) return kAnswerMissing[i];
    if (HasForbiddenCharacter(answer)) return FieldRule::ForbiddenCharacter;
  }
  return FieldRule::Accepted;
}
