#include "tests/printing/PdfText.h"

#include <cstdio>

#include <gtest/gtest.h>

#include <QString>

#include "windowing/Windows1252.h"

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Squeeze(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (space) {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::optional<std::string> RunTool(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

std::optional<std::vector<std::string>> PdfPages(const fs::path& pdf) {
  const auto text = RunTool("/usr/bin/pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null");
  if (!text) return std::nullopt;
  std::vector<std::string> pages;
  std::string page;
  for (const char c : *text) {
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page.push_back(c);
    }
  }
  return pages;
}

void ExpectPdfMatches(const fs::path& pdf, const RecordingPrintDevice& expected) {
  const auto pages = PdfPages(pdf);
  ASSERT_TRUE(pages) << "pdftotext cannot read " << pdf;
  ASSERT_EQ(static_cast<int>(pages->size()), expected.PageCount());
  std::vector<std::string> squeezed;
  for (const std::string& page : *pages) squeezed.push_back(Squeeze(page));
  std::vector<std::size_t> position(pages->size(), 0);
  for (const RecordingPrintDevice::Write& write : expected.Writes()) {
    if (write.text.empty()) continue;
    const std::string piece = Squeeze(FromWindows1252(write.text).toStdString());
    const std::string& page = squeezed[static_cast<std::size_t>(write.page)];
    const std::size_t found = page.find(piece, position[static_cast<std::size_t>(write.page)]);
    ASSERT_NE(found, std::string::npos)
        << "page " << write.page + 1 << " lacks \"" << piece << "\" after offset "
        << position[static_cast<std::size_t>(write.page)] << " in:\n" << page;
    position[static_cast<std::size_t>(write.page)] = found + piece.size();
  }
}
