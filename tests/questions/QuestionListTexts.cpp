#include "tests/questions/QuestionListTexts.h"

#include "questions/QuestionList.h"
#include "tests/questions/QuestionTestFields.h"

QuestionFields Question(const std::string& text) { return FieldsOf({"C1", "1", "A", "Gen 1:1", text}); }

std::vector<std::string> Texts(const QuestionList& list) {
  std::vector<std::string> texts;
  for (const TQVREDataObj& record : list) {
    texts.push_back(std::string(FieldText(record.question)) + (record.deleted == kDeletedMark ? " (D)" : ""));
  }
  return texts;
}
