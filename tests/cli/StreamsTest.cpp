#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/cli/QvrRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
    "\"C2\",\"9\",\"A\",\"Ex 3:2\",\"Out of what?\",\"A bush\",\"A cloud\",\"A rock\",\"A well\"\r\n";

// Runs qvr while another thread writes bytes into the FIFO at path, as a program at the other
// end of a pipe would.
QvrRun RunWithFifo(const std::string& arguments, const std::string& path,
                   const std::string& bytes) {
  std::thread writer([&] { std::ofstream(path, std::ios::binary) << bytes; });
  QvrRun run = RunQvr(arguments);
  // A run that never opened the FIFO must not leave the writer waiting for it.
  const int unblock = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  writer.join();
  if (unblock >= 0) close(unblock);
  return run;
}

// Standard input, /dev/stdin and a FIFO, seekable or not, read as the file itself does.
TEST(Streams, EveryCommandReadsStandardInputAndFifos) {
  TempDir dir;
  dir.Write("bank.qus", kBank);
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  for (const char* command : {"check", "export", "stats --json", "find -i what"}) {
    const QvrRun file = RunQvr(std::string(command) + " bank.qus");
    ASSERT_NE(file.out, "") << command;
    const struct {
      const char* input;
      bool fromFifo;
    } inputs[] = {{"- < bank.qus", false},
                  {"/dev/stdin < bank.qus", false},
                  {"fifo", true},
                  {"- < fifo", true}};
    for (const auto& input : inputs) {
      const std::string arguments = std::string(command) + " " + input.input;
      const QvrRun run =
          input.fromFifo ? RunWithFifo(arguments, "fifo", kBank) : RunQvr(arguments);
      EXPECT_EQ(run.status, file.status) << arguments << ": " << run.err;
      // The file's name stands in what check and find say.
      std::string expected = file.out;
      const std::string words = input.input;
      const std::string name = words.substr(0, words.find(' '));
      for (std::size_t at = 0; (at = expected.find("bank.qus", at)) != std::string::npos;) {
        expected.replace(at, 8, name);
        at += name.size();
      }
      EXPECT_EQ(run.out, expected) << arguments;
    }
  }
}

// "-o -" writes the output on standard output, and a device is written, not replaced.
TEST(Streams, OutputGoesToStandardOutputOrADevice) {
  TempDir dir;
  dir.Write("bank.qus", kBank);
  const QvrRun exported = RunQvr("export bank.qus -o out.csv");
  ASSERT_EQ(exported.status, 0) << exported.err;
  const std::string csv = dir.Read("out.csv");

  QvrRun run = RunQvr("export bank.qus -o -");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, csv);

  run = RunQvr("export bank.qus -o /dev/null");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");

  run = RunQvr("export bank.qus -o /dev/full");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "qvr: /dev/full: No space left on device\n");

  // The report moves to standard error, out of the question file's way.
  run = RunQvr("import out.csv -o -");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  run = RunQvr("import --skip-bad - -o - < out.csv");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, std::string(kBank).substr(0, std::string(kBank).find('\n') + 1));
  EXPECT_EQ(run.err.rfind("-:3: ", 0), 0u) << run.err;
}

}  // namespace
