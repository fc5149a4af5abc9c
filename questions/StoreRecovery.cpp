#include "questions/StoreRecovery.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "files/ErrorText.h"
#include "files/FileVersion.h"
#include "files/UserMessage.h"
#include "questions/QuestionStore.h"

namespace {

constexpr const char* kRecoverTitle = "Recover Unsaved Changes";
constexpr const char* kRecordFailedTitle = "Recovery Record";
constexpr const char* kRecordFailedText =
    "The changes from now on cannot be kept for recovery after a crash; editing goes on. --";

// The record being written, and whether it failed.
struct ActiveRecord {
  RecoveryRecordWriter writer;
  std::string path;
  bool failed = false;
};

ActiveRecord& Active() {
  static ActiveRecord active;
  return active;
}

std::string RealPathOf(const std::string& path) {
  std::error_code unresolved;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, unresolved);
  return unresolved ? path : real.string();
}

RecoveryOrigin OriginOfOpenFile() {
  FileVersion& version = OpenedVersion();
  HashVersion(CurrentFilePath(), version);
  return RecoveryOrigin{RealPathOf(CurrentFilePath()), version.size, version.modified, version.hash};
}

void Fail(ActiveRecord& active, int error, TWindow* owner) {
  active.failed = true;
  active.writer.Close();
  ShowUserMessage(owner, kRecordFailedText + ErrorText(error) + "Record = " + active.path,
                  kRecordFailedTitle, MB_OK | MB_ICONEXCLAMATION);
}

RecoveryChange MarksOf(const EditStep& step, StepWay way) {
  std::vector<RecoveryChange::Mark> marks;
  marks.reserve(step.marks.size());
  for (const EditStep::Mark& mark : step.marks) {
    marks.push_back({mark.position, way == StepWay::Undone ? mark.before : kDeletedMark});
  }
  return MarkedChange(std::move(marks));
}

// The local time of a change, as the box shows it.
std::string TimeText(const timespec& made) {
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&made.tv_sec, &local) != nullptr) {
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  }
  return text;
}

bool StartedFromOpenedVersion(const RecoveryOrigin& origin) {
  const RecoveryOrigin now = OriginOfOpenFile();
  return origin.size == now.size && origin.modified.tv_sec == now.modified.tv_sec &&
         origin.modified.tv_nsec == now.modified.tv_nsec && origin.hash == now.hash;
}

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string& RecoveryFolder() {
  static std::string folder;
  return folder;
}

std::string RecoveryRecordPathOf(const std::string& path) {
  return (std::filesystem::path(RecoveryFolder()) / RecoveryRecordName(RealPathOf(path))).string();
}

void RecordStoreChange(RecoveryChange change, TWindow* owner) {
  ActiveRecord& active = Active();
  if (RecoveryFolder().empty() || CurrentFilePath().empty() || active.failed) return;
  if (!active.writer.IsOpen()) {
    active.path = RecoveryRecordPathOf(CurrentFilePath());
    if (const int error = active.writer.Start(active.path, OriginOfOpenFile())) {
      Fail(active, error, owner);
      return;
    }
  }
  clock_gettime(CLOCK_REALTIME, &change.made);
  if (const int error = active.writer.Append(change)) Fail(active, error, owner);
}

RecoveryChange ChangeOfStep(const EditStep& step, StepWay way) {
  switch (step.kind) {
    case EditStep::Kind::Changed:
      return StoredChange(step.position, way == StepWay::Undone ? step.before : step.after);
    case EditStep::Kind::Added:
      return way == StepWay::Undone ? RemovedLastChange(step.position)
                                    : AddedChange(step.position, step.after);
    case EditStep::Kind::Deleted:
      break;
  }
  return MarksOf(step, way);
}

void DropRecoveryRecord() {
  ActiveRecord& active = Active();
  active.writer.Close();
  if (!active.path.empty()) ::unlink(active.path.c_str());
  active.path.clear();
  active.failed = false;
}

bool OfferRecovery(TWindow* owner) {
  if (RecoveryFolder().empty()) return false;
  DropRecoveryRecord();
  const std::string path = RecoveryRecordPathOf(CurrentFilePath());
  RecoveryReading reading;
  // A record of another file under the same name is not this file's to offer.
  if (ReadRecoveryRecord(path, reading) != 0 || reading.origin.path != RealPathOf(CurrentFilePath())) {
    return false;
  }
  if (reading.changes == 0) {
    ::unlink(path.c_str());
    return false;
  }
  std::string text = "Changes to " + std::filesystem::path(CurrentFilePath()).filename().string() +
                     " were not saved when the editor last stopped: " +
                     Counted(reading.changes, "change", "changes") + ", the last made " +
                     TimeText(reading.lastMade) + ".\n";
  if (!StartedFromOpenedVersion(reading.origin)) {
    text += "The file has changed since then: the changes will be made to it as it is now, "
            "one by one.\n";
  }
  text += "Recover them?";
  if (ShowUserMessage(owner, text, kRecoverTitle, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    ::unlink(path.c_str());
    return false;
  }
  std::size_t skipped = 0;
  ReadRecoveryRecord(path, reading, [&](const RecoveryChange& change) {
    if (!ApplyRecoveryChange(change, TheQuestionList())) ++skipped;
  });
  UnsavedChanges() = true;
  if (skipped > 0) {
    ShowUserMessage(owner,
                    Counted(skipped, "recovered change was", "recovered changes were") +
                        " not made: the questions they change are no longer in the file.",
                    kRecoverTitle, MB_OK | MB_ICONINFORMATION);
  }
  // The changes from now on follow the recovered ones in the same record.
  ActiveRecord& active = Active();
  active.path = path;
  if (const int error = active.writer.Continue(path, reading.wholeLength)) Fail(active, error, owner);
  return true;
}
