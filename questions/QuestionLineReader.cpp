#include "questions/QuestionLineReader.h"

#include <algorithm>
#include <cstring>

namespace {
// The comma and the opening quote between two fields.
constexpr std::size_t kSeparatorLength = 2;

// Level and answer hold one character: their closing quote is looked for without a call.
const char* FindQuote(const char* from, const char* end) {
  if (end - from >= 2) {
    if (from[0] == '"') return from;
    if (from[1] == '"') return from + 1;
  }
  return static_cast<const char*>(std::memchr(from, '"', static_cast<std::size_t>(end - from)));
}
}  // namespace

QuestionLineReader::QuestionLineReader(QuestionFields& fields)
    : fields(fields),
      order{{{fields.book, kBookWidth},
             {fields.level, kLevelWidth},
             {fields.answer, kAnswerWidth},
             {fields.reference, kReferenceWidth},
             {fields.question, kQuestionWidth},
             {fields.answers[0], kAnswerTextWidth},
             {fields.answers[1], kAnswerTextWidth},
             {fields.answers[2], kAnswerTextWidth},
             {fields.answers[3], kAnswerTextWidth}}} {
  Start();
}

void QuestionLineReader::Start() {
  for (const Field& field : order) field.text[0] = '\0';
  current = 0;
  length = 0;
  skipping = 1;  // the opening quote, whatever character stands there
}

void QuestionLineReader::Feed(std::string_view piece) {
  const char* next = piece.data();
  const char* const end = next + piece.size();
  // Locals, so the loop keeps its state in registers.
  std::size_t field = current;
  std::size_t kept = length;
  std::size_t skip = skipping;
  while (next != end && field < kFieldCount) {
    if (skip > 0) {
      const std::size_t skipped = std::min(skip, static_cast<std::size_t>(end - next));
      next += skipped;
      skip -= skipped;
      continue;
    }
    const Field& target = order[field];
    const char* const quote = FindQuote(next, end);
    const char* const stop = quote != nullptr ? quote : end;
    const std::size_t taken =
        std::min(static_cast<std::size_t>(stop - next), target.width - 1 - kept);
    std::memcpy(target.text + kept, next, taken);
    kept += taken;
    target.text[kept] = '\0';
    if (quote == nullptr) break;
    next = quote + 1;
    ++field;
    kept = 0;
    // Step over the separator at once when it is all here.
    if (end - next >= static_cast<std::ptrdiff_t>(kSeparatorLength)) {
      next += kSeparatorLength;
    } else {
      skip = kSeparatorLength;
    }
  }
  current = field;
  length = kept;
  skipping = skip;
}

void QuestionLineReader::Finish() {
  fields.deleted = kNotDeletedMark;
  current = kFieldCount;
}

void ParseQuestionLine(std::string_view line, QuestionFields& fields) {
  QuestionLineReader reader(fields);
  reader.Feed(line.substr(0, line.find('\n')));
  reader.Finish();
}
