#include "cli/Utf8Escapes.h"

#include <cstring>
#include <string>
#include <string_view>

#include <csv.h>
#include <gtest/gtest.h>

#include "cli/JsonText.h"
#include "codepage/Windows1252Utf8.h"
#include "questions/QuestionFields.h"

namespace {

std::string Written(std::string_view windows1252, const Utf8Forms& forms, std::size_t longest) {
  std::string out(longest * windows1252.size() + kUtf8Slack, '\0');
  out.resize(static_cast<std::size_t>(WriteUtf8(windows1252, forms, out.data()) - out.data()));
  return out;
}

// Every byte, alone and inside runs long enough to go across sixteen at a time, written as
// libcsv quotes a value and as nlohmann-json dumps a string.
TEST(Utf8Escapes, WriteEveryByteAsTheLibrariesDo) {
  for (int b = 1; b < 256; ++b) {
    const std::string runs(19, 'x');
    for (const std::string& text : {std::string(1, static_cast<char>(b)),
                                    runs + static_cast<char>(b) + runs + static_cast<char>(b)}) {
      std::string utf8;
      AppendUtf8(text, utf8);
      std::string quoted(2 * utf8.size() + 2, '\0');
      quoted.resize(csv_write(quoted.data(), quoted.size(), utf8.data(), utf8.size()));
      EXPECT_EQ('"' + Written(text, CsvValueForms(), kLongestCsvValueForm) + '"', quoted) << b;
      EXPECT_EQ('"' + Written(text, JsonStringForms(), kLongestJsonStringForm) + '"',
                JsonText(utf8))
          << b;
    }
  }
}

TEST(Utf8Escapes, ATextEndsAtItsFirstNul) {
  const std::string field = std::string(20, 'a') + '\0' + "after";
  EXPECT_EQ(Written(field, CsvValueForms(), kLongestCsvValueForm), std::string(20, 'a'));
  EXPECT_EQ(Written(std::string_view("\xE9\0\xE9", 3), CsvValueForms(), kLongestCsvValueForm),
            "\xC3\xA9");
}

// A field of a record written whole gives what WriteUtf8 gives for it, wherever its NUL falls
// (or with none) and wherever a byte that needs a form stands before it; the bytes behind the
// NUL are left over from an earlier line.
template <std::size_t Width>
void ExpectFieldWrittenAsItsText(char (&field)[Width]) {
  for (std::size_t end = 0; end <= Width; ++end) {
    for (std::size_t special = 0; special <= end; ++special) {
      for (const char byte : {'"', '\\', '\n', '\xE9'}) {
        std::memset(field, '"', Width);
        if (end < Width) field[end] = '\0';
        for (std::size_t n = 0; n < end; ++n) field[n] = n == special ? byte : 'a';
        std::string out(kLongestJsonStringForm * Width + kUtf8Slack + kFieldSlack, '\0');
        out.resize(static_cast<std::size_t>(
            WriteFieldUtf8<Width>(field, JsonStringForms(), out.data()) - out.data()));
        EXPECT_EQ(out, Written(std::string_view(field, Width), JsonStringForms(),
                               kLongestJsonStringForm))
            << Width << " wide, NUL at " << end << ", byte at " << special;
      }
    }
  }
}

TEST(Utf8Escapes, AFieldWrittenWholeGivesItsText) {
  QuestionFields record;
  ExpectFieldWrittenAsItsText(record.level);
  ExpectFieldWrittenAsItsText(record.reference);
  ExpectFieldWrittenAsItsText(record.question);
  ExpectFieldWrittenAsItsText(record.answers[kAnswerCount - 1]);  // the last bytes of the record
}

}  // namespace
