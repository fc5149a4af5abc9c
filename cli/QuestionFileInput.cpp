/*
 * Opens a question file, hands its questions to a visitor and complains at most once about a
 * failure.
 */
#include "cli/QuestionFileInput.h"

#include <cerrno>

#include <unistd.h>

#include "cli/Complaint.h"
#include "questions/RegularFile.h"

bool VisitQuestionFile(const std::string& path, const QuestionVisitor& visit) {
  const int file = OpenRegularFile(path);
  if (file < 0) {
    ComplainAboutFile(path, errno);
    return false;
  }
  int error = ReadQuestionFile(file, visit);
  // A failed close counts only if reading succeeded, so the first error is the one reported.
  if (close(file) != 0 && error == 0) error = errno;
  if (error != 0) ComplainAboutFile(path, error);
  return error == 0;
}
