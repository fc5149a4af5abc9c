#include "refbuild/REFBUILD.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "windowing/Cursor.h"
#include "windowing/MessageBox.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kTitle[] = "REFBUILD message";
constexpr char kSuccess[] = "Validation file was successfully created/updated.";
constexpr char kOpenFailure[] = "Something is wrong with the validation file.";
// Column 0 of a book's row stays 0 and columns 1 to 150 take its chapters, 150 being the most a
// book has.
constexpr std::size_t kColumns = 151;
// 67 rows of 151 words, row 0 and one for each of the 66 books, which makes 20234 bytes.
constexpr std::size_t kWords = 10117;

// Joins the bytes low byte first, whatever the byte order of the host: 0x32 0x00 gives 50. An odd
// last byte would be dropped, so the tests check the size in bytes beforehand.
std::vector<std::int16_t> Words(const std::string& bytes) {
  std::vector<std::int16_t> words(bytes.size() / 2);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Without the unsigned type a byte from 0x80 on would be sign-extended and spoil the other
    // half of the word.
    const auto low = static_cast<unsigned char>(bytes[2 * i]);
    const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
    words[i] = static_cast<std::int16_t>(low | high << 8);
  }
  return words;
}

// A flock lock belongs to one opening of the file, so this fresh descriptor collides even with a
// lock held by the same process. LOCK_NB makes the call fail instead of waiting, and closing the
// descriptor gives up a lock gained here.
bool LockedElsewhere(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return locked;
}

class BuildFileTest : public testing::Test {
 protected:
  // Starting from the arrow makes the wait cursor, and its removal afterwards, visible to the
  // tests.
  void SetUp() override { SetCurrentCursor(CursorShape::Arrow); }

  TempDir dir;
};

TEST_F(BuildFileTest, WritesEveryCountOfTheTable) {
  MessageBoxRecorder boxes;
  ASSERT_EQ(BUILDFILE(), kBuildFileWritten);

  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, kSuccess);
  EXPECT_EQ(boxes.Boxes()[0].title, kTitle);
  EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(boxes.Boxes()[0].owner, ActiveWindow());

  const std::string bytes = dir.Read("QVREVAL.DTA");
  ASSERT_EQ(bytes.size(), 20234u);
  const std::vector<std::int16_t> w = Words(bytes);
  ASSERT_EQ(w.size(), kWords);

  int chapters = 0;
  int verses = 0;
  for (std::size_t book = 1; book <= 66; ++book) {
    chapters += w[book];
    // Verse counts fill columns 1 to the chapter count and nothing else of the row.
    for (std::size_t column = 0; column < kColumns; ++column) {
      const std::int16_t count = w[kColumns * book + column];
      const bool inBook = column >= 1 && column <= static_cast<std::size_t>(w[book]);
      EXPECT_EQ(count != 0, inBook) << "book " << book << " column " << column;
      verses += count;
    }
  }
  EXPECT_EQ(chapters, 1189);
  EXPECT_EQ(verses, 31102);
  EXPECT_EQ(std::count_if(w.begin(), w.end(), [](std::int16_t v) { return v != 0; }), 1255);
  EXPECT_EQ(*std::max_element(w.begin(), w.end()), 176);
  EXPECT_EQ(*std::min_element(w.begin(), w.end()), 0);

  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[1], 50);
  EXPECT_EQ(w[152], 31);
  EXPECT_EQ(w[9988], 21);
  EXPECT_TRUE(std::all_of(w.begin() + 9989, w.end(), [](std::int16_t v) { return v == 0; }));
  EXPECT_EQ(w[19], 150);
  EXPECT_EQ(w[kColumns * 19 + 119], 176);
  EXPECT_EQ(w[31], 1);
  EXPECT_EQ(w[kColumns * 31 + 1], 21);
  EXPECT_EQ(w[kColumns * 31 + 2], 0);
  EXPECT_TRUE(std::all_of(w.begin() + 67, w.begin() + kColumns, [](std::int16_t v) { return v == 0; }));
}

TEST_F(BuildFileTest, RewritesAnExistingFileWithTheSameBytes) {
  MessageBoxRecorder boxes;
  ASSERT_EQ(BUILDFILE(), kBuildFileWritten);
  const std::string first = dir.Read("QVREVAL.DTA");

  // The old content is longer than the table, so a rewrite that did not cut the file would leave
  // its tail behind.
  dir.Write("QVREVAL.DTA", std::string(30000, 'x'));
  ASSERT_EQ(BUILDFILE(), kBuildFileWritten);
  EXPECT_EQ(dir.Read("QVREVAL.DTA"), first);
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[1].text, kSuccess);
}

TEST_F(BuildFileTest, ReportsSuccessOnceTheWholeTableIsInPlace) {
  const std::filesystem::path path = dir.Path() / "QVREVAL.DTA";
  std::vector<std::string> seen;
  // The responder runs while the box is up, so it sees the state at that very moment: the file
  // already has its full size and the wait cursor still shows.
  SetMessageBoxResponder([&](const MessageBoxRequest& request) {
    seen.push_back(request.text);
    EXPECT_EQ(std::filesystem::file_size(path), 20234u);
    EXPECT_EQ(CurrentCursor(), CursorShape::Wait);
    return IDOK;
  });
  const std::int16_t result = BUILDFILE();
  // The responder refers to locals of this test and has to go before they do.
  SetMessageBoxResponder({});

  EXPECT_EQ(result, kBuildFileWritten);
  EXPECT_EQ(seen, std::vector<std::string>{kSuccess});
  EXPECT_FALSE(LockedElsewhere(path));
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
}

// Each setup leaves the file impossible to open for writing.
struct RefusedOpen {
  const char* name;
  // heldFd takes a descriptor that must stay open during the call, since closing it would release
  // the lock; the test closes it.
  void (*prepare)(const TempDir& dir, int& heldFd);
  bool fileExpected;
};

const RefusedOpen kRefusedOpens[] = {
    {"current directory removed",
     [](const TempDir& dir, int&) {
       // No file can be created in a directory that has been removed, even while it is still the
       // current one.
       const auto gone = dir.Path() / "gone";
       std::filesystem::create_directory(gone);
       std::filesystem::current_path(gone);
       std::filesystem::remove(gone);
     },
     false},
    {"file locked by another opener",
     [](const TempDir& dir, int& heldFd) {
       dir.Write("QVREVAL.DTA", "kept");
       heldFd = open(dir.File("QVREVAL.DTA").c_str(), O_RDONLY);
       flock(heldFd, LOCK_EX);
     },
     true},
    {"a directory of that name",
     [](const TempDir& dir, int&) { std::filesystem::create_directory(dir.Path() / "QVREVAL.DTA"); },
     true},
};

TEST_F(BuildFileTest, ARefusedOpenShowsOneBoxAndLeavesTheFileAlone) {
  for (const RefusedOpen& setup : kRefusedOpens) {
    SCOPED_TRACE(setup.name);
    // A directory for each case keeps the file or lock of one setup from reaching the next.
    TempDir caseDir;
    int heldFd = -1;
    setup.prepare(caseDir, heldFd);
    MessageBoxRecorder boxes;

    EXPECT_EQ(BUILDFILE(), kBuildFileFailed);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kOpenFailure);
    EXPECT_EQ(boxes.Boxes()[0].title, kTitle);
    EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONQUESTION);
    EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
    EXPECT_EQ(std::filesystem::exists(caseDir.Path() / "QVREVAL.DTA"), setup.fileExpected);
    if (heldFd >= 0) {
      // The old text shows that the file was not truncated before the lock was refused.
      EXPECT_EQ(caseDir.Read("QVREVAL.DTA"), "kept");
      close(heldFd);
    }
  }
}

// A file size limit makes the one write short; the child reports what it saw. No table is
// left behind.
TEST_F(BuildFileTest, AShortWriteIsReportedAsAFailure) {
  // The size limit and the ignored signal last as long as the process, so they are set in a child
  // and the other tests keep normal limits.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writing past the limit raises SIGXFSZ, which ends the process by default; when it is
    // ignored, the write comes back short or with an error.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    MessageBoxRecorder boxes;
    // Failed expectations in the child would not reach the parent's test result, so all checks are
    // folded into one exit status.
    const bool asExpected = BUILDFILE() == kBuildFileFailed && boxes.Boxes().size() == 1 &&
                            boxes.Boxes()[0].text == "Write file error!" &&
                            boxes.Boxes()[0].title == kTitle &&
                            boxes.Boxes()[0].style == (MB_OK | MB_ICONQUESTION) &&
                            !std::filesystem::exists(dir.Path() / "QVREVAL.DTA") &&
                            CurrentCursor() == CursorShape::Arrow;
    // _exit runs no destructors, so the child does not tear down the fixture it shares with the
    // waiting parent.
    _exit(asExpected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Not even a partly written file under another name may remain.
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

}  // namespace
