#include "cli/MessagesOnStandardError.h"

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "files/ErrorText.h"
#include "files/UserMessage.h"

namespace {

// Each message is one line after the program's name, answered as a closed box.
TEST(MessagesOnStandardErrorTest, AMessageIsOneLineWithItsTitle) {
  BindMessagesToStandardError();
  const struct {
    std::string text;
    unsigned style;
    std::string line;
    int answer;
  } cases[] = {
      {"Read file error! --", MB_OK | MB_ICONQUESTION, "qvr: Box: Read file error! --\n", IDOK},
      {"Write file error! --" + ErrorText(ENOSPC), MB_OK | MB_ICONQUESTION,
       "qvr: Box: Write file error! --No space left on device\n", IDOK},
      {"Two lines\nRecover them?", MB_YESNO | MB_ICONQUESTION,
       "qvr: Box: Two lines Recover them?\n", IDNO},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    const int answer = ShowUserMessage(ActiveUserWindow(), c.text, "Box", c.style);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    EXPECT_EQ(answer, c.answer) << c.text;
  }
}

}  // namespace
