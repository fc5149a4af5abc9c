#pragma once

#include <cstddef>

#include <sys/types.h>

// Reads count bytes of the open file fd into bytes through the file calls, going on after a
// signal or a read that gives fewer. Gives the number read, fewer than count only where the
// file ends, or -1 with errno set. After a failure, what stands in bytes is not to be used.
ssize_t ReadFully(int fd, void* bytes, std::size_t count);
// The same from the offset at, leaving where fd stands as it is.
ssize_t ReadFully(int fd, void* bytes, std::size_t count, off_t at);
