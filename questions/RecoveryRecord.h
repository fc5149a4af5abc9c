#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>
#include <time.h>

#include "questions/QuestionFields.h"

class QuestionList;

// The question file a recovery record belongs to, and the version of it its changes start from.
struct RecoveryOrigin {
  std::string path;
  off_t size = 0;
  timespec modified{};
  std::uint64_t hash = 0;
};

// One change to the store, as the record keeps it.
struct RecoveryChange {
  enum class Kind : std::uint8_t { Stored = 1, Added = 2, Marked = 3, RemovedLast = 4 };
  // A question given a deleted mark (or its mark back).
  struct Mark {
    std::size_t position;
    char mark;
  };

  Kind kind = Kind::Stored;
  timespec made{};
  std::size_t position = 0;  // Stored, Added (the position it took) and RemovedLast
  QuestionFields fields;     // Stored and Added
  std::vector<Mark> marks;   // Marked
};

// A change of each kind: a question stored at position, one added there at the end, marks
// given, the last question (at position) taken out.
RecoveryChange StoredChange(std::size_t position, const QuestionFields& fields);
RecoveryChange AddedChange(std::size_t position, const QuestionFields& fields);
RecoveryChange MarkedChange(std::vector<RecoveryChange::Mark> marks);
RecoveryChange RemovedLastChange(std::size_t position);

// A record of unsaved changes, appended to change by change. Each change is one frame of
// its own, written in one go and synced before Append returns, and nothing written is ever
// written again: a kill leaves at most a torn last frame, which the reading ignores.
class RecoveryRecordWriter {
 public:
  RecoveryRecordWriter() = default;
  ~RecoveryRecordWriter();
  RecoveryRecordWriter(const RecoveryRecordWriter&) = delete;
  RecoveryRecordWriter& operator=(const RecoveryRecordWriter&) = delete;

  // Starts a record at path, replacing any file there, its folder made when missing: 0, or
  // the error number.
  int Start(const std::string& path, const RecoveryOrigin& origin);
  // Goes on with the record at path after its first wholeLength bytes (a torn frame after
  // them is cut off): 0, or the error number.
  int Continue(const std::string& path, off_t wholeLength);
  // Appends change, made durable: 0, or the error number.
  int Append(const RecoveryChange& change);
  bool IsOpen() const { return fd >= 0; }
  void Close();

 private:
  int Write(const std::string& bytes);

  int fd = -1;
};

// What a record holds, as far as its frames are whole.
struct RecoveryReading {
  RecoveryOrigin origin;
  std::size_t changes = 0;
  timespec lastMade{};
  off_t wholeLength = 0;  // the bytes up to the end of the last whole frame
};

// Reads the record at path, handing each whole change in order to visit when it is set; a
// torn or damaged frame ends the reading. 0, or the error number (EINVAL for a file that is
// no record).
int ReadRecoveryRecord(const std::string& path, RecoveryReading& reading,
                       const std::function<void(const RecoveryChange&)>& visit = {});

// Does change to questions; false, with questions unchanged, when a question it names is not
// there.
bool ApplyRecoveryChange(const RecoveryChange& change, QuestionList& questions);

// The name in the recovery folder of the record of the question file at realPath.
std::string RecoveryRecordName(const std::string& realPath);
