#include <string>

#include <gtest/gtest.h>

#include "tests/cli/QvrRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(QvrUsage, HelpDescribesEachCommand) {
  TempDir dir;
  for (const char* command : {"", "check ", "export ", "import ", "print ", "quiz ", "stats "}) {
    const QvrRun run = RunQvr(std::string(command) + "--help");
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_NE(run.out.find("Usage: qvr"), std::string::npos) << command;
  }
}

TEST(QvrUsage, BadUsageIsOneLineAndStatus2) {
  TempDir dir;
  for (const char* arguments : {"stats", "print x.qus --style 4 --pdf x.pdf",
                                "print x.qus --style 1",
                                "print x.qus --style 1 --pdf a.pdf --printer b", "import x.csv"}) {
    const QvrRun run = RunQvr(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.err.rfind("qvr: ", 0), 0u) << arguments << ": " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
  }
}

// What the parser would say in its own terms is said in ours, before any file is touched.
TEST(QvrUsage, AWrongWordIsNamed) {
  TempDir dir;
  dir.Write("x.qus", "");
  const struct {
    const char* arguments;
    const char* err;
  } cases[] = {
      {"", "a command is needed"},
      {"frobnicate", "unknown command \"frobnicate\""},
      {"--frob", "unknown option \"--frob\""},
      {"check --frob x.qus", "unknown option \"--frob\""},
      {"print x.qus --style 1 --frob 1 --pdf x.pdf", "unknown option \"--frob\""},
      {"stats x.qus y.qus", "unexpected argument \"y.qus\""},
      {"export --format xml x.qus", "--format: \"xml\" is not one of csv|json"},
      {"export --format 1 x.qus", "--format: \"1\" is not one of csv|json"},
      {"export x.qus -o ''", "--output: an empty name names no file"},
      {"import x.csv -o ''", "--output: an empty name names no file"},
      {"print x.qus --style 1 --pdf ''", "--pdf: an empty name names no file"},
      {"quiz x.qus --sets 1 --size 1 --qus ''", "--qus: an empty name names no file"},
  };
  for (const auto& c : cases) {
    const QvrRun run = RunQvr(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_EQ(run.err, std::string("qvr: ") + c.err + " (qvr --help tells more)\n");
  }
}

TEST(QvrUsage, VersionIsTheProjectVersion) {
  TempDir dir;
  const QvrRun run = RunQvr("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "qvr " QVR_VERSION "\n");
  EXPECT_EQ(run.err, "");
}

}  // namespace
