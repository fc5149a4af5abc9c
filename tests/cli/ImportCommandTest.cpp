#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/cli/QvrRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kHeader[] =
    "book,level,answer,reference,question,answer_a,answer_b,answer_c,answer_d,deleted\r\n";

// A good row with a level by name and a line break in a quoted value elsewhere; a row whose
// question breaks a field rule; a deleted row.
constexpr char kRows[] =
    "Gen,Single,A,1:1,\"Who was made first, then?\",Adam,Eve,Cain,Abel,N\r\n"
    "Ex,2,B,Ex 3:2,\"Out of \"\"what\"\"?\",a,b,c,d,N\r\n"
    "Rev,3,C,22:21,\"Last\nverse?\",a,b,c,d,Y\r\n";

bool Exists(const TempDir& dir, const char* name) {
  return std::filesystem::exists(dir.Path() / name);
}

TEST(ImportCommand, AFaultyRowIsReportedAndNothingIsWritten) {
  TempDir dir;
  dir.Write("in.csv", std::string(kHeader) + kRows);

  QvrRun run = RunQvr("import in.csv -o out.qus");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "in.csv:3: Text fields cannot contain \\, \", or carriage returns.\n"
            "in.csv: 3 rows, 1 faulty: nothing written\n");
  EXPECT_FALSE(Exists(dir, "out.qus"));

  run = RunQvr("import --skip-bad in.csv -o out.qus");
  // Leaving rows out still counts as a failure: the status stays 1 though out.qus is written. The
  // 3 rows split into 1 written, 1 deleted and 1 faulty.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "in.csv:3: Text fields cannot contain \\, \", or carriage returns.\n"
            "in.csv: 3 rows, 1 written to out.qus, 1 deleted left out, 1 faulty left out\n");
  EXPECT_EQ(dir.Read("out.qus"),
            "\"C1\",\"1\",\"A\",\"Gen 1:1\",\"Who was made first, then?\",\"Adam\",\"Eve\","
            "\"Cain\",\"Abel\"\r\n");
}

TEST(ImportCommand, ReadsUtf8WithOrWithoutBomAndWindows1252) {
  TempDir dir;
  const std::string row = "Matt,4,D,5:3,Caf\xC3\xA9 \xE2\x82\xAC?,a,b,c,d\r\n";
  const std::string expected = "\"C40\",\"4\",\"D\",\"Matt 5:3\",\"Caf\xE9 \x80?\",\"a\",\"b\",\"c\",\"d\"\r\n";
  const std::string header = "book,level,answer,reference,question,answer_a,answer_b,answer_c,answer_d\r\n";
  // The three inputs hold the same row, under a header without the deleted column, which may be
  // left out. In the last, E9 followed by a blank is not valid UTF-8, so the bytes are taken as
  // Windows-1252.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"utf8", header + row},
      {"bom", "\xEF\xBB\xBF" + header + row},
      {"cp1252", header + "Matt,4,D,5:3,Caf\xE9 \x80?,a,b,c,d\r\n"},
  };
  for (const auto& c : cases) {
    dir.Write("in.csv", c.bytes);
    const QvrRun run = RunQvr("import in.csv -o out.qus");
    EXPECT_EQ(run.status, 0) << c.name << run.out;
    EXPECT_EQ(dir.Read("out.qus"), expected) << c.name;
  }
}

// UTF-8 with stray Windows-1252 bytes, or after a byte order mark, is neither encoding: the
// first stray byte is named by its line and character, and nothing is written.
TEST(ImportCommand, RefusesUtf8MixedWithOtherBytes) {
  TempDir dir;
  const std::string header =
      "book,level,answer,reference,question,answer_a,answer_b,answer_c,answer_d\r\n";
  const struct {
    std::string bytes;
    const char* fault;
  } cases[] = {
      {header + "Matt,4,D,5:3,Caf\xC3\xA9?,a,b,c,d\r\nMatt,4,D,5:4,\xE9t\xE9?,a,b,c,d\r\n",
       "in.csv:3: byte 0xE9 at character 14 of the line is not UTF-8, as the rest of the file is\n"},
      {header + "Matt,4,D,5:3,\"\xE2\x82\xAC\nCaf\xE9?\",a,b,c,d\r\n",
       "in.csv:3: byte 0xE9 at character 4 of the line is not UTF-8, as the rest of the file is\n"},
      {"\xEF\xBB\xBF" + header + "Matt,4,D,5:3,Caf\xE9?,a,b,c,d\r\n",
       "in.csv:2: byte 0xE9 at character 17 of the line is not UTF-8, as the rest of the file is\n"},
  };
  for (const auto& c : cases) {
    dir.Write("in.csv", c.bytes);
    const QvrRun run = RunQvr("import --skip-bad in.csv -o out.qus");
    EXPECT_EQ(run.status, 1) << c.fault;
    EXPECT_EQ(run.out, std::string(c.fault) + "in.csv: nothing written\n");
    EXPECT_FALSE(Exists(dir, "out.qus")) << c.fault;
  }
}

// The encoding of a file is decided only once its rows need it, past many rows of ASCII:
// bytes that make it neither encoding still give that fault alone, a faulty row before them
// unreported; Windows-1252 bytes that come late are still read as such.
TEST(ImportCommand, BytesFromOnePastTheFirstMegabyteDecideTheEncoding) {
  TempDir dir;
  std::string early = std::string(kHeader) + "Ex,2,B,Ex 3:2,\"Out of \"\"what\"\"?\",a,b,c,d,N\r\n";
  for (int row = 0; row < 50000; ++row) early += "Gen,1,A,1:1,Q?,a,b,c,d,N\r\n";
  const struct {
    const char* arguments;
    const char* late;
    const char* out;
    bool writes;
  } cases[] = {
      {"import --skip-bad in.csv -o out.qus",
       "Matt,4,D,5:3,Caf\xC3\xA9?,a,b,c,d,N\r\nMatt,4,D,5:4,\xE9t\xE9?,a,b,c,d,N\r\n",
       "in.csv:50004: byte 0xE9 at character 14 of the line is not UTF-8, as the rest of the "
       "file is\nin.csv: nothing written\n", false},
      {"import --skip-bad - -o out.qus <in.csv",
       "Matt,4,D,5:3,Caf\xC3\xA9?,a,b,c,d,N\r\nMatt,4,D,5:4,\xE9t\xE9?,a,b,c,d,N\r\n",
       "-:50004: byte 0xE9 at character 14 of the line is not UTF-8, as the rest of the file "
       "is\n-: nothing written\n", false},
      {"import --skip-bad in.csv -o out.qus", "Matt,4,D,5:3,Caf\xE9?,a,b,c,d,N\r\n",
       "in.csv:2: Text fields cannot contain \\, \", or carriage returns.\n"
       "in.csv: 50002 rows, 50001 written to out.qus, 1 faulty left out\n", true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir.Path() / "out.qus");
    dir.Write("in.csv", early + c.late);
    const QvrRun run = RunQvr(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_EQ(run.out, c.out) << c.arguments;
    EXPECT_EQ(Exists(dir, "out.qus"), c.writes) << c.arguments;
  }
  EXPECT_TRUE(dir.Read("out.qus").ends_with(
      "\"C1\",\"1\",\"A\",\"Gen 1:1\",\"Q?\",\"a\",\"b\",\"c\",\"d\"\r\n"
      "\"C40\",\"4\",\"D\",\"Matt 5:3\",\"Caf\xE9?\",\"a\",\"b\",\"c\",\"d\"\r\n"));
}

TEST(ImportCommand, RefusesWhatTheFileCannotHold) {
  TempDir dir;
  const struct {
    std::string rows;
    const char* fault;
  } cases[] = {
      {std::string(kHeader) + "Gen,1,A,1:1,Wer schuf \xE4\xB8\xAD?,a,b,c,d,N\r\n",
       "in.csv:2: column \"question\": character 11, U+4E2D, has no Windows-1252 form\n"},
      {std::string(kHeader) + "Gen,1,A,1:1,Q?," + std::string(31, 'x') + ",b,c,d,N\r\n",
       "in.csv:2: column \"answer_a\": 31 characters, more than the 30 that fit\n"},
      {std::string(kHeader) + "Gen,1,A,1:1-12:4,Q?,a,b,c,d,N\r\n",
       "in.csv:2: column \"reference\": chapter and verse longer than 7 characters\n"},
      {std::string(kHeader) + "Gen,1,A,1:1,Q?,a,b,c\r\n",
       "in.csv:2: 8 values where the header names 10\n"},
      {std::string(kHeader) + "Gen,1,A,1:1,Q?,a,b,c,d,maybe\r\n",
       "in.csv:2: column \"deleted\": \"maybe\" is neither Y nor N\n"},
      {std::string(kHeader) + "Genesis,1,A,1:1,Q?,a,b,c,d,N\r\n",
       "in.csv:2: A book of the Bible must be chosen from the pull down list.\n"},
      {std::string(kHeader) + "Gen,1,A,51:1,Q?,a,b,c,d,N\r\n", "in.csv:2: Chapter invalid.\n"},
      {std::string(kHeader) + "Gen,1,A,1:1,Q\x1a?,a,b,c,d,N\r\n",
       "in.csv:2: column \"question\": character U+001A cannot be kept in a question file\n"},
      {std::string(kHeader) + "Gen,1,A,Ex 3:2,Q?,a,b,c,d,N\r\n",
       "in.csv:2: column \"reference\": \"Ex 3:2\" names Ex where the book column names Gen\n"},
      {std::string(kHeader) + "1 Sa,1,A,2 Sa 1:1,Q?,a,b,c,d,N\r\n",
       "in.csv:2: column \"reference\": \"2 Sa 1:1\" names 2 Sa where the book column names "
       "1 Sa\n"},
      {"book,level,answer,question\r\n", "in.csv:1: no column \"reference\"\n"},
      {"book,level,answr\r\n", "in.csv:1: unknown column \"answr\"\n"},
      {std::string(kHeader) + "Gen,1,A,1:1,\"Q?,a,b,c,d,N\r\n",
       "in.csv:2: a quoted value has no closing quote\n"},
  };
  for (const auto& c : cases) {
    dir.Write("in.csv", c.rows);
    const QvrRun run = RunQvr("import in.csv -o out.qus");
    EXPECT_EQ(run.status, 1) << c.fault;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), c.fault);
    EXPECT_FALSE(Exists(dir, "out.qus")) << c.fault;
  }
}

// A reference whose text after the book's abbreviation passes the rules is kept as it stands,
// so export then import gives the same bytes.
TEST(ImportCommand, KeepsAReferenceAsItStands) {
  TempDir dir;
  const std::string bank =
      "\"C67\",\"4\",\"D\",\"Ctsm Q12\",\"What is man?\",\"a\",\"b\",\"c\",\"d\"\r\n"
      "\"C9\",\"2\",\"D\",\"1 Sa 3:10\",\"Who said, Speak?\",\"Eli\",\"David\",\"Saul\",\"Samuel\"\r\n"
      "\"C1\",\"1\",\"A\",\"Gen 1:1a\",\"Who?\",\"a\",\"b\",\"c\",\"d\"\r\n";
  dir.Write("bank.qus", bank);
  ASSERT_EQ(RunQvr("check bank.qus").status, 0);
  ASSERT_EQ(RunQvr("export bank.qus -o bank.csv").status, 0);
  const QvrRun imported = RunQvr("import bank.csv -o again.qus");
  ASSERT_EQ(imported.status, 0) << imported.out;
  EXPECT_EQ(dir.Read("again.qus"), bank);
}

// A fault names the line of the file its row starts on, past values with line breaks and
// blank lines, so an editor's jump to it lands on the row.
TEST(ImportCommand, AFaultNamesTheLineItsRowStartsOn) {
  TempDir dir;
  dir.Write("in.csv", std::string("\r\n") + kHeader +
                          "Gen,1,A,1:1,\"Two\r\nlines?\",a,b,c,d,N\r\n"
                          "\r\n"
                          "Ex,2,B,Ex 3:2,\"Out of \"\"what\"\"?\",a,b,c,d,N\r\n"
                          "Gen,1,A,1:1,\"Unended?,a,b,c,d,N\r\nmore\r\n");
  const QvrRun run = RunQvr("import in.csv -o out.qus");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "in.csv:3: Text fields cannot contain \\, \", or carriage returns.\n"
            "in.csv:6: Text fields cannot contain \\, \", or carriage returns.\n"
            "in.csv:7: a quoted value has no closing quote\n"
            "in.csv: 2 rows, 3 faulty: nothing written\n");
}

TEST(ImportCommand, ExportThenImportGivesTheSameBytes) {
  TempDir dir;
  int banks = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QVR_EXAMPLES_DIR)) {
    const std::string file = entry.path().string();
    if (RunQvr("check '" + file + "'").status != 0) continue;  // only banks that pass the rules
    // Fatal checks, because after a failed step the files of the bank before could be compared
    // instead.
    ASSERT_EQ(RunQvr("export '" + file + "' -o bank.csv").status, 0) << file;
    ASSERT_EQ(RunQvr("import bank.csv -o bank.qus").status, 0) << file;
    std::ifstream original(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(original), {});
    EXPECT_EQ(dir.Read("bank.qus"), bytes) << file;
    ++banks;
  }
  // Without this the test would pass on a folder in which no bank passes the check.
  EXPECT_GT(banks, 0);
}

}  // namespace

// A file of several megabytes is read in pieces at once; its faults are still reported in
// the order of its lines, its good rows written in theirs, and a fault that stops the reading
// late in the file still leaves nothing written.
TEST(ImportCommand, ABigFileReadsAsASmallOneDoes) {
  TempDir dir;
  std::string csv = kHeader;
  std::string faults;
  std::string written;
  std::size_t line = 2;
  std::size_t faulty = 0;
  constexpr int kRowCount = 100000;
  for (int n = 0; n < kRowCount; ++n) {
    const std::string number = std::to_string(n);
    if (n % 7 == 3) {
      // Deleted, with line breaks and doubled quotes, so that cuts are sought inside quotes.
      csv += "Gen,1,A,1:1,\"Line\r\nbreak \"\"" + number + "\"\"\nagain\",a,b,c,d,Y\r\n";
      line += 3;
      continue;
    }
    if (n % 1000 == 500) {
      csv += "Gen,1,A,1:1,\"Back\\slash " + number + "\",a,b,c,d,N\r\n";
      faults += "in.csv:" + std::to_string(line) +
                ": Text fields cannot contain \\, \", or carriage returns.\n";
      ++faulty;
    } else {
      csv += "Gen,2,B,1:" + std::to_string(n % 31 + 1) + ",Question " + number + "?,a,b,c,d,N\r\n";
      written += "\"C1\",\"2\",\"B\",\"Gen 1:" + std::to_string(n % 31 + 1) + "\",\"Question " +
                 number + "?\",\"a\",\"b\",\"c\",\"d\"\r\n";
    }
    ++line;
  }
  ASSERT_GT(csv.size(), 3U * 1024 * 1024);
  dir.Write("in.csv", csv);
  const std::size_t deleted = (kRowCount + 3) / 7;
  const std::size_t good = kRowCount - deleted - faulty;

  QvrRun run = RunQvr("import --skip-bad in.csv -o out.qus");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, faults + "in.csv: " + std::to_string(kRowCount) + " rows, " +
                         std::to_string(good) + " written to out.qus, " +
                         std::to_string(deleted) + " deleted left out, " +
                         std::to_string(faulty) + " faulty left out\n");
  EXPECT_TRUE(dir.Read("out.qus") == written);

  std::filesystem::remove(dir.Path() / "out.qus");
  dir.Write("in.csv", csv + "Gen,1,A,1:1,Un\"quoted,a,b,c,d,N\r\n" + csv.substr(sizeof kHeader - 1));
  run = RunQvr("import --skip-bad in.csv -o out.qus");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, faults + "in.csv:" + std::to_string(line) +
                         ": a double quote in a value that is not quoted\n"
                         "in.csv: " + std::to_string(kRowCount) + " rows, " +
                         std::to_string(faulty + 1) + " faulty: nothing written\n");
  EXPECT_FALSE(Exists(dir, "out.qus"));
}
