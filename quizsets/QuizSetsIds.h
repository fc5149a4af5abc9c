#pragma once

// Controls of the quiz sets dialog.
inline constexpr int kMaterialFrame = 701;
inline constexpr int kWholeBankCheck = 702;
inline constexpr int kFromBookText = 703;
inline constexpr int kFromBookCombo = 704;
inline constexpr int kFromChapterText = 705;
inline constexpr int kFromChapterBox = 706;
inline constexpr int kToBookText = 707;
inline constexpr int kToBookCombo = 708;
inline constexpr int kToChapterText = 709;
inline constexpr int kToChapterBox = 710;
inline constexpr int kSetsText = 711;
inline constexpr int kSetsBox = 712;
inline constexpr int kSetSizeText = 713;
inline constexpr int kSetSizeBox = 714;
inline constexpr int kAlternatesText = 715;
inline constexpr int kAlternatesBox = 716;
inline constexpr int kLevelsFrame = 717;
inline constexpr int kSingleText = 718;
inline constexpr int kSingleBox = 719;
inline constexpr int kDoubleText = 720;
inline constexpr int kDoubleBox = 721;
inline constexpr int kTripleText = 722;
inline constexpr int kTripleBox = 723;
inline constexpr int kHomeRunText = 724;
inline constexpr int kHomeRunBox = 725;
inline constexpr int kReuseCheck = 726;
inline constexpr int kSeedText = 727;
inline constexpr int kSeedBox = 728;
inline constexpr int kQuizPrintButton = 729;
inline constexpr int kSaveSetsButton = 730;
