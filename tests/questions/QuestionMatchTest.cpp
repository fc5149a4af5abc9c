#include "questions/QuestionMatch.h"

#include <gtest/gtest.h>

#include "tests/questions/QuestionTestFields.h"

namespace {

// Level 2, in Exodus; "Tabernacle" in the question, "Moïse" in answer C.
const QuestionFields kQuestion = FieldsOf({"C2", "2", "C", "Ex 25:9", "Who built the Tabernacle's ark?",
                                           "Aaron", "Bezalel", "Mo\xEFse", "\xC9lis\xE9" "e \xDF"});

struct Case {
  const char* what;
  MatchCriteria criteria;
  bool matches;
};

MatchCriteria Text(const char* text, MatchCase letterCase = MatchCase::Ignore,
                   MatchWords words = MatchWords::Anywhere) {
  MatchCriteria criteria;
  criteria.text = text;
  criteria.letterCase = letterCase;
  criteria.words = words;
  return criteria;
}

MatchCriteria In(const char* text, unsigned fields) {
  MatchCriteria criteria = Text(text);
  criteria.fields = fields;
  return criteria;
}

MatchCriteria AtLevel(const char* text, int level) {
  MatchCriteria criteria = Text(text);
  criteria.level = level;
  return criteria;
}

TEST(QuestionMatch, MatchesAsTheCriteriaSay) {
  constexpr auto kExact = MatchCase::Exact;
  constexpr auto kWhole = MatchWords::Whole;
  const Case cases[] = {
      {"case folded", Text("TABERNACLE"), true},
      {"case exact, other case", Text("tabernacle", kExact), false},
      {"case exact, same case", Text("Tabernacle", kExact), true},
      {"accented capital folds to small", Text("MO\xCFSE"), true},
      {"accented small folds to capital", Text("\xE9lis\xE9"), true},
      {"accented, case exact", Text("MO\xCFSE", kExact), false},
      {"accent is not its bare letter", Text("moise"), false},
      {"sharp s has no capital", Text("SS"), false},
      {"sharp s matches itself", Text("\xDF"), true},
      {"part of a word", Text("aber"), true},
      {"whole word, part of one", Text("aber", kExact, kWhole), false},
      {"whole word ends at an apostrophe", Text("tabernacle", MatchCase::Ignore, kWhole), true},
      {"whole word at the field's start", Text("who", MatchCase::Ignore, kWhole), true},
      {"whole word at the field's end", Text("ark", MatchCase::Ignore, kWhole), true},
      {"accented letters join a word", Text("lis", MatchCase::Ignore, kWhole), false},
      {"whole word in an answer", Text("bezalel", MatchCase::Ignore, kWhole), true},
      {"several words", Text("built the"), true},
      {"reference", Text("25:9"), true},
      {"not there", Text("Moses"), false},
      {"longer than any field", Text("Who built the Tabernacle's ark? Who built the Tabernacle's ark?"), false},
      {"question only, text in answers", In("bezalel", kMatchQuestion), false},
      {"answers only", In("bezalel", kMatchAnswers), true},
      {"answers only, text in question", In("ark", kMatchAnswers), false},
      {"reference only", In("ex 25", kMatchReference), true},
      {"reference only, text in question", In("who", kMatchReference), false},
      {"no field", In("who", 0), false},
      {"level matches", AtLevel("ark", 2), true},
      {"other level", AtLevel("ark", 3), false},
      {"empty text, any level", Text(""), true},
      {"empty text, other level", AtLevel("", 4), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestionMatcher(c.criteria).Matches(kQuestion), c.matches) << c.what;
  }
}

// A match starting in every place of a full question field, and one past its end, which is
// the next field and must not be found.
TEST(QuestionMatch, FindsTextInEveryPlaceOfAFullField) {
  for (std::size_t at = 0; at + 3 <= kQuestionWidth - 1; ++at) {
    std::string text(kQuestionWidth - 1, '.');
    text.replace(at, 3, "aRk");
    QuestionFields fields = FieldsOf({"C1", "1", "A", "Gen 1:1", text});
    EXPECT_TRUE(QuestionMatcher(Text("ARK")).Matches(fields)) << at;
    EXPECT_FALSE(QuestionMatcher(Text("ARK", MatchCase::Exact)).Matches(fields)) << at;
  }
  QuestionFields fields = FieldsOf({"C1", "1", "A", "Gen 1:1", "", "ark"});
  EXPECT_FALSE(QuestionMatcher(In("ark", kMatchQuestion)).Matches(fields));
}

TEST(QuestionMatch, FoldsEveryCapitalOfTheCodePage) {
  const auto& lower = Windows1252LowerCase();
  const std::pair<unsigned char, unsigned char> pairs[] = {
      {'A', 'a'}, {'Z', 'z'}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF},
      {0xC0, 0xE0}, {0xC9, 0xE9}, {0xD6, 0xF6}, {0xD8, 0xF8}, {0xDE, 0xFE}};
  for (const auto& [capital, small] : pairs) {
    EXPECT_EQ(lower[capital], small) << int{capital};
    EXPECT_EQ(lower[small], small) << int{small};
  }
  for (int unchanged : {0xD7, 0xDF, 0xB5, 0xF7, 0x40, 0x5B}) EXPECT_EQ(lower[unchanged], unchanged);
  for (int word : {0x61, 0x30, 0x39, 0x8A, 0xB5, 0xDF, 0xFF, 0xAA}) {
    EXPECT_TRUE(IsWindows1252WordByte(static_cast<unsigned char>(word))) << word;
  }
  for (int other : {0x20, 0x27, 0x2D, 0xD7, 0xF7, 0xA0, 0x92, 0xB2}) {
    EXPECT_FALSE(IsWindows1252WordByte(static_cast<unsigned char>(other))) << other;
  }
}

}  // namespace
