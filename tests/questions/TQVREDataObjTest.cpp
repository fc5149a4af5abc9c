/*
 * Checks that a question record holds its own copy of the fields, and what it answers through the
 * general container element interface.
 */
#include "questions/TQVREDataObj.h"

#include <sstream>

#include <gtest/gtest.h>

#include "tests/questions/QuestionTestFields.h"

namespace {

const FieldTexts kTexts = {"C43", "3", "C", "John 11:35", "What did Jesus do?",
                           "Laughed", "Slept", "Wept", "Sang"};

TEST(TQVREDataObj, CopiesEveryFieldOfTheValue) {
  QuestionFields value = FieldsOf(kTexts, kDeletedMark);
  const TQVREDataObj record(value);
  // Changes the source after the copy; a record that still referred to it would show the new text.
  SetField(value.question, "changed later");
  EXPECT_EQ(TextsOf(record), kTexts);
  EXPECT_EQ(record.deleted, kDeletedMark);
  // Equal addresses show that Fields gives the record itself, not a copy.
  EXPECT_EQ(&record.Fields().question[0], &record.question[0]);
}

TEST(TQVREDataObj, ElementInterface) {
  const TQVREDataObj record(FieldsOf(kTexts));
  TQVREDataObj other(QuestionFields{});
  const ContainerElement& element = record;
  EXPECT_EQ(element.ClassIdentifier(), 256u);
  EXPECT_STREQ(element.ClassName(), "TQVREDataObj");
  EXPECT_EQ(element.HashValue(), 0u);
  // The two records hold different texts, yet count as equal: the comparison does not look at the
  // fields.
  EXPECT_TRUE(element.IsEqual(other));
  EXPECT_FALSE(element.IsSortable());
  EXPECT_FALSE(element.IsAssociation());
  std::ostringstream out;
  out << element;
  EXPECT_EQ(out.str(), "\"");

  int visits = 0;
  // A single element acts as a container of one, so iteration and searches visit only the object
  // itself.
  other.ForEach([&](ContainerElement& visited) {
    EXPECT_EQ(&visited, &other);
    ++visits;
  });
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(other.FirstThat([](const ContainerElement&) { return true; }), &other);
  EXPECT_EQ(other.LastThat([](const ContainerElement&) { return false; }), nullptr);
}

}  // namespace
