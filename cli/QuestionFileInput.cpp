#include "cli/QuestionFileInput.h"

#include <array>
#include <cerrno>

#include <unistd.h>

#include "cli/Complaint.h"
#include "questions/RegularFile.h"

namespace {

// Hands each question on a few lines behind the reader. A question just read still sits in
// the processor's store queue, piece by piece, and reading it back whole at once would wait
// for those stores; a few lines on they are done.
class LaggingVisit final : public QuestionSink {
 public:
  explicit LaggingVisit(const QuestionVisitor& visit) : visit(visit) {}

  QuestionFields& Slot() override { return slots[taken % kLag].fields; }

  void Take(std::size_t line) override {
    slots[taken % kLag].line = line;
    ++taken;
    // The slot the next line is read into holds the oldest question not yet handed on.
    if (taken >= kLag) Hand(slots[taken % kLag]);
  }

  // Hands on the questions still held.
  void Finish() {
    for (std::size_t n = taken < kLag ? 0 : taken - kLag + 1; n < taken; ++n) Hand(slots[n % kLag]);
  }

 private:
  struct Held {
    QuestionFields fields;
    std::size_t line = 0;
  };
  static constexpr std::size_t kLag = 4;

  void Hand(const Held& held) { visit(held.fields, held.line); }

  const QuestionVisitor& visit;
  std::array<Held, kLag> slots;
  std::size_t taken = 0;
};

}  // namespace

bool VisitQuestionFile(const std::string& path, const QuestionVisitor& visit) {
  const int file = OpenRegularFile(path);
  if (file < 0) {
    ComplainAboutFile(path, errno);
    return false;
  }
  LaggingVisit lagging(visit);
  int error = ReadQuestionFile(file, lagging);
  lagging.Finish();
  if (close(file) != 0 && error == 0) error = errno;
  if (error != 0) ComplainAboutFile(path, error);
  return error == 0;
}
