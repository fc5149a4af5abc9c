#pragma once

#include <string>

class TWindow;

// Writes every question of TheQuestionList() not marked deleted to path, CR LF line ends,
// holding an exclusive lock while the file is open; a lock held elsewhere counts as a file
// that cannot be opened. Gives 1 when done, 0 when not (the message, owned by owner, has
// been shown). The records stay in the list, deleted ones included.
int WriteQuestionFile(const std::string& path, TWindow* owner);
