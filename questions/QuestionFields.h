#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Field widths in bytes; every text width counts its terminating NUL.
inline constexpr std::size_t kBookWidth = 4;
inline constexpr std::size_t kLevelWidth = 2;
inline constexpr std::size_t kAnswerWidth = 2;
inline constexpr std::size_t kReferenceWidth = 21;
inline constexpr std::size_t kQuestionWidth = 91;
inline constexpr std::size_t kAnswerTextWidth = 31;
inline constexpr std::size_t kAnswerCount = 4;

inline constexpr char kDeletedMark = 'Y';
inline constexpr char kNotDeletedMark = 'N';

// Chooses the constructor that leaves every byte of the fields unset, for fields about to be
// written whole.
inline constexpr struct UnsetFields {
} kUnsetFields;

// One question as a plain value: 8-bit text (Windows-1252 bytes) in fixed-width areas.
struct QuestionFields {
  // Every text empty, every byte behind it zero, the question not deleted.
  QuestionFields() {
#if defined(__SSE2__)
    // Whole 16-byte stores: the library's fill costs more than the record, and a file of a
    // million questions makes a million of them.
    StoreZeros(std::make_index_sequence<(sizeof(QuestionFields) + 15) / 16>());
#else
    std::memset(this, 0, sizeof(QuestionFields));
#endif
    deleted = kNotDeletedMark;
  }

  explicit QuestionFields(UnsetFields) {}

  char deleted;
  char book[kBookWidth];
  char level[kLevelWidth];
  char answer[kAnswerWidth];
  char reference[kReferenceWidth];
  char question[kQuestionWidth];
  char answers[kAnswerCount][kAnswerTextWidth];

 private:
#if defined(__SSE2__)
  // Written out store by store, the last one overlapping: as a loop it would become a call.
  template <std::size_t... Store>
  void StoreZeros(std::index_sequence<Store...>) {
    char* const bytes = reinterpret_cast<char*>(this);
    const __m128i zeros = _mm_setzero_si128();
    (_mm_storeu_si128(reinterpret_cast<__m128i*>(
                          bytes + std::min(Store * 16, sizeof(QuestionFields) - 16)),
                      zeros),
     ...);
  }
#endif
};

// Stores at most N - 1 bytes of text in a field and ends it with NUL.
template <std::size_t N>
void SetField(char (&field)[N], std::string_view text) {
  const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  if (length > 0) std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

// The text of a field, up to its NUL.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}
