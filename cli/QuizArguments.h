#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "quizsets/QuizOptions.h"

// Where qvr quiz puts the drawn sets.
enum class QuizOutput { Json, Pdf, Qus };

// What qvr quiz is asked for.
struct QuizArguments {
  std::string file;
  int sets = 0;
  int size = 0;
  int alternates = 0;
  std::vector<int> levels;  // Single, Double, Triple and Home Run; none for any level
  std::optional<std::string> from;  // "BOOK CH"
  std::optional<std::string> to;
  bool reuse = false;
  std::optional<std::uint64_t> seed;
  QuizOutput output = QuizOutput::Json;
  std::string pdf;        // the PDF file to print into
  std::string qusPrefix;  // what the names of the set files begin with
};

using QuizRun = std::function<void(const QuizArguments& arguments, const QuizOptions& options)>;

// The quiz command and its arguments. Once they are read, run is called with them and the
// options of the draw, within their limits and with a seed, chosen when none was given;
// arguments that make no draw are bad usage.
void AddQuizArguments(CLI::App& app, QuizRun run);
