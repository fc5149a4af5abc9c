#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"
#include "cli/QuizArguments.h"

// Carries out qvr quiz --pdf, which needs Qt.
using QuizPrinter = std::function<ExitStatus(const QuizArguments&, const QuizOptions&)>;

// qvr quiz: match sets drawn from a bank, written as JSON or as question files, or handed to
// print.
void AddQuizCommand(CLI::App& app, ExitStatus& status, QuizPrinter print);
