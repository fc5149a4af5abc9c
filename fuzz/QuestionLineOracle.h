#pragma once

#include <string>
#include <string_view>

#include "questions/QuestionFields.h"

// The question file format read the plain way, to hold the program's reader and loader
// against, and written as the editor writes it.

// Appends the editor's line, without a line end, for the question that line holds. Read by
// position: the line ends at a line feed; skip its first character, then each field runs to
// the next double quote, keeps at most its width less one (its text ends at a NUL), and the
// comma and quote after it are stepped over.
void AppendRewrittenLine(std::string_view line, std::string& out);
// Puts in file what the editor writes for the questions of a whole file read in text mode:
// a Ctrl-Z ends it, carriage returns are dropped, every line is a question and so is a last
// line without a line feed.
void RewriteFile(std::string_view bytes, std::string& file);
// Appends the line the program writes for fields, with the CR LF of the file.
void AppendFileLine(const QuestionFields& fields, std::string& file);
