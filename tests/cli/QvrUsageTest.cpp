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
  for (const char* arguments : {"", "frobnicate", "stats", "export --format xml x.qus",
                                "print x.qus --style 4 --pdf x.pdf", "print x.qus --style 1",
                                "print x.qus --style 1 --pdf a.pdf --printer b", "import x.csv"}) {
    const QvrRun run = RunQvr(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.err.rfind("qvr: ", 0), 0u) << arguments << ": " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
  }
}

}  // namespace
