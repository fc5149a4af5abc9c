#include "scripture/PlainVerseText.h"

#include <gtest/gtest.h>

TEST(PlainVerseText, KeepsTheVerseItselfWithWordsApartWhereANoteStood) {
  EXPECT_EQ(VerseBody("God<note>n</note><w>created</w>"), "God<note>n</note> <w>created</w>");
  EXPECT_EQ(VerseBody("born</q><note>a</note><q><w>Son</w>, x<note>b</note>."),
            "born</q><note>a</note> <q><w>Son</w>, x<note>b</note>.");
  EXPECT_EQ(VerseBody("<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"p1\"/><title>A Psalm.</title>"
                      "<div type=\"x-milestone\" subType=\"x-preverse\" eID=\"p1\"/>The LORD"),
            "The LORD");
  EXPECT_EQ(VerseBody("Amen. <div eID=\"g1\" osisID=\"Rev\" type=\"book\"/> <div type=\"glossary\"/>Abba"),
            "Amen. ");
  EXPECT_EQ(VerseBody("no note"), "no note");
}

TEST(PlainVerseText, MakesOneLine) {
  EXPECT_EQ(PlainVerseText("\xC2\xB6 For God so loved\n the world.  \n"), "For God so loved the world.");
  EXPECT_EQ(PlainVerseText("Yahweh\xE2\x80\x99s faithfulness"), "Yahweh\xE2\x80\x99s faithfulness");
  EXPECT_EQ(PlainVerseText(" \n "), "");
}

TEST(PlainVerseText, DropsOnlyTheWordTagsThatCarryStrongsNumbersAlone) {
  const struct {
    const char* body;
    const char* kept;
  } cases[] = {
      {"In the <w lemma=\"strong:H7225\">beginning</w> God", "In the beginning God"},
      {"<w lemma=\"strong:H0853 strong:H1254\">created</w>.", "created."},
      // Other attributes or lemmas show, or another filter takes them: the tag stays, and so
      // does its end.
      {"<w lemma=\"strong:G1 lemma.TR:logos\">word</w> <w lemma=\"strong:G2\">x</w>",
       "<w lemma=\"strong:G1 lemma.TR:logos\">word</w> x"},
      {"<w lemma=\"strong:G2\" morph=\"robinson:V\">is</w>", "<w lemma=\"strong:G2\" morph=\"robinson:V\">is</w>"},
      {"<w lemma=\"\">a</w><w lemma=\"strong:G3\"/>", "<w lemma=\"\">a</w><w lemma=\"strong:G3\"/>"},
      {"<w lemma=\"strong:H3068\">LORD</w> <divineName>x</divineName>",
       "<w lemma=\"strong:H3068\">LORD</w> <divineName>x</divineName>"},
      {"<note>n</note><wb/> &lt;w", "<note>n</note><wb/> &lt;w"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutStrongsWords(c.body), c.kept) << c.body;
}
