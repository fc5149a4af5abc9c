#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/cli/QvrRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kMatt633[] =
    "Matt 6:33 But seek ye first the kingdom of God, and his righteousness; and all these things "
    "shall be added unto you.\n";
constexpr char kSam34Web[] = "1 Sa 3:4 Yahweh called Samuel. He said, \u201cHere I am.\u201d\n";

class VerseCommand : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SWORD_PATH", "/usr/share/sword", 1); }
  void TearDown() override { unsetenv("SWORD_PATH"); }
  TempDir dir;
};

TEST_F(VerseCommand, PrintsALineAVerse) {
  const struct {
    const char* arguments;
    int status;
    std::string out;
  } cases[] = {
      {"verse 'Matt 6:33'", 0, kMatt633},
      {"verse matt 6:33", 0, kMatt633},
      {"verse --bible KJV 'Matt 6:33-34'", 0,
       std::string(kMatt633) + "Matt 6:34 Take therefore no thought for the morrow: for the morrow "
                               "shall take thought for the things of itself. Sufficient unto the "
                               "day is the evil thereof.\n"},
      {"verse --bible engWEB2015eb '1 Sa 3:4'", 0, kSam34Web},
      {"verse --bible web 1 Sa 3:4 'Matt 6:33'", 0,
       std::string(kSam34Web) +
           "Matt 6:33 But seek first God\u2019s Kingdom and his righteousness; and all these things "
           "will be given to you as well.\n"},
      // What is there is printed; the exit says something was not.
      {"verse 'Matt 6:33' 'John 3:37'", 1, kMatt633},
      {"verse 'Othr 4'", 1, ""},
  };
  for (const auto& c : cases) {
    const QvrRun run = RunQvr(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.out, c.out) << c.arguments;
    EXPECT_EQ(run.err.empty(), c.status == 0) << c.arguments << ": " << run.err;
  }
  const QvrRun chapter = RunQvr("verse 'Ps 23'");
  EXPECT_EQ(chapter.status, 0);
  EXPECT_EQ(chapter.out.rfind("Ps 23:1 The LORD is my shepherd; I shall not want.\nPs 23:2 ", 0), 0u)
      << chapter.out;
  EXPECT_EQ(std::count(chapter.out.begin(), chapter.out.end(), '\n'), 6);
  EXPECT_EQ(RunQvr("verse 'John 3:37'").err, "qvr: The KJV has no John 3:37\n");
}

TEST_F(VerseCommand, RefusesBadUsageAndNamesThePackagesWithoutABible) {
  for (const char* arguments : {"verse", "verse John", "verse 'Foo 3:1'", "verse 'John :3'",
                                "verse --bible NIV 'John 3:16'"}) {
    const QvrRun run = RunQvr(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_NE(run.err, "") << arguments;
  }
  setenv("SWORD_PATH", dir.Path().c_str(), 1);
  const QvrRun run = RunQvr("verse 'John 3:16'");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("sword-text-kjv"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("sword-text-web"), std::string::npos) << run.err;
}

}  // namespace
