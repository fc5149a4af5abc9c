#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/TestHome.h"
#include "windowing/CoreNotices.h"

// Widget tests run inside one QApplication on the offscreen platform, in a home of their own.
int main(int argc, char** argv) {
  const TestHome home;
  BindCoreNoticesToWindowing();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
