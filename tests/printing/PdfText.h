#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/printing/RecordingPrintDevice.h"

// Reading PDFs back with poppler's pdftotext.

// A path quoted for the shell.
std::string Quoted(const std::filesystem::path& path);
// The output of a shell command that ends well, else nothing.
std::optional<std::string> RunTool(const std::string& command);
// Runs of white space become one space: pdftotext does not keep spacing exactly.
std::string Squeeze(const std::string& text);
// The text of every page of a PDF, or nothing when it cannot be read (yet).
std::optional<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf);
// Checks that the PDF holds on each page exactly the pieces recorded for it, in order.
void ExpectPdfMatches(const std::filesystem::path& pdf, const RecordingPrintDevice& expected);
