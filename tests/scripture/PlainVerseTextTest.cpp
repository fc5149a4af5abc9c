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
