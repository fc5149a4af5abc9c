#include "cli/QuestionFileInput.h"

#include <cerrno>

#include <unistd.h>

#include "cli/Complaint.h"
#include "questions/QuestionList.h"
#include "questions/RegularFile.h"

bool VisitQuestionFile(const std::string& path, const QuestionVisitor& visit) {
  const int file = OpenRegularFile(path);
  if (file < 0) {
    ComplainAboutFile(path, errno);
    return false;
  }
  int error = ReadQuestionFile(file, visit);
  if (close(file) != 0 && error == 0) error = errno;
  if (error != 0) ComplainAboutFile(path, error);
  return error == 0;
}

bool LoadQuestionFile(const std::string& path, QuestionList& list) {
  return VisitQuestionFile(path, [&list](const QuestionFields& question, std::size_t) {
    list.AppendQuestion(question);
  });
}
