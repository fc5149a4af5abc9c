#pragma once

#include <functional>
#include <string_view>

class QuestionList;

// Hands the file's bytes of the questions of list not marked deleted (CR LF line ends) to
// put in blocks, the last block, possibly empty, with last set; false as soon as put fails.
using FileBlockSink = std::function<bool(std::string_view block, bool last)>;
bool ComposeQuestionFile(const QuestionList& list, const FileBlockSink& put);
