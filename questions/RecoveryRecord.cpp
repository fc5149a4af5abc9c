#include "questions/RecoveryRecord.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "files/FileCalls.h"
#include "files/ReplacementFile.h"
#include "questions/QuestionList.h"
#include "questions/RegularFile.h"

namespace {

constexpr std::string_view kMagic = "QVRREC1\n";
// A frame: the payload's length, its hash, the payload.
constexpr std::size_t kFrameHead = sizeof(std::uint32_t) + sizeof(std::uint64_t);
constexpr std::string_view kRecordExtension = ".rec";

std::uint64_t PayloadHash(std::string_view payload) { return std::hash<std::string_view>{}(payload); }

template <typename Value>
void Put(std::string& bytes, Value value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutTime(std::string& bytes, const timespec& time) {
  Put<std::int64_t>(bytes, time.tv_sec);
  Put<std::int64_t>(bytes, time.tv_nsec);
}

std::string Framed(const std::string& payload) {
  std::string frame;
  frame.reserve(kFrameHead + payload.size());
  Put<std::uint32_t>(frame, static_cast<std::uint32_t>(payload.size()));
  Put<std::uint64_t>(frame, PayloadHash(payload));
  return frame + payload;
}

std::string OriginPayload(const RecoveryOrigin& origin) {
  std::string payload;
  Put<std::int64_t>(payload, origin.size);
  PutTime(payload, origin.modified);
  Put<std::uint64_t>(payload, origin.hash);
  return payload + origin.path;
}

std::string ChangePayload(const RecoveryChange& change) {
  std::string payload;
  Put<std::uint8_t>(payload, static_cast<std::uint8_t>(change.kind));
  PutTime(payload, change.made);
  Put<std::uint64_t>(payload, change.position);
  switch (change.kind) {
    case RecoveryChange::Kind::Stored:
    case RecoveryChange::Kind::Added:
      payload.append(reinterpret_cast<const char*>(&change.fields), sizeof change.fields);
      break;
    case RecoveryChange::Kind::Marked:
      Put<std::uint64_t>(payload, change.marks.size());
      for (const RecoveryChange::Mark& mark : change.marks) {
        Put<std::uint64_t>(payload, mark.position);
        Put<char>(payload, mark.mark);
      }
      break;
    case RecoveryChange::Kind::RemovedLast:
      break;
  }
  return payload;
}

// Takes values from the front of bytes; once short, every later take fails too.
class Taker {
 public:
  explicit Taker(std::string_view bytes) : bytes(bytes) {}

  template <typename Value>
  bool Take(Value& value) {
    if (!whole || bytes.size() < sizeof value) return whole = false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
  }
  bool TakeTime(timespec& time) {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    if (!Take(seconds) || !Take(nanoseconds)) return false;
    time.tv_sec = static_cast<time_t>(seconds);
    time.tv_nsec = static_cast<long>(nanoseconds);
    return true;
  }
  // The next frame's payload; false at the end or at a torn or damaged frame.
  bool TakeFrame(std::string_view& payload) {
    std::uint32_t length = 0;
    std::uint64_t hash = 0;
    if (!Take(length) || !Take(hash) || bytes.size() < length) return whole = false;
    payload = bytes.substr(0, length);
    bytes.remove_prefix(length);
    return PayloadHash(payload) == hash || (whole = false);
  }
  std::string_view Rest() const { return bytes; }
  bool Whole() const { return whole && bytes.empty(); }

 private:
  std::string_view bytes;
  bool whole = true;
};

bool TakeOrigin(std::string_view payload, RecoveryOrigin& origin) {
  Taker taker(payload);
  std::int64_t size = 0;
  if (!taker.Take(size) || !taker.TakeTime(origin.modified) || !taker.Take(origin.hash)) return false;
  origin.size = static_cast<off_t>(size);
  origin.path = std::string(taker.Rest());
  return true;
}

bool TakeChange(std::string_view payload, RecoveryChange& change) {
  Taker taker(payload);
  std::uint8_t kind = 0;
  std::uint64_t position = 0;
  if (!taker.Take(kind) || !taker.TakeTime(change.made) || !taker.Take(position)) return false;
  change.kind = static_cast<RecoveryChange::Kind>(kind);
  change.position = static_cast<std::size_t>(position);
  change.marks.clear();
  switch (change.kind) {
    case RecoveryChange::Kind::Stored:
    case RecoveryChange::Kind::Added:
      return taker.Take(change.fields) && taker.Whole();
    case RecoveryChange::Kind::Marked: {
      std::uint64_t count = 0;
      if (!taker.Take(count) || count > taker.Rest().size()) return false;
      change.marks.resize(static_cast<std::size_t>(count));
      for (RecoveryChange::Mark& mark : change.marks) {
        std::uint64_t markPosition = 0;
        if (!taker.Take(markPosition) || !taker.Take(mark.mark)) return false;
        mark.position = static_cast<std::size_t>(markPosition);
      }
      return taker.Whole();
    }
    case RecoveryChange::Kind::RemovedLast:
      return taker.Whole();
  }
  return false;
}

}  // namespace

RecoveryChange StoredChange(std::size_t position, const QuestionFields& fields) {
  RecoveryChange change;
  change.kind = RecoveryChange::Kind::Stored;
  change.position = position;
  change.fields = fields;
  return change;
}

RecoveryChange AddedChange(std::size_t position, const QuestionFields& fields) {
  RecoveryChange change = StoredChange(position, fields);
  change.kind = RecoveryChange::Kind::Added;
  return change;
}

RecoveryChange MarkedChange(std::vector<RecoveryChange::Mark> marks) {
  RecoveryChange change;
  change.kind = RecoveryChange::Kind::Marked;
  change.marks = std::move(marks);
  return change;
}

RecoveryChange RemovedLastChange(std::size_t position) {
  RecoveryChange change;
  change.kind = RecoveryChange::Kind::RemovedLast;
  change.position = position;
  return change;
}

RecoveryRecordWriter::~RecoveryRecordWriter() { Close(); }

void RecoveryRecordWriter::Close() {
  if (fd >= 0) TheFileCalls().close(fd);
  fd = -1;
}

int RecoveryRecordWriter::Start(const std::string& path, const RecoveryOrigin& origin) {
  Close();
  std::error_code noFolder;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), noFolder);
  fd = TheFileCalls().open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  if (const int error = Write(std::string(kMagic) + Framed(OriginPayload(origin)))) return error;
  // The record's name must survive a crash as well as its bytes.
  return SyncFolderOf(path);
}

int RecoveryRecordWriter::Continue(const std::string& path, off_t wholeLength) {
  Close();
  fd = TheFileCalls().open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  if (::ftruncate(fd, wholeLength) != 0) {
    const int error = errno;
    Close();
    return error;
  }
  return 0;
}

int RecoveryRecordWriter::Append(const RecoveryChange& change) {
  return Write(Framed(ChangePayload(change)));
}

int RecoveryRecordWriter::Write(const std::string& bytes) {
  if (fd < 0) return EBADF;
  FileCalls& calls = TheFileCalls();
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const ssize_t written = calls.write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return calls.fdatasync(fd) == 0 ? 0 : errno;
}

int ReadRecoveryRecord(const std::string& path, RecoveryReading& reading,
                       const std::function<void(const RecoveryChange&)>& visit) {
  const int file = OpenRegularFile(path);
  if (file < 0) return errno;
  std::string bytes;
  const int error = ReadToEnd(file, bytes);
  ::close(file);
  if (error != 0) return error;
  if (std::string_view(bytes).substr(0, kMagic.size()) != kMagic) return EINVAL;
  Taker taker(std::string_view(bytes).substr(kMagic.size()));
  std::string_view payload;
  if (!taker.TakeFrame(payload) || !TakeOrigin(payload, reading.origin)) return EINVAL;
  reading.changes = 0;
  reading.wholeLength = static_cast<off_t>(bytes.size() - taker.Rest().size());
  RecoveryChange change;
  while (taker.TakeFrame(payload) && TakeChange(payload, change)) {
    ++reading.changes;
    reading.lastMade = change.made;
    reading.wholeLength = static_cast<off_t>(bytes.size() - taker.Rest().size());
    if (visit) visit(change);
  }
  return 0;
}

bool ApplyRecoveryChange(const RecoveryChange& change, QuestionList& questions) {
  const std::size_t count = questions.QuestionCount();
  switch (change.kind) {
    case RecoveryChange::Kind::Stored:
      if (change.position >= count) return false;
      questions.QuestionAt(change.position).Fields() = change.fields;
      return true;
    case RecoveryChange::Kind::Added:
      // The question goes at the end wherever that now is.
      questions.AppendQuestion(change.fields);
      return true;
    case RecoveryChange::Kind::Marked:
      for (const RecoveryChange::Mark& mark : change.marks) {
        if (mark.position >= count) return false;
      }
      for (const RecoveryChange::Mark& mark : change.marks) {
        questions.QuestionAt(mark.position).deleted = mark.mark;
      }
      return true;
    case RecoveryChange::Kind::RemovedLast:
      if (change.position + 1 != count) return false;
      questions.RemoveLastQuestion();
      return true;
  }
  return false;
}

std::string RecoveryRecordName(const std::string& realPath) {
  char name[17];
  std::snprintf(name, sizeof name, "%016llx",
                static_cast<unsigned long long>(std::hash<std::string>{}(realPath)));
  return std::string(name) + std::string(kRecordExtension);
}
