#include "reference/ReferenceTable.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "windowing/Cursor.h"
#include "windowing/MessageBox.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kFileName[] = "QVREVAL.DTA";
constexpr char kBuilt[] = "Validation file was successfully created/updated.";

// A table whose every word differs from its neighbours, negative values among them.
std::int16_t PatternWord(std::size_t i) { return static_cast<std::int16_t>(i * 7919 + 12345); }

// Gives the pattern low byte first, as the table file stores its words. For an odd count the last
// word is written whole and then cut, so 20233 bytes come from 20234.
std::string PatternBytes(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; bytes.size() < count; ++i) {
    // The unsigned type keeps the shift below from dragging in the sign of a negative word.
    const auto word = static_cast<std::uint16_t>(PatternWord(i));
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
  }
  bytes.resize(count);
  return bytes;
}

// The table outlives a single test, so this tells something about a failed load only if nothing
// has filled the table before in the same process.
bool TableIsZero() {
  for (std::int16_t word : ReferenceTable) {
    if (word != 0) return false;
  }
  return true;
}

class ReferenceTableTest : public testing::Test {
 protected:
  // Each test begins before any load, whatever the tests before it loaded.
  void SetUp() override {
    SetCurrentCursor(CursorShape::Arrow);
    ReferenceTable.fill(0);
  }

  TempDir dir;
  MessageBoxRecorder boxes;
};

TEST_F(ReferenceTableTest, AMissingFileIsBuiltThenLoaded) {
  EXPECT_EQ(LoadReferenceTable(), 1);

  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, kBuilt);
  EXPECT_EQ(std::filesystem::file_size(dir.Path() / kFileName), 20234u);
  EXPECT_EQ(ReferenceTable[1], 50);
  EXPECT_EQ(ReferenceTable[152], 31);
  EXPECT_EQ(ReferenceTable[9988], 21);
  EXPECT_EQ(CurrentCursor(), CursorShape::Wait);
}

TEST_F(ReferenceTableTest, APresentTableIsReadWordForWord) {
  const std::string bytes = PatternBytes(20234);
  dir.Write(kFileName, bytes);

  EXPECT_EQ(LoadReferenceTable(), 1);
  // No box means that no build took place.
  EXPECT_TRUE(boxes.Boxes().empty());
  for (std::size_t i = 0; i < ReferenceTable.size(); ++i) {
    ASSERT_EQ(ReferenceTable[i], PatternWord(i)) << "word " << i;
  }
  // Loading must leave the file itself as it was.
  EXPECT_EQ(dir.Read(kFileName), bytes);
  EXPECT_EQ(CurrentCursor(), CursorShape::Wait);
}

// A file of any other size is not a table, however it came about: it is built anew, with
// the boxes of a missing table, and the built table is loaded.
TEST_F(ReferenceTableTest, AFileOfAnotherSizeIsRebuilt) {
  // An empty file, a few bytes, one byte too few, one too many, and exactly two tables in a row.
  for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{20233},
                                 std::size_t{20235}, std::size_t{40468}}) {
    SCOPED_TRACE(size);
    TempDir caseDir;
    MessageBoxRecorder caseBoxes;
    // Counts loaded in the round before would otherwise satisfy the checks below.
    ReferenceTable.fill(0);
    caseDir.Write(kFileName, PatternBytes(size));

    EXPECT_EQ(LoadReferenceTable(), 1);
    ASSERT_EQ(caseBoxes.Boxes().size(), 1u);
    EXPECT_EQ(caseBoxes.Boxes()[0].text, kBuilt);
    EXPECT_EQ(std::filesystem::file_size(caseDir.Path() / kFileName), 20234u);
    EXPECT_EQ(ReferenceTable[1], 50);
    EXPECT_EQ(ReferenceTable[9988], 21);
  }
}

// Each setup leaves the file impossible to open for REFBUILD and for the load alike.
struct Unopenable {
  const char* name;
  void (*prepare)(const TempDir& dir, int& heldFd);
};

const Unopenable kUnopenable[] = {
    {"file locked by another opener",
     [](const TempDir& dir, int& heldFd) {
       dir.Write(kFileName, PatternBytes(20234));
       heldFd = open(dir.File(kFileName).c_str(), O_RDONLY);
       flock(heldFd, LOCK_EX);
     }},
    {"a directory of that name",
     [](const TempDir& dir, int&) { std::filesystem::create_directory(dir.Path() / kFileName); }},
};

TEST_F(ReferenceTableTest, AFileThatCannotBeOpenedIsBuiltOnceThenReported) {
  for (const Unopenable& setup : kUnopenable) {
    SCOPED_TRACE(setup.name);
    TempDir caseDir;
    int heldFd = -1;
    setup.prepare(caseDir, heldFd);
    // The recorder belongs to the fixture and would still hold the boxes of the case before.
    boxes.Clear();

    EXPECT_EQ(LoadReferenceTable(), 0);
    // The first box comes from the failed build, the second from the load that gives up after it.
    // Their texts differ only by the full stop.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Something is wrong with the validation file.");
    EXPECT_EQ(boxes.Boxes()[0].title, "REFBUILD message");
    EXPECT_EQ(boxes.Boxes()[1].text, "Something is wrong with the validation file");
    EXPECT_EQ(boxes.Boxes()[1].title, "ROZOZADA response");
    EXPECT_EQ(boxes.Boxes()[1].style, MB_OK | MB_ICONQUESTION);
    EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
    EXPECT_TRUE(TableIsZero());
    if (heldFd >= 0) close(heldFd);
  }
}

TEST_F(ReferenceTableTest, RefreshRewritesThePresentFileAndLoadsIt) {
  // The pattern is loaded first, so the counts checked below can come only from the rebuilt file;
  // word 1 of the pattern is 20264, not 50.
  dir.Write(kFileName, PatternBytes(20234));
  ASSERT_EQ(LoadReferenceTable(), 1);
  // The load has left the wait cursor, which would hide whether the refresh puts back what it
  // found.
  SetCurrentCursor(CursorShape::Arrow);

  RefreshReferenceTable();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, kBuilt);
  EXPECT_EQ(ReferenceTable[1], 50);
  EXPECT_EQ(ReferenceTable[2], 40);
  EXPECT_EQ(ReferenceTable[9989], 0);
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
}

TEST_F(ReferenceTableTest, RefreshPutsBackTheCursorWhenTheLoadFails) {
  dir.Write(kFileName, "x");
  const int heldFd = open(dir.File(kFileName).c_str(), O_RDONLY);
  ASSERT_EQ(flock(heldFd, LOCK_EX), 0);

  RefreshReferenceTable();
  close(heldFd);
  // One box from the build that the refresh asks for, then the two of a load that cannot open the
  // file: its own try at a build and its final report.
  EXPECT_EQ(boxes.Boxes().size(), 3u);
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
  EXPECT_EQ(dir.Read(kFileName), "x");
}

}  // namespace
