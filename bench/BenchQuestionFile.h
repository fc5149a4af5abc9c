#pragma once

#include <filesystem>
#include <string>

// The path of a question file of count lines of a season's bank, CR LF ended, every field
// filled, the texts of varying length; written once per run into a scratch directory that is
// removed at exit.
const std::string& BenchQuestionFile(int count);

// The scratch directory of this run, removed at exit.
const std::filesystem::path& BenchScratchDir();
