#include <gtest/gtest.h>

#include "tests/support/TestHome.h"
#include "windowing/CoreNotices.h"

// Tests without widgets run in a home of their own too.
int main(int argc, char** argv) {
  const TestHome home;
  BindCoreNoticesToWindowing();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
