/*
 * Tests a file copy that expands SZDD-compressed sources, the message boxes shown for its error
 * codes, and the SZDD expander on its own. The copy tests put a source and usually an old
 * destination into a TempDir, call CopyExpandFile, then compare the returned length or code, the
 * destination's bytes and often the folder listing, where a leftover temporary file would show.
 * Compressed makes real input with the system's compressor, while SzddFile and ExpandWithMspack
 * give the expander tests a second implementation to agree with. Many calls pass bare file names,
 * so they depend on the TempDir being the current directory.
 */
#include "questions/CopyExpandFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "questions/SzddExpansion.h"
#include "windowing/MessageBox.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/MspackExpansion.h"
#include "tests/support/TempDir.h"

namespace {

// The first 8 of the 14 header bytes. The tests below rely on the rest of the layout: the method
// at offset 8, one more byte at 9, the length in offsets 10 to 13 with the low byte first, and the
// compressed stream from 14 on.
const std::string kMagic("SZDD\x88\xF0\x27\x33", 8);

// Every byte value, in a pattern that does not repeat quickly, so both the copy and the
// compressor see something other than runs.
std::string MixedBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // Since 7 is odd, each full run of 256 bytes holds every value once, and i / 256 shifts each run
  // by one: byte 0 is 0, while byte 256 is (1792 + 1) % 256 = 1.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
  return bytes;
}

// Question-file text: what backups hold, and what compresses well.
std::string QuestionText(std::size_t lines) {
  // A line takes 88 bytes plus the digits of its number, so 600 lines make 54490 bytes and 9000
  // lines make 826890. The number keeps the lines from being identical.
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) {
    text += "\"Who led Israel out of Egypt? (" + std::to_string(i) +
            ")\",\"Moses\",\"Aaron\",\"Joshua\",\"Caleb\",\"A\",\"1\",\"C2\",\"3:10\"\r\n";
  }
  return text;
}

// Compresses bytes with the system's compressor; the result is the SZDD file's contents.
std::string Compressed(const TempDir& dir, const std::string& bytes) {
  dir.Write("plain.qbk", bytes);
  const std::string command = std::string(MSCOMPRESS_PROGRAM) + " plain.qbk >/dev/null";
  // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns
  // a value. A failed run therefore carries on to the checks below.
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::string compressed = dir.Read("plain.qbk_");
  // Both working files go away again, so that callers comparing the whole folder listing find just
  // the files they wrote themselves.
  std::filesystem::remove(dir.File("plain.qbk"));
  std::filesystem::remove(dir.File("plain.qbk_"));
  EXPECT_EQ(compressed.substr(0, 8), kMagic);
  return compressed;
}

// Compares file contents without printing them: they run to tens of kilobytes.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // The four-iterator form stops at the end of the shorter string, so lengths may differ. If one
  // string is a prefix of the other, the reported byte is the shorter length: "abc" against "abcd"
  // gives 3.
  const auto first = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return ::testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                       << " were expected, first difference at byte "
                                       << (first.first - actual.begin());
}

std::vector<std::string> Names(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order, so the names are sorted to be comparable with a
  // fixed list. Subfolders are listed by name but not entered.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CopyExpandFileTest, PlainFileReplacesTheDestinationByteForByte) {
  TempDir dir;
  const std::string source = MixedBytes(40000);
  dir.Write("SEASON.QBK", source);
  // The old destination is longer than the source, so a copy that overwrote it without cutting it
  // off would leave 60000 stray bytes at the end.
  dir.Write("DEREZ.QUS", std::string(100000, 'x'));

  EXPECT_EQ(CopyExpandFile(dir.File("SEASON.QBK"), dir.File("DEREZ.QUS")), 40000);
  EXPECT_TRUE(SameBytes(dir.Read("DEREZ.QUS"), source));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"DEREZ.QUS", "SEASON.QBK"}));
}

TEST(CopyExpandFileTest, CompressedFilesAreExpandedExactly) {
  const std::vector<std::string> contents = {QuestionText(600), MixedBytes(50000), QuestionText(1)};
  for (const std::string& original : contents) {
    TempDir dir;
    dir.Write("SEASON.QBK", Compressed(dir, original));
    // The result counts the bytes written after expansion, not the size of the compressed source.
    EXPECT_EQ(CopyExpandFile("SEASON.QBK", "DEREZ.QUS"), static_cast<std::int32_t>(original.size()));
    EXPECT_TRUE(SameBytes(dir.Read("DEREZ.QUS"), original));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"DEREZ.QUS", "SEASON.QBK"}));
  }
}

TEST(CopyExpandFileTest, UnreadableSourceLeavesTheDestinationUntouched) {
  TempDir dir;
  dir.Write("DEREZ.QUS", "old questions\n");
  std::filesystem::create_directory(dir.File("FOLDER.QBK"));
  ASSERT_EQ(mkfifo(dir.File("PIPE.QBK").c_str(), 0600), 0);
  // The last two names guard against hanging as well: opening a FIFO for reading normally waits
  // for a writer, and /dev/zero never reaches an end.
  for (const char* source : {"MISSING.QBK", "FOLDER.QBK", "PIPE.QBK", "/dev/zero"}) {
    EXPECT_EQ(CopyExpandFile(source, "DEREZ.QUS"), kCopySourceInvalid) << source;
  }
  EXPECT_EQ(dir.Read("DEREZ.QUS"), "old questions\n");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"DEREZ.QUS", "FOLDER.QBK", "PIPE.QBK"}));
}

// A backup too large to give a result (a sparse file here) is refused before it is read.
TEST(CopyExpandFileTest, SourceBeyondTheLargestResultIsRefusedUnread) {
  TempDir dir;
  dir.Write("DEREZ.QUS", "old questions\n");
  dir.Write("HUGE.QBK", "");
  // 1 << 31 is 2147483648, one more than the largest std::int32_t, so no result could state the
  // length. The shift is done in std::uintmax_t because it would not fit a 32-bit int.
  std::filesystem::resize_file(dir.File("HUGE.QBK"), std::uintmax_t{1} << 31);
  EXPECT_EQ(CopyExpandFile("HUGE.QBK", "DEREZ.QUS"), kCopyOutOfRange);
  EXPECT_EQ(dir.Read("DEREZ.QUS"), "old questions\n");
}

// The expander itself takes any of these for a good file.
TEST(CopyExpandFileTest, DamagedCompressedFileFailsAndKeepsTheOldDestination) {
  TempDir dir;
  const std::string original = QuestionText(600);
  const std::string good = Compressed(dir, original);
  std::string longerHeader = good;
  // Offset 10 is the low byte of the length. For 54490, or 0xD4DA, that byte is 0xDA, so adding or
  // subtracting one changes the length to 54491 or 54489 without a carry into the next byte.
  longerHeader[10] = static_cast<char>(longerHeader[10] + 1);
  std::string shorterHeader = good;
  shorterHeader[10] = static_cast<char>(shorterHeader[10] - 1);
  std::string otherMethod = good;
  otherMethod[8] = 'B';
  std::string hugeLength = good;
  // All four length bytes set give 4294967295, beyond the signed 32-bit range. This must be
  // reported as out of range, not as the format error that other wrong lengths get.
  hugeLength.replace(10, 4, "\xFF\xFF\xFF\xFF", 4);
  struct Case {
    const char* name;
    std::string bytes;
    std::int32_t result;
  };
  // Cutting at 11 bytes leaves the magic, the method, the byte after it and one of the four length
  // bytes. The case with extra data repeats up to 200 bytes of the stream after its end, while the
  // header keeps the old length.
  const std::vector<Case> cases = {
      {"cut in half", good.substr(0, good.size() / 2), kCopyFormatInvalid},
      {"last byte cut", good.substr(0, good.size() - 1), kCopyFormatInvalid},
      {"cut in the header", good.substr(0, 11), kCopyFormatInvalid},
      {"data beyond the length", good + good.substr(14, 200), kCopyFormatInvalid},
      {"length one more", longerHeader, kCopyFormatInvalid},
      {"length one less", shorterHeader, kCopyFormatInvalid},
      {"unknown method", otherMethod, kCopyUnknownAlgorithm},
      {"length beyond 32 bits signed", hugeLength, kCopyOutOfRange},
  };
  for (const Case& c : cases) {
    // Both files are written afresh for each case, so damage done by one case can't decide the
    // outcome of the next.
    dir.Write("SEASON.QBK", c.bytes);
    dir.Write("DEREZ.QUS", "old questions\n");
    EXPECT_EQ(CopyExpandFile("SEASON.QBK", "DEREZ.QUS"), c.result) << c.name;
    EXPECT_EQ(dir.Read("DEREZ.QUS"), "old questions\n") << c.name;
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"DEREZ.QUS", "SEASON.QBK"})) << c.name;
  }
}

TEST(CopyExpandFileTest, DestinationThatCannotBeMadeIsRefused) {
  TempDir dir;
  dir.Write("SEASON.QBK", "questions\n");
  dir.Write("FILE", "not a folder");
  std::filesystem::create_directory(dir.File("DEREZ.QUS"));
  ASSERT_EQ(mkfifo(dir.File("PIPE.QUS").c_str(), 0600), 0);
  // In order: a folder that does not exist, a path going through a plain file, an existing folder,
  // and a FIFO, whose opening for writing could wait for a reader.
  for (const char* destination : {"NOFOLDER/DEREZ.QUS", "FILE/DEREZ.QUS", "DEREZ.QUS", "PIPE.QUS"}) {
    EXPECT_EQ(CopyExpandFile("SEASON.QBK", destination), kCopyDestinationInvalid) << destination;
  }
  EXPECT_EQ(dir.Read("FILE"), "not a folder");
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("DEREZ.QUS")));
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("PIPE.QUS")));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"DEREZ.QUS", "FILE", "PIPE.QUS", "SEASON.QBK"}));
}

TEST(CopyExpandFileTest, LinkedDestinationReplacesTheFileItNamesWithItsMode) {
  TempDir dir;
  dir.Write("SEASON.QBK", "questions\n");
  std::filesystem::create_directory(dir.File("bank"));
  dir.Write("bank/REAL.QUS", "old questions\n");
  // Mode 0640 is set explicitly, so the check after the copy has a known value to compare with,
  // whatever the umask gives new files.
  std::filesystem::permissions(dir.File("bank/REAL.QUS"), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write |
                                                           std::filesystem::perms::group_read);
  std::filesystem::create_symlink("bank/REAL.QUS", dir.File("DEREZ.QUS"));
  EXPECT_EQ(CopyExpandFile("SEASON.QBK", "DEREZ.QUS"), 10);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("DEREZ.QUS")));
  EXPECT_EQ(dir.Read("bank/REAL.QUS"), "questions\n");
  EXPECT_EQ(std::filesystem::status(dir.File("bank/REAL.QUS")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"DEREZ.QUS", "SEASON.QBK", "bank"}));
  // The target's own folder is checked too, since a temporary file made beside the real file would
  // not show in the listing of the outer folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("bank")), {}), 1);
}

// A file size limit makes every write past it fail, as a full disk does.
TEST(CopyExpandFileTest, FailedWriteKeepsTheOldDestination) {
  TempDir dir;
  const std::string original = QuestionText(600);
  dir.Write("PLAIN.QBK", original);
  dir.Write("PACKED.QBK", Compressed(dir, original));
  // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with an
  // error that the copy can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  // 4096 bytes is far below the 54490 to be written, yet leaves room for the short old
  // destination. Lowering just the soft limit lets it be raised again without privileges.
  // PACKED.QBK has to be made before this point.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  for (const char* source : {"PLAIN.QBK", "PACKED.QBK"}) {
    dir.Write("DEREZ.QUS", "old questions\n");
    EXPECT_EQ(CopyExpandFile(source, "DEREZ.QUS"), kCopyNoSpace) << source;
    EXPECT_EQ(dir.Read("DEREZ.QUS"), "old questions\n") << source;
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"DEREZ.QUS", "PACKED.QBK", "PLAIN.QBK"}));
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, SIG_DFL);
}

TEST(CopyExpandFileTest, EmptySourceGivesAnEmptyDestination) {
  TempDir dir;
  dir.Write("EMPTY.QBK", "");
  dir.Write("DEREZ.QUS", "old questions\n");
  EXPECT_EQ(CopyExpandFile("EMPTY.QBK", "DEREZ.QUS"), 0);
  EXPECT_EQ(dir.Read("DEREZ.QUS"), "");
}

TEST(CopyExpandFileTest, ShowCopyErrorShowsTheTextOfTheCode) {
  // The texts are compared exactly, leading space and spelling included. The last two codes lie
  // outside -1 to -8 and must both give the general text.
  const std::vector<std::pair<std::int32_t, std::string>> cases = {
      {-1, " Source filename invalid."},
      {-2, " Destination filename invalid."},
      {-3, " The source file format was not valid."},
      {-4, " Insufficient space for the output file."},
      {-5, " Insufficient memory for the copy operation."},
      {-6, " Internal data structur error."},
      {-7, " The input parameter is out of the allowable range."},
      {-8, " Unknown compression algorithm on source file."},
      {-9, " Unknown LZCOPY error."},
      {-32768, " Unknown LZCOPY error."},
  };
  MessageBoxRecorder recorder;
  int ownerStandIn = 0;
  // The pointer is an address to compare with what the recorder saw; the int behind it is no
  // window and must not be used as one.
  TWindow* owner = reinterpret_cast<TWindow*>(&ownerStandIn);
  for (const auto& [code, text] : cases) ShowCopyError(code, owner);
  // Fatal on a mismatch, because the loop below indexes the recorded boxes by case number.
  ASSERT_EQ(recorder.Boxes().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const MessageBoxRequest& box = recorder.Boxes()[i];
    EXPECT_EQ(box.text, cases[i].second);
    EXPECT_EQ(box.title, "LzCopy Error");
    EXPECT_EQ(box.style, MB_OK | MB_ICONQUESTION);
    EXPECT_EQ(box.kind, MessageBoxKind::Program);
    EXPECT_EQ(box.owner, owner);
  }
}

// An SZDD file of the stream, its header giving length.
std::string SzddFile(const std::string& stream, std::uint32_t length) {
  std::string file = kMagic + "A_";
  // Writes the length low byte first, the cast keeping the low 8 bits of each shift: 1000, or
  // 0x3E8, becomes E8 03 00 00.
  for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(length >> shift);
  return file + stream;
}

// Expands stream to length, gathering what put is given.
SzddExpansionResult ExpandInto(const std::string& stream, std::int64_t length, std::string& out) {
  out.clear();
  // The block is copied into out during the call. This put accepts everything, so refusal is left
  // to the test that passes its own put.
  return ExpandSzdd(stream, length, [&out](std::string_view block) {
    out.append(block);
    return true;
  });
}

// Streams of random bytes hold every kind of item: matches reaching back before the first
// byte, across a whole window, over themselves, and across blocks; they end inside an item
// as often as not. libmspack's bytes are the expansion; a length one short of them is
// overrun, one beyond them is not reached, and nothing given to put is not libmspack's.
TEST(SzddExpansionTest, GivesLibmspacksBytesOfRandomStreams) {
  // A fixed seed gives the same streams on every run, so a failing size can be reproduced.
  std::mt19937 random(20240601);
  std::vector<std::size_t> sizes = {0, 1, 2, 3, 16, 17, 18, 120000};
  for (int n = 0; n < 200; ++n) sizes.push_back(1 + random() % 3000);
  for (const std::size_t size : sizes) {
    std::string stream(size, '\0');
    for (char& byte : stream) byte = static_cast<char>(random());
    // The header states length 0 here; the expected length is taken from the bytes libmspack
    // produces, not from the header.
    const MspackExpansion reference = ExpandWithMspack(SzddFile(stream, 0));
    ASSERT_TRUE(reference.succeeded) << size;
    const std::int64_t length = static_cast<std::int64_t>(reference.bytes.size());
    std::string out;
    ASSERT_EQ(ExpandInto(stream, length, out), SzddExpansionResult::Complete) << size;
    ASSERT_TRUE(SameBytes(out, reference.bytes)) << size;
    ASSERT_EQ(ExpandInto(stream, length + 1, out), SzddExpansionResult::Short) << size;
    ASSERT_TRUE(reference.bytes.starts_with(out)) << size;
    // An empty expansion has no length one short of it, as that would be -1.
    if (length == 0) continue;
    ASSERT_EQ(ExpandInto(stream, length - 1, out), SzddExpansionResult::Overrun) << size;
    ASSERT_TRUE(reference.bytes.starts_with(out)) << size;
  }
}

TEST(SzddExpansionTest, CompressedFileOfSeveralBlocksExpandsToTheOriginal) {
  TempDir dir;
  const std::string original = QuestionText(9000);
  const std::string file = Compressed(dir, original);
  std::string out;
  EXPECT_EQ(ExpandInto(file.substr(14), static_cast<std::int64_t>(original.size()), out),
            SzddExpansionResult::Complete);
  EXPECT_TRUE(SameBytes(out, original));
  EXPECT_TRUE(SameBytes(ExpandWithMspack(file).bytes, original));
}

TEST(SzddExpansionTest, RefusedBlockStopsTheExpansion) {
  TempDir dir;
  const std::string original = QuestionText(9000);
  const std::string stream = Compressed(dir, original).substr(14);
  for (const int refused : {1, 2, 3}) {
    int blocks = 0;
    // Returns true until call number refused, which returns false: with 2, the first block is
    // accepted and the second refused. The count must then stay at that number, and the text has
    // to span at least three blocks for the last round.
    const auto put = [&blocks, refused](std::string_view) { return ++blocks < refused; };
    EXPECT_EQ(ExpandSzdd(stream, static_cast<std::int64_t>(original.size()), put),
              SzddExpansionResult::PutFailed) << refused;
    EXPECT_EQ(blocks, refused);
  }
}

}  // namespace
