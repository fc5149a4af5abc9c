#include <gtest/gtest.h>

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

}  // namespace
