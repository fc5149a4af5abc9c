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
// A word of a PDF page as pdftotext -bbox places it, in points from the page's top-left corner.
struct PdfWord {
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
  std::string text;
};
// The words of the PDF's first page in the order pdftotext reads them, or nothing when it
// cannot be read.
std::optional<std::vector<PdfWord>> PdfFirstPageWords(const std::filesystem::path& pdf);
// Checks that the PDF holds on each page exactly the pieces recorded for it, in order. Where
// the PDF's text cannot be read back (a renderer that loses the font's character map), checks
// instead that it has the recorded pages, each with ink where text was recorded.
void ExpectPdfMatches(const std::filesystem::path& pdf, const RecordingPrintDevice& expected);
