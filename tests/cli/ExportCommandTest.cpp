#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/cli/QvrRun.h"
#include "tests/support/TempDir.h"

namespace {

// Windows-1252 bytes: é, the euro sign, and 0x81, which has no character of its own; a comma
// inside a text; a book field that names no book.
constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Caf\xE9, or \x80?\",\"Eve\",\"Adam\",\"\x81\",\"Abel\"\r\n"
    "\"C99\",\"\",\"\",\"\",\"\"\r\n";

TEST(ExportCommand, WritesNamedColumnsInUtf8AsCsvOrJson) {
  TempDir dir;
  dir.Write("bank.qus", kBank);

  QvrRun run = RunQvr("export bank.qus");
  EXPECT_EQ(run.status, 0);
  // C1 becomes Gen, while C99 names no book and comes out as it stands; the answers its short line
  // lacks come out empty.
  EXPECT_EQ(run.out,
            "book,level,answer,reference,question,answer_a,answer_b,answer_c,answer_d,deleted\r\n"
            "\"Gen\",\"2\",\"B\",\"Gen 1:1\",\"Café, or €?\",\"Eve\",\"Adam\",\"\xC2\x81\","
            "\"Abel\",\"N\"\r\n"
            "\"C99\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"N\"\r\n");

  run = RunQvr("export --format json bank.qus -o bank.json");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(dir.Read("bank.json"),
            "[\n"
            "  {\"book\": \"Gen\", \"level\": \"2\", \"answer\": \"B\", \"reference\": \"Gen 1:1\", "
            "\"question\": \"Café, or €?\", \"answer_a\": \"Eve\", \"answer_b\": \"Adam\", "
            "\"answer_c\": \"\xC2\x81\", \"answer_d\": \"Abel\", \"deleted\": \"N\"},\n"
            "  {\"book\": \"C99\", \"level\": \"\", \"answer\": \"\", \"reference\": \"\", "
            "\"question\": \"\", \"answer_a\": \"\", \"answer_b\": \"\", \"answer_c\": \"\", "
            "\"answer_d\": \"\", \"deleted\": \"N\"}\n"
            "]\n");
}

// A file that cannot be opened, or one whose reading fails (qvr's own memory from its start).
TEST(ExportCommand, AnUnreadableFileLeavesNoOutput) {
  TempDir dir;
  const std::pair<const char*, const char*> cases[] = {
      {"missing.qus", "No such file or directory"}, {"/proc/self/mem", "Input/output error"}};
  for (const auto& [file, reason] : cases) {
    const QvrRun run = RunQvr(std::string("export ") + file + " -o out.csv");
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_EQ(run.err, std::string("qvr: ") + file + ": " + reason + "\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0) << file;
  }
}

// A verse, two verses joined, one past the chapter's end, Ctsm, and no book at all.
constexpr char kVerseBank[] =
    "\"C1\",\"1\",\"A\",\"Gen 1:1\",\"Q\",\"a\",\"b\",\"c\",\"d\"\r\n"
    "\"C43\",\"1\",\"A\",\"John 11:35-36\",\"Q\",\"a\",\"b\",\"c\",\"d\"\r\n"
    "\"C43\",\"1\",\"A\",\"John 3:37\",\"Q\",\"a\",\"b\",\"c\",\"d\"\r\n"
    "\"C67\",\"1\",\"A\",\"Ctsm 4\",\"Q\",\"a\",\"b\",\"c\",\"d\"\r\n"
    "\"C99\",\"\",\"\",\"\",\"\"\r\n";

TEST(ExportCommand, AddsTheVerseTextOfEachReference) {
  TempDir dir;
  dir.Write("bank.qus", kVerseBank);
  setenv("SWORD_PATH", "/usr/share/sword", 1);
  const std::vector<std::string> kjv = {
      "In the beginning God created the heaven and the earth.",
      "Jesus wept. Then said the Jews, Behold how he loved him!", "", "", ""};

  const QvrRun csv = RunQvr("export --verse-text KJV bank.qus");
  EXPECT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "book,level,answer,reference,question,answer_a,answer_b,answer_c,answer_d,deleted,"
                  "verse_text\r");
  for (const std::string& text : kjv) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_TRUE(line.ends_with(",\"N\",\"" + text + "\"\r")) << line;
  }

  const QvrRun json = RunQvr("export --format json --verse-text web bank.qus");
  EXPECT_EQ(json.status, 0) << json.err;
  const nlohmann::json records = nlohmann::json::parse(json.out);
  ASSERT_EQ(records.size(), kjv.size());
  EXPECT_EQ(records[0]["verse_text"], "In the beginning, God created the heavens and the earth.");
  EXPECT_EQ(records[1]["verse_text"],
            "Jesus wept. The Jews therefore said, \u201cSee how much affection he had for him!\u201d");
  EXPECT_EQ(records[1]["deleted"], "N");
  EXPECT_EQ(records[2]["verse_text"], "");

  const QvrRun unknown = RunQvr("export --verse-text NIV bank.qus");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  setenv("SWORD_PATH", dir.Path().c_str(), 1);
  const QvrRun none = RunQvr("export --verse-text KJV bank.qus");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("sword-text-kjv"), std::string::npos) << none.err;
  unsetenv("SWORD_PATH");
}

}  // namespace
