#pragma once

#include <string>

#include <gtest/gtest.h>

#include "questions/QuestionStore.h"
#include "windowing/Cursor.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

class TWindow;

// A fresh directory, an empty store and recorded message boxes for each test.
class StoreFixture : public testing::Test {
 protected:
  StoreFixture() {
    TheQuestionList().ClearQuestions();
    CurrentFilePath().clear();
    UnsavedChanges() = false;
    PartialLoad() = false;
    SetCurrentCursor(CursorShape::Arrow);
  }
  ~StoreFixture() override { TheQuestionList().ClearQuestions(); }

  // Stands for the main window; the store only passes it on to its message boxes.
  TWindow* Owner() const { return reinterpret_cast<TWindow*>(const_cast<char*>(&ownerTag)); }

  // Checks that exactly one box was shown, with the store's title, style and owner.
  void ExpectOneBox(const std::string& text) const {
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const MessageBoxRequest& box = boxes.Boxes().front();
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, "TQVREApp response");
    EXPECT_EQ(box.style, 32u);
    EXPECT_EQ(box.owner, Owner());
  }

  TempDir dir;
  MessageBoxRecorder boxes;

 private:
  char ownerTag = 0;
};
