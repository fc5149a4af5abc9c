/*
 * Checks that the menu command flips the global option and the check mark together, starting from
 * on and ending there again.
 */
#include "reference/ValidateReferences.h"

#include <gtest/gtest.h>

namespace {

// Stands in for a real menu item and just keeps the mark it is given, so no window is needed.
class FakeMenuItem : public MenuCheck {
 public:
  MenuMark Mark() const override { return mark; }
  void SetMark(MenuMark newMark) override { mark = newMark; }

  MenuMark mark = MenuMark::Checked;
};

TEST(ValidateReferencesTest, EachCommandFlipsTheOptionAndItsCheckMark) {
  FakeMenuItem item;
  EXPECT_TRUE(ValidateReferencesOn);

  ToggleValidateReferences(item);
  EXPECT_EQ(item.mark, MenuMark::Unchecked);
  EXPECT_FALSE(ValidateReferencesOn);

  ToggleValidateReferences(item);
  EXPECT_EQ(item.mark, MenuMark::Checked);
  EXPECT_TRUE(ValidateReferencesOn);
}

}  // namespace
