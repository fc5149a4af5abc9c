#pragma once

// Controls of the question list dialog.
inline constexpr int kQuestionListBox = 101;
inline constexpr int kEditButton = 102;
inline constexpr int kAddButton = 104;
inline constexpr int kDeleteButton = 105;
inline constexpr int kCloseButton = 106;
