#include "tests/cli/InProcessRun.h"

#include <iostream>

#include <gtest/gtest.h>

CommandRun RunInProcess(const CommandAdder& add, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "qvr");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  CommandRun run;
  run.status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), add);
  std::cout.flush();
  std::cerr.flush();
  run.out = testing::internal::GetCapturedStdout();
  run.err = testing::internal::GetCapturedStderr();
  return run;
}
