#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "questions/QuestionFields.h"

class BibleLibrary;
struct Bible;

// The verse text of each question's reference in one Bible, its verses joined by a blank and
// empty when the Bible lacks them, escaped once for the output's format: a bank names the
// same verses over and over.
class VerseTextColumn {
 public:
  using Escape = std::string (*)(std::string_view text);

  VerseTextColumn(BibleLibrary& library, const Bible& bible, Escape escape);

  const std::string& TextOf(const QuestionFields& question);

 private:
  BibleLibrary& library;
  const Bible& bible;
  Escape escape;
  std::unordered_map<std::string, std::string> texts;  // by book field and chapter:verse
};
