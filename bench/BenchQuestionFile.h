#pragma once

#include <filesystem>
#include <string>

// The path of a question file of count lines of a season's bank, CR LF ended, every field
// filled, the texts of varying length; written once per run into a scratch directory that is
// removed at exit.
const std::string& BenchQuestionFile(int count);

// The path of a question file of count lines that repeat the lines of the sample file at
// samplePath, written once per run into the scratch directory.
const std::string& RepeatedSampleFile(const std::string& samplePath, std::size_t count);

// The scratch directory of this run, removed at exit.
const std::filesystem::path& BenchScratchDir();
