#include "files/ReadFully.h"

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/InjectedFault.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ReadFullyTest, GoesOnAfterSignalsAndShortReadsAndStopsAtTheEndOrAFailure) {
  struct Case {
    const char* name;
    std::size_t count;
    std::optional<off_t> at;
    int interruptedRead;     // fails once with EINTR, or 0
    std::size_t shortFirst;  // bytes the first read gives, or 0 for all asked
    int failingRead;         // fails with EIO, or 0
    ssize_t result;
  };
  const std::vector<Case> cases = {
      {"whole count", 600, std::nullopt, 0, 0, 0, 600},
      {"interrupted first read", 600, std::nullopt, 1, 0, 0, 600},
      {"short first read", 600, std::nullopt, 0, 100, 0, 600},
      {"interrupted after a short read", 600, std::nullopt, 2, 100, 0, 600},
      {"past the end", 1500, std::nullopt, 0, 0, 0, 1000},
      {"failure after a short read", 600, std::nullopt, 0, 100, 2, -1},
      {"from an offset to the end", 600, 900, 0, 0, 0, 100},
      {"interrupted at an offset", 600, 300, 1, 0, 0, 600},
  };
  std::string bytes(1000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 % 251);
  TempDir dir;
  dir.Write("file", bytes);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int fd = ::open(dir.File("file").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const FileCall call = c.at ? FileCall::ReadAt : FileCall::Read;
    std::vector<char> buffer(c.count);
    ssize_t got = 0;
    {
      const InjectedFault interrupted(call, c.interruptedRead, EINTR);
      const InjectedFault failing(call, c.failingRead, EIO);
      std::optional<InjectedFault> shortRead;
      if (c.shortFirst != 0) shortRead.emplace(1, InjectedFault::ShortRead{c.shortFirst});
      errno = 0;
      got = c.at ? ReadFully(fd, buffer.data(), c.count, *c.at)
                 : ReadFully(fd, buffer.data(), c.count);
    }
    EXPECT_EQ(got, c.result);
    if (got < 0) {
      EXPECT_EQ(errno, EIO);
      ::close(fd);
      continue;
    }
    EXPECT_EQ(std::string(buffer.data(), std::size_t(got)),
              bytes.substr(std::size_t(c.at.value_or(0)), std::size_t(got)));
    // A read at an offset leaves where the file stands.
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), c.at ? 0 : got);
    ::close(fd);
  }
}

}  // namespace
