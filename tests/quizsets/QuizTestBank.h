#pragma once

#include <string_view>

#include "questions/QuestionList.h"

// Appends a question of the book, level digit and chapter:verse text to the list; the
// question text tells it apart.
void AddQuizQuestion(QuestionList& list, int book, char level, std::string_view chapterVerse,
                     char deleted = kNotDeletedMark);
