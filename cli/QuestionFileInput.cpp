#include "cli/QuestionFileInput.h"

#include <cerrno>
#include <cstdint>
#include <string_view>

#include <unistd.h>

#include "cli/Complaint.h"
#include "cli/InputFile.h"
#include "cli/MemoryFile.h"
#include "files/ReadFully.h"
#include "questions/CopyExpandFile.h"
#include "questions/QuestionList.h"
#include "questions/RegularFile.h"
#include "questions/SzddExpansion.h"

namespace {

// Whether the open file begins where it stands as one compressed in the SZDD format, as a
// backup may be. A stream, which cannot be looked at before it is read, is taken as plain.
bool IsCompressed(int file) {
  char head[kSzddMagic.size()];
  const off_t at = ::lseek(file, 0, SEEK_CUR);
  return at >= 0 && ReadFully(file, head, sizeof head, at) == static_cast<ssize_t>(sizeof head) &&
         std::string_view(head, sizeof head) == kSzddMagic;
}

// True for 0; otherwise false after a line naming the file and the error.
bool Said(const std::string& path, int error) {
  if (error != 0) ComplainAboutFile(path, error);
  return error == 0;
}

// The questions of a compressed file, expanded into memory as Restore expands a backup.
bool VisitExpanded(const std::string& path, int file, const QuestionVisitor& visit) {
  std::string compressed;
  MemoryFile expanded;
  int error = ReadToEnd(file, compressed);
  if (error == 0 && !expanded.IsOpen()) error = expanded.Error();
  if (error != 0) return Said(path, error);
  const std::int32_t size = CopyExpandBytes(
      compressed, [&expanded](std::string_view block) { return expanded.Write(block); });
  if (size < 0 && expanded.Error() == 0) {
    Complain(path + ": " + CopyErrorText(size));
    return false;
  }
  compressed = std::string();
  const int rewound = expanded.Rewound();
  return Said(path, rewound < 0 ? expanded.Error() : ReadQuestionFile(rewound, visit));
}

}  // namespace

bool VisitQuestionFile(const std::string& path, const QuestionVisitor& visit) {
  const int file = OpenInput(path);
  if (file < 0) {
    ComplainAboutFile(path, errno);
    return false;
  }
  bool read;
  if (IsCompressed(file)) {
    read = VisitExpanded(path, file, visit);
    close(file);
  } else {
    int error = ReadQuestionFile(file, visit);
    if (close(file) != 0 && error == 0) error = errno;
    read = Said(path, error);
  }
  return read;
}

bool LoadQuestionFile(const std::string& path, QuestionList& list) {
  return VisitQuestionFile(path, [&list](const QuestionFields& question, std::size_t) {
    list.AppendQuestion(question);
  });
}
