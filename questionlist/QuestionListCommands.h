#pragma once

// Commands of the question list dialog, from its keys and its context menu.
inline constexpr unsigned kCommandFind = 153;
inline constexpr unsigned kCommandFindNext = 154;
inline constexpr unsigned kCommandFindPrevious = 155;
inline constexpr unsigned kCommandGoTo = 156;
