/*
 * Works out by plain position rules what a question line or file should become, as text to compare
 * with the program's results. RewriteFile cleans a whole file and passes each line to
 * AppendRewrittenLine; AppendFileLine goes through the program's own writer instead.
 */
#include "fuzz/QuestionLineOracle.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "questions/QuestionLineWriter.h"

namespace {

constexpr std::array<std::size_t, 9> kWidths = {
    kBookWidth,       kLevelWidth,      kAnswerWidth,     kReferenceWidth, kQuestionWidth,
    kAnswerTextWidth, kAnswerTextWidth, kAnswerTextWidth, kAnswerTextWidth};
constexpr std::size_t kSeparatorLength = 2;

}  // namespace

void AppendRewrittenLine(std::string_view line, std::string& out) {
  line = line.substr(0, line.find('\n'));
  out += '"';
  std::size_t position = 1;
  for (std::size_t i = 0; i < kWidths.size(); ++i) {
    if (i > 0) out += "\",\"";
    // Fields past the line's end stay empty but keep their separators, so nine always come out.
    if (position >= line.size()) continue;
    const std::size_t quote = std::min(line.find('"', position), line.size());
    const std::string_view kept = line.substr(position, std::min(quote - position, kWidths[i] - 1));
    out.append(kept.substr(0, kept.find('\0')));
    // In "a","b" the first field's quote is at 2, so the next field starts at 5.
    position = std::min(quote + 1 + kSeparatorLength, line.size());
  }
  out += '"';
}

void RewriteFile(std::string_view bytes, std::string& file) {
  static std::string text;
  text = bytes.substr(0, bytes.find('\x1a'));
  std::erase(text, '\r');
  file.clear();
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    AppendRewrittenLine(rest.substr(0, end), file);
    file += "\r\n";
    // Without the npos case, end + 1 would wrap to 0 and the loop would never end.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
}

void AppendFileLine(const QuestionFields& fields, std::string& file) {
  static char line[kQuestionLineRoom];
  const char* const lineFeed = WriteQuestionLine(fields, line) - 1;  // written as CR LF
  file.append(line, static_cast<std::size_t>(lineFeed - line));
  file += "\r\n";
}
