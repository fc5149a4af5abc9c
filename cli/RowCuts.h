#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A stretch of a text, with the line it begins on, counted from 1.
struct TextPiece {
  std::size_t start = 0;
  std::size_t length = 0;
  std::size_t line = 1;
};

// Finds, block by block, where a CSV text can be cut into pieces that CsvRows reads alone as
// it reads them within the whole: after a line feed outside quotes, the first one past every
// pieceSize bytes. Outside quotes is where an even number of double quotes stands before it,
// which holds up to the first fault of the text; CsvRows stops at that fault in its piece,
// so no piece after it is read.
class RowCuts {
 public:
  explicit RowCuts(std::size_t pieceSize) : pieceSize(pieceSize), nextCut(pieceSize) {}

  // The text's next bytes.
  void Feed(std::string_view block);
  // The pieces from begin to the end of the bytes fed, in order; one at least.
  std::vector<TextPiece> Pieces(std::size_t begin) const;

 private:
  // Counts the double quotes and line feeds of bytes that hold no cut.
  void Pass(std::string_view bytes);

  struct Cut {
    std::size_t at;
    std::size_t line;
  };

  std::size_t pieceSize;
  std::size_t nextCut;      // where the next line feed outside quotes is looked for from
  std::size_t fed = 0;      // bytes fed before the block
  bool inQuotes = false;
  std::size_t lineFeeds = 0;
  std::vector<Cut> cuts;
};
