#include "editing/QuestionFieldRules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "editing/QuestionButtons.h"
#include "reference/BookList.h"
#include "reference/CheckReference.h"

namespace {

constexpr int kLevelCount = static_cast<int>(kLevelDigits.size());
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

// The forbidden characters of a text as bits, and its length: up to its first NUL when
// AtNul, else all of it. A bank checked whole runs this on every text of every question, so
// it goes 16 bytes at a time, the last 16 overlapping those before; only a text shorter than
// that is looked at one character at a time. Inline, so that its constants stay in registers
// from one text of a question to the next. Against the byte loop alone, qvr check of a million
// questions takes 0.79 of its wall time and 0.86 of its processor time (the medians of 100
// runs of each in turn; 0.15 s for 0.20 s of wall time).
struct TextScan {
  unsigned found = 0;
  std::size_t length = 0;
};
template <bool AtNul>
[[gnu::always_inline]] inline TextScan ScanText(std::string_view text) {
  TextScan scan;
  std::size_t at = 0;
#if defined(__SSE2__)
  // Scans the 16 bytes from offset but those of the mask done; true when a NUL ends the text.
  const auto scanBlock = [&scan, text](std::size_t offset, unsigned done) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + offset));
    const auto is = [&block](char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); };
    const __m128i forbidden = _mm_or_si128(_mm_or_si128(_mm_or_si128(is('\\'), is('"')),
                                                        _mm_or_si128(is('\n'), is('\r'))),
                                           is('\x1a'));
    unsigned found = static_cast<unsigned>(_mm_movemask_epi8(forbidden)) & ~done;
    const unsigned nul = AtNul ? static_cast<unsigned>(_mm_movemask_epi8(is('\0'))) & ~done : 0;
    if (nul != 0) found &= (nul & (0u - nul)) - 1;  // the bytes before the first NUL
    for (; found != 0; found &= found - 1) {
      scan.found |= kForbiddenBits[static_cast<unsigned char>(text[offset + __builtin_ctz(found)])];
    }
    if (nul != 0) scan.length = offset + static_cast<std::size_t>(__builtin_ctz(nul));
    return nul != 0;
  };
  if (text.size() >= 16) {
    for (; at + 16 <= text.size(); at += 16) {
      if (scanBlock(at, 0)) return scan;
    }
    scan.length = text.size();
    if (at < text.size()) scanBlock(text.size() - 16, (1u << (16 - (text.size() - at))) - 1);
    return scan;
  }
#endif
  for (; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (AtNul && c == 0) break;
    scan.found |= kForbiddenBits[c];
  }
  scan.length = at;
  return scan;
}

ForbiddenCharacter FirstForbiddenCharacter(unsigned found) {
  if ((found & kBackslashBit) != 0) return ForbiddenCharacter::Backslash;
  if ((found & kDoubleQuoteBit) != 0) return ForbiddenCharacter::DoubleQuote;
  if ((found & kLineFeedBit) != 0) return ForbiddenCharacter::LineFeed;
  if ((found & kCarriageReturnBit) != 0) return ForbiddenCharacter::CarriageReturn;
  return (found & kEndOfTextBit) != 0 ? ForbiddenCharacter::EndOfText : ForbiddenCharacter::None;
}

// A text as its field would store it, cut to the field's width and at a NUL, and whether it
// holds a forbidden character, found in one pass.
struct StoredText {
  std::string_view text;
  bool forbidden = false;
};
template <std::size_t Width>
StoredText StoreText(std::string_view text) {
  text = text.substr(0, Width - 1);
  const TextScan scan = ScanText<true>(text);
  return {text.substr(0, scan.length), scan.found != 0};
}

// Like every text of the record, the chapter and verse end at a NUL: what is checked is what
// is stored.
StoredText SavedChapterVerse(const QuestionInputView& input) {
  return StoreText<kSavedChapterVerseLength + 1>(input.chapterVerse);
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

// What the reference field keeps: the book's abbreviation, a blank, the chapter and verse,
// as far as each fits.
struct ReferenceParts {
  std::string_view abbreviation;
  bool blank = false;
  std::string_view chapterVerse;
};
ReferenceParts PartsOfReference(int book, std::string_view chapterVerse) {
  ReferenceParts parts;
  parts.abbreviation = BookAbbreviation(book).substr(0, kReferenceWidth - 1);
  parts.blank = parts.abbreviation.size() < kReferenceWidth - 1;
  parts.chapterVerse = chapterVerse.substr(
      0, kReferenceWidth - 1 - parts.abbreviation.size() - (parts.blank ? 1 : 0));
  return parts;
}

void StoreReference(int book, std::string_view chapterVerse, char (&reference)[kReferenceWidth]) {
  const ReferenceParts parts = PartsOfReference(book, chapterVerse);
  char* end = std::copy(parts.abbreviation.begin(), parts.abbreviation.end(), reference);
  if (parts.blank) *end++ = ' ';
  *std::copy(parts.chapterVerse.begin(), parts.chapterVerse.end(), end) = '\0';
}

// Whether the reference field stored would hold a forbidden character, looked for in its
// parts where they stand; the chapter and verse were scanned when they were stored.
bool ReferenceHoldsForbidden(int book, const StoredText& chapterVerse) {
  const ReferenceParts parts = PartsOfReference(book, chapterVerse.text);
  if (ScanText<false>(parts.abbreviation).found != 0) return true;
  if (parts.chapterVerse.size() == chapterVerse.text.size()) return chapterVerse.forbidden;
  return ScanText<false>(parts.chapterVerse).found != 0;
}

}  // namespace

ForbiddenCharacter FindForbiddenCharacter(std::string_view text) {
  return FirstForbiddenCharacter(ScanText<false>(text).found);
}

FieldRule CheckQuestionFields(const QuestionInput& input, QuestionFields& working) {
  const QuestionInputView view = {input.deleted,      input.validate,
                                  input.bookPosition, input.question,
                                  input.chapterVerse, {input.answers[0], input.answers[1],
                                                       input.answers[2], input.answers[3]},
                                  input.level,        input.correctAnswer};
  return CheckQuestionFields(view, working);
}

FieldRule CheckQuestionFields(const QuestionInputView& input) {
  const int book = StoredBook(input);
  if (book == kNoBook) return FieldRule::BookMissing;
  if (input.deleted) return FieldRule::Accepted;
  if (!HasLevel(input)) return FieldRule::LevelMissing;
  if (!HasCorrectAnswer(input)) return FieldRule::CorrectAnswerMissing;

  const StoredText question = StoreText<kQuestionWidth>(input.question);
  if (question.text.empty()) return FieldRule::QuestionMissing;
  if (question.forbidden) return FieldRule::ForbiddenCharacter;
  const StoredText chapterVerse = SavedChapterVerse(input);
  if (ReferenceHoldsForbidden(book, chapterVerse)) return FieldRule::ForbiddenCharacter;
  if (chapterVerse.text.empty()) return FieldRule::ChapterVerseMissing;

  if (input.validate && book <= kLastCheckedBook) {
    switch (CheckReference(chapterVerse.text, book)) {
      case ReferenceCheck::ChapterInvalid: return FieldRule::ChapterInvalid;
      case ReferenceCheck::VerseInvalid: return FieldRule::VerseInvalid;
      case ReferenceCheck::Valid: break;
    }
  }

  for (std::size_t i = 0; i < kAnswerCount; ++i) {
    const StoredText answer = StoreText<kAnswerTextWidth>(input.answers[i]);
    if (answer.text.empty()) return kAnswerMissing[i];
    if (answer.forbidden) return FieldRule::ForbiddenCharacter;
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
  StoreReference(book, SavedChapterVerse(input).text, working.reference);
  for (std::size_t i = 0; i < kAnswerCount; ++i) SetField(working.answers[i], input.answers[i]);

  if (rule == FieldRule::LevelMissing) return rule;
  if (HasLevel(input)) {
    const char digit[] = {kLevelDigits[static_cast<std::size_t>(*input.level - 1)], '\0'};
    SetField(working.level, digit);
  } else {
    SetField(working.level, kNoLevelOfDeleted);
  }

  if (rule == FieldRule::CorrectAnswerMissing) return rule;
  if (HasCorrectAnswer(input)) {
    const char letter[] = {kAnswerLetters[static_cast<std::size_t>(*input.correctAnswer)], '\0'};
    SetField(working.answer, letter);
  } else {
    SetField(working.answer, kNoAnswerOfDeleted);
  }
  return rule;
}
