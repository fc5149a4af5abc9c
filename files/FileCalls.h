#pragma once

#include <sys/types.h>

// The file-system calls through which files are read (see ReadFully), written and put in
// place. Tests replace them to inject faults (a failing read, a full disk, a failing sync, a
// refused rename).
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* bytes, size_t count);
  ssize_t (*pread)(int fd, void* bytes, size_t count, off_t at);
  ssize_t (*write)(int fd, const void* bytes, size_t count);
  int (*fsync)(int fd);
  int (*fdatasync)(int fd);
  int (*close)(int fd);
  int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
  int (*rename)(const char* from, const char* to);
};

// The calls in use; the system's own unless a test has replaced them.
FileCalls& TheFileCalls();
// The system's own calls.
FileCalls SystemFileCalls();
