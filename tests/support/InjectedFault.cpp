#include "tests/support/InjectedFault.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "files/FileCalls.h"

namespace {

struct Fault {
  FileCall call = FileCall::Write;
  int nth = 0;
  int errorNumber = 0;
  FaultAction action = FaultAction::Fail;
  std::function<void()> step;
  std::size_t keptBytes = 0;  // written by a killed write first
  std::optional<std::size_t> readAtMost = std::nullopt;  // the bytes a short read gives
  int calls = 0;
};

// The faults in place, one for each InjectedFault alive.
std::vector<Fault> faults;

// Counts a call of kind; true when it is one to fail (errno is then set). A kill first lets
// beforeKill put out what the fault keeps; a short read lowers readCount.
bool Strikes(FileCall kind, const std::function<void(std::size_t keptBytes)>& beforeKill = {},
             std::size_t* readCount = nullptr) {
  // Calls may come from several threads; a step may make calls of its own.
  static std::recursive_mutex counting;
  const std::lock_guard<std::recursive_mutex> counted(counting);
  bool strikes = false;
  for (Fault& fault : faults) {
    if (kind != fault.call) continue;
    ++fault.calls;
    // An end of the file stays, as it would for a file cut short.
    const bool fromNth = fault.readAtMost == 0u;
    if (fromNth ? fault.calls < fault.nth || fault.nth == 0 : fault.calls != fault.nth) continue;
    if (fault.step) {
      fault.step();
      continue;
    }
    if (fault.readAtMost) {
      if (readCount) *readCount = std::min(*readCount, *fault.readAtMost);
      continue;
    }
    if (fault.action == FaultAction::Kill) {
      if (beforeKill) beforeKill(fault.keptBytes);
      std::raise(SIGKILL);
    }
    errno = fault.errorNumber;
    strikes = true;
  }
  return strikes;
}

int Open(const char* path, int flags, mode_t mode) {
  return Strikes(FileCall::Open) ? -1 : SystemFileCalls().open(path, flags, mode);
}
ssize_t Read(int fd, void* bytes, size_t count) {
  if (Strikes(FileCall::Read, {}, &count)) return -1;
  // A short read of nothing stands for an end that comes early.
  return count == 0 ? 0 : SystemFileCalls().read(fd, bytes, count);
}
ssize_t ReadAt(int fd, void* bytes, size_t count, off_t at) {
  return Strikes(FileCall::ReadAt) ? -1 : SystemFileCalls().pread(fd, bytes, count, at);
}
ssize_t Write(int fd, const void* bytes, size_t count) {
  const auto writeKept = [&](std::size_t keptBytes) {
    if (keptBytes > 0) SystemFileCalls().write(fd, bytes, std::min(count, keptBytes));
  };
  return Strikes(FileCall::Write, writeKept) ? -1 : SystemFileCalls().write(fd, bytes, count);
}
int Fsync(int fd) { return Strikes(FileCall::Fsync) ? -1 : SystemFileCalls().fsync(fd); }
int Datasync(int fd) { return Strikes(FileCall::Datasync) ? -1 : SystemFileCalls().fdatasync(fd); }
int Close(int fd) {
  // A failing close still releases the descriptor, as the system's does.
  const bool strikes = Strikes(FileCall::Close);
  const int result = SystemFileCalls().close(fd);
  return strikes ? -1 : result;
}
int Linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  return Strikes(FileCall::Link) ? -1 : SystemFileCalls().linkat(fromFolder, from, toFolder, to, flags);
}
int Rename(const char* from, const char* to) {
  return Strikes(FileCall::Rename) ? -1 : SystemFileCalls().rename(from, to);
}

}  // namespace

InjectedFault::InjectedFault(FileCall call, int nth, int errorNumber, FaultAction action)
    : index(faults.size()) {
  faults.push_back(
      Fault{.call = call, .nth = nth, .errorNumber = errorNumber, .action = action, .step = {}});
  Install();
}

InjectedFault::InjectedFault(FileCall call, int nth, std::function<void()> step)
    : index(faults.size()) {
  faults.push_back(Fault{.call = call, .nth = nth, .step = std::move(step)});
  Install();
}

InjectedFault::InjectedFault(int nth, KeptBytes keptBytes) : index(faults.size()) {
  faults.push_back(Fault{.call = FileCall::Write,
                         .nth = nth,
                         .action = FaultAction::Kill,
                         .step = {},
                         .keptBytes = keptBytes.count});
  Install();
}

InjectedFault::InjectedFault(int nth, ShortRead shortRead) : index(faults.size()) {
  faults.push_back(
      Fault{.call = FileCall::Read, .nth = nth, .step = {}, .readAtMost = shortRead.count});
  Install();
}

void InjectedFault::Install() {
  TheFileCalls() = FileCalls{.open = Open,
                             .read = Read,
                             .pread = ReadAt,
                             .write = Write,
                             .fsync = Fsync,
                             .fdatasync = Datasync,
                             .close = Close,
                             .linkat = Linkat,
                             .rename = Rename};
}

InjectedFault::~InjectedFault() {
  // Drops this fault and any added after it, so faults must end in the reverse order of their
  // making, as nested scopes do.
  faults.resize(index);
  if (faults.empty()) TheFileCalls() = SystemFileCalls();
}

int InjectedFault::Calls() const { return faults[index].calls; }
