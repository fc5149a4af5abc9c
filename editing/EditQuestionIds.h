/*
 * Numbers the edit dialog's controls, from which FieldRuleFocus picks its answer. The numbers must
 * differ, and none may be 0, which is kFocusUnchanged.
 */
#pragma once

// Controls of the question edit dialog.
inline constexpr int kQuestionEdit = 501;
inline constexpr int kSingleRadio = 502;
inline constexpr int kDoubleRadio = 503;
inline constexpr int kTripleRadio = 504;
inline constexpr int kHomeRunRadio = 505;
inline constexpr int kStatusLine = 506;
inline constexpr int kDifficultyFrame = 507;
inline constexpr int kValidateCheck = 508;
inline constexpr int kCorrectAnswerFrame = 509;
inline constexpr int kDeletedCheck = 510;
// Each answer's edit field has the number of its button plus 4: 512 goes with 516, 515 with 519.
inline constexpr int kAnswerARadio = 512;
inline constexpr int kAnswerBRadio = 513;
inline constexpr int kAnswerCRadio = 514;
inline constexpr int kAnswerDRadio = 515;
inline constexpr int kAnswerAEdit = 516;
inline constexpr int kAnswerBEdit = 517;
inline constexpr int kAnswerCEdit = 518;
inline constexpr int kAnswerDEdit = 519;
inline constexpr int kBookCombo = 520;
inline constexpr int kSaveButton = 521;
inline constexpr int kChapterVerseEdit = 522;
