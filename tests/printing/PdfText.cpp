#include "tests/printing/PdfText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>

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
      // A space is added only after a non-space, so leading white space vanishes here and the loop
      // below drops the trailing one: "  a \n b " becomes "a b".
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
  // The status is known only after all output is read, so what a failing command wrote is thrown
  // away here.
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

std::optional<std::vector<std::string>> PdfPages(const fs::path& pdf) {
  const auto text = RunTool("/usr/bin/pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null");
  if (!text) return std::nullopt;
  std::vector<std::string> pages;
  std::string page;
  for (const char c : *text) {
    // pdftotext ends each page with a form feed, so "a\fb\f" gives two pages, and an empty page
    // still counts.
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page.push_back(c);
    }
  }
  return pages;
}

std::optional<std::vector<PdfWord>> PdfFirstPageWords(const fs::path& pdf) {
  const auto boxes =
      RunTool("/usr/bin/pdftotext -f 1 -l 1 -bbox " + Quoted(pdf) + " - 2>/dev/null");
  if (!boxes) return std::nullopt;
  static const std::regex word(
      R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<)re");
  std::vector<PdfWord> words;
  for (auto it = std::sregex_iterator(boxes->begin(), boxes->end(), word);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    words.push_back({std::stod(match[1].str()), std::stod(match[2].str()),
                     std::stod(match[3].str()), std::stod(match[4].str()), match[5].str()});
  }
  return words;
}

namespace {

// The count of dark pixels on each page of a PDF drawn at low resolution, or nothing.
std::optional<std::vector<std::size_t>> PdfInkPerPage(const fs::path& pdf) {
  const fs::path pages = fs::path(pdf).concat(".pages");
  fs::create_directory(pages);
  std::optional<std::vector<std::size_t>> ink;
  if (RunTool("/usr/bin/pdftoppm -r 20 -gray " + Quoted(pdf) + " " + Quoted(pages / "p"))) {
    std::vector<fs::path> images{fs::directory_iterator(pages), fs::directory_iterator()};
    // Directory order is unspecified. pdftoppm pads its page numbers to one width, so name order
    // is page order.
    std::sort(images.begin(), images.end());
    ink.emplace();
    for (const fs::path& image : images) {
      std::ifstream in(image, std::ios::binary);
      std::string magic;
      int width = 0, height = 0, maximum = 0;
      in >> magic >> width >> height >> maximum;
      // Takes the single white space after the header; the pixel bytes start right behind it.
      in.get();
      std::size_t dark = 0;
      for (int i = 0; i < width * height && in; ++i) dark += in.get() < 128 ? 1 : 0;
      ink->push_back(dark);
    }
  }
  std::error_code ignored;
  fs::remove_all(pages, ignored);
  return ink;
}

}  // namespace

void ExpectPdfMatches(const fs::path& pdf, const RecordingPrintDevice& expected) {
  const auto pages = PdfPages(pdf);
  ASSERT_TRUE(pages) << "pdftotext cannot read " << pdf;
  ASSERT_EQ(static_cast<int>(pages->size()), expected.PageCount());
  // A renderer that loses the font's character map gives no letters at all.
  const bool textReadable = std::any_of(pages->begin(), pages->end(), [](const std::string& page) {
    return std::any_of(page.begin(), page.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
  });
  // One letter on any page is enough to choose the text comparison.
  if (!textReadable) {
    const auto ink = PdfInkPerPage(pdf);
    ASSERT_TRUE(ink) << "pdftoppm cannot draw " << pdf;
    ASSERT_EQ(static_cast<int>(ink->size()), expected.PageCount());
    for (const RecordingPrintDevice::Write& write : expected.Writes()) {
      if (!write.text.empty()) EXPECT_GT((*ink)[static_cast<std::size_t>(write.page)], 0u);
    }
    return;
  }
  std::vector<std::string> squeezed;
  for (const std::string& page : *pages) squeezed.push_back(Squeeze(page));
  std::vector<std::size_t> position(pages->size(), 0);
  for (const RecordingPrintDevice::Write& write : expected.Writes()) {
    if (write.text.empty()) continue;
    const std::string piece = Squeeze(FromWindows1252(write.text).toStdString());
    const std::string& page = squeezed[static_cast<std::size_t>(write.page)];
    // The search resumes where the last piece on this page ended, so order counts and a repeated
    // text needs a second occurrence. A piece of 4 characters found at 10 moves the start to 14.
    const std::size_t found = page.find(piece, position[static_cast<std::size_t>(write.page)]);
    ASSERT_NE(found, std::string::npos)
        << "page " << write.page + 1 << " lacks \"" << piece << "\" after offset "
        << position[static_cast<std::size_t>(write.page)] << " in:\n" << page;
    position[static_cast<std::size_t>(write.page)] = found + piece.size();
  }
}
