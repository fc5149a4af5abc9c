#pragma once

#include <string>

#include "files/FileVersion.h"
#include "questions/EditHistory.h"
#include "questions/QuestionList.h"

// The program-wide state of the question store, one instance each, alive for the whole run.

// The questions of the open file; empty at start-up.
QuestionList& TheQuestionList();
// The changes made to the questions from the list, to undo; cleared by New and Open.
EditHistory& TheEditHistory();
// The path of the question file being edited; empty at start-up and after New.
std::string& CurrentFilePath();
// Set when a question is stored or marked deleted; cleared by New, Open and a good save.
bool& UnsavedChanges();
// Set when the reading of the file stopped part-way, so that the store holds only the
// questions before the failure and saving over the file would lose the rest; cleared by a
// load that reads the whole file, New, and a good Save As to another file.
bool& PartialLoad();
// The version of CurrentFilePath() that was opened or last saved; unknown after New and
// Restore from Backup.
FileVersion& OpenedVersion();
