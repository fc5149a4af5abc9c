/*
 * Feeds argument lists to ReadStartOptions and checks the desktop flag, the file and the error
 * text that come back.
 */
#include "shell/StartOptions.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  std::vector<std::string> arguments;
  bool desktop;
  std::string file;
  std::string error;
};

TEST(StartOptionsTest, ReadsTheDesktopOptionAndOneFile) {
  // After "--" even "--desktop" is a file name, and a lone "-" is one too. An unknown option
  // leaves the file empty, while a second file is reported and the first one kept.
  const Case cases[] = {
      {{}, false, "", ""},
      {{"quiz.qus"}, false, "quiz.qus", ""},
      {{"--desktop", "/home/q/quiz.qus"}, true, "/home/q/quiz.qus", ""},
      {{"--", "--desktop"}, false, "--desktop", ""},
      {{"-"}, false, "-", ""},
      {{"--print", "quiz.qus"}, false, "", "unknown option --print"},
      {{"a.qus", "b.qus"}, false, "a.qus", "only one file can be opened: b.qus"},
  };
  for (const Case& c : cases) {
    const StartOptions options = ReadStartOptions(c.arguments);
    const std::string given = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(options.desktop, c.desktop) << given;
    EXPECT_EQ(options.file, c.file) << given;
    EXPECT_EQ(options.error, c.error) << given;
  }
}

}  // namespace
