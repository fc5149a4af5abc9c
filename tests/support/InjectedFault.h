#pragma once

#include <cstddef>
#include <functional>

// The file calls a fault can be put into; ReadAt is a read at an offset.
enum class FileCall { Open, Read, ReadAt, Write, Fsync, Datasync, Close, Link, Rename };

// What the faulty call does: fail with an error number, or kill the process on the spot.
enum class FaultAction { Fail, Kill };

// While it lives, the nth call of one kind (counted from 1) fails with errorNumber or kills
// the process; every other call goes to the system. An nth of 0 only counts the calls.
// Faults nest: each one made while another lives is added to it.
class InjectedFault {
 public:
  InjectedFault(FileCall call, int nth, int errorNumber, FaultAction action = FaultAction::Fail);
  // The nth call first runs step (another program acting on a file, say), then goes to the
  // system.
  InjectedFault(FileCall call, int nth, std::function<void()> step);
  // The nth write puts only the first keptBytes of its bytes out, then kills the process: a
  // kill in the middle of the write.
  struct KeptBytes {
    std::size_t count;
  };
  InjectedFault(int nth, KeptBytes keptBytes);
  // The nth read gives at most count of the bytes asked for, as a read may; a count of 0
  // ends the file there, for that read and every later one.
  struct ShortRead {
    std::size_t count;
  };
  InjectedFault(int nth, ShortRead shortRead);
  ~InjectedFault();
  InjectedFault(const InjectedFault&) = delete;
  InjectedFault& operator=(const InjectedFault&) = delete;

  // The calls of that kind made so far.
  int Calls() const;

 private:
  // Puts the faulty calls in place of the system's.
  static void Install();

  std::size_t index;
};
