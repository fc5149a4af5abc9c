#pragma once

// Commands of the question list dialog, from its keys and its context menu.
inline constexpr unsigned kCommandEditQuestions = 150;
inline constexpr unsigned kCommandAddQuestion = 151;
inline constexpr unsigned kCommandDeleteQuestions = 152;
inline constexpr unsigned kCommandFind = 153;
inline constexpr unsigned kCommandFindNext = 154;
inline constexpr unsigned kCommandFindPrevious = 155;
inline constexpr unsigned kCommandGoTo = 156;
inline constexpr unsigned kCommandUndo = 157;
inline constexpr unsigned kCommandRedo = 158;
inline constexpr unsigned kCommandContextMenu = 159;
