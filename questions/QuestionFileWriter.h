#pragma once

#include <functional>
#include <string>
#include <string_view>

class QuestionList;
class ReplacementFile;
class TWindow;

// Writes every question of TheQuestionList() not marked deleted to path, CR LF line ends.
// The new file is written beside path and replaces it only once complete and synced, so a
// failure leaves path as it was; a file locked elsewhere counts as one that cannot be
// opened. Gives 1 when done, 0 when not (the message, owned by owner, has been shown). The
// records stay in the list, deleted ones included.
int WriteQuestionFile(const std::string& path, TWindow* owner);

// Hands the file's bytes of the questions of list not marked deleted (CR LF line ends) to
// put in blocks, the last block, possibly empty, with last set; false as soon as put fails.
using FileBlockSink = std::function<bool(std::string_view block, bool last)>;
bool ComposeQuestionFile(const QuestionList& list, const FileBlockSink& put);

// Writes the questions into file and finishes it (synced, closed), with the busy cursor
// shown meanwhile; false when a step fails (its message has been shown).
bool WriteQuestions(ReplacementFile& file, TWindow* owner);
