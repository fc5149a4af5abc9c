#pragma once

// Controls of the Find, Find All and Go To dialogs.
inline constexpr int kFindWhatLabel = 201;
inline constexpr int kFindWhatEdit = 202;
inline constexpr int kLookInFrame = 203;
inline constexpr int kLookInQuestionCheck = 204;
inline constexpr int kLookInAnswersCheck = 205;
inline constexpr int kLookInReferenceCheck = 206;
inline constexpr int kMatchCaseCheck = 207;
inline constexpr int kWholeWordsCheck = 208;
inline constexpr int kLevelLabel = 209;
inline constexpr int kLevelCombo = 210;
inline constexpr int kFindNextButton = 211;
inline constexpr int kFindAllButton = 212;

inline constexpr int kFoundText = 221;
inline constexpr int kFoundList = 222;

inline constexpr int kGoToLabel = 231;
inline constexpr int kGoToEdit = 232;
inline constexpr int kGoToRangeText = 233;

// The result the Find dialog closes with when Find All was pressed.
inline constexpr int kFindAllResult = 212;
