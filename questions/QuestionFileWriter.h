#pragma once

#include <string>

#include "questions/QuestionFileComposer.h"

class ReplacementFile;
class TWindow;

// What WriteQuestionFile and SaveWithBackup give.
inline constexpr int kSaveFailed = 0;
inline constexpr int kSaved = 1;
// The new version took the file's name, but the sync of its folder after failed: it may not
// survive a power cut until a later save.
inline constexpr int kSavedNotDurable = 2;

// Writes every question of TheQuestionList() not marked deleted to path, CR LF line ends.
// The new file is written beside path and replaces it only once complete and synced, so a
// failure leaves path as it was; a file locked elsewhere counts as one that cannot be
// opened. Gives kSaved when done, otherwise kSaveFailed or kSavedNotDurable (the message,
// owned by owner, has been shown). The records stay in the list, deleted ones included.
int WriteQuestionFile(const std::string& path, TWindow* owner);

// Writes the questions into file and finishes it (synced, closed), with the busy cursor
// shown meanwhile; false when a step fails (its message has been shown).
bool WriteQuestions(ReplacementFile& file, TWindow* owner);
