/*
 * Checks that showing the busy cursor sets both the tracked cursor and Qt's override cursor, and
 * that a restore goes back by one saved shape only. The tracked cursor outlives a test, so the
 * first one sets it to Arrow at both ends.
 */
#include "windowing/BusyCursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include "windowing/Cursor.h"

namespace {

TEST(BusyCursorTest, OneSlotKeepsTheCursorThatWasCurrent) {
  SetCurrentCursor(CursorShape::Arrow);
  ShowBusyCursor();
  EXPECT_EQ(CurrentCursor(), CursorShape::Wait);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  RestoreCursor();
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // A second show before the restore keeps the wait cursor itself.
  ShowBusyCursor();
  // This call saves Wait over the Arrow saved by the first, so one restore yields Wait.
  ShowBusyCursor();
  RestoreCursor();
  EXPECT_EQ(CurrentCursor(), CursorShape::Wait);
  SetCurrentCursor(CursorShape::Arrow);
}

}  // namespace

namespace {

TEST(BusyCursorTest, MovingTheMouseBringsTheArrowBack) {
  QWidget widget;
  widget.show();
  ShowBusyCursor();
  ShowBusyCursor();
  RestoreCursor();
  ASSERT_EQ(CurrentCursor(), CursorShape::Wait);
  QTest::mouseMove(&widget, QPoint(5, 5));
  QTest::mouseMove(&widget, QPoint(9, 9));
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
