#include "cli/RowCuts.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CsvRows.h"

namespace {

struct Row {
  std::vector<std::string> values;
  std::size_t line;
  bool operator==(const Row&) const = default;
};

// The rows CsvRows reads from text, as a text of its own beginning on firstLine, and the
// fault it stops at: empty when it read the whole.
struct Reading {
  std::vector<Row> rows;
  std::string fault;
  std::size_t faultLine = 0;
};

Reading Read(std::string_view text, std::size_t firstLine) {
  Reading reading;
  CsvRows csv(
      [&reading](std::span<const std::string> values, std::size_t line) {
        reading.rows.push_back({{values.begin(), values.end()}, line});
      },
      firstLine);
  csv.Feed(text);
  reading.fault = csv.Finish();
  if (!reading.fault.empty()) reading.faultLine = csv.StoppedAt();
  return reading;
}

// The pieces read one by one, each alone, up to the first that stops at a fault.
Reading ReadPieces(std::string_view text, const std::vector<TextPiece>& pieces) {
  Reading whole;
  for (const TextPiece& piece : pieces) {
    const Reading part = Read(text.substr(piece.start, piece.length), piece.line);
    whole.rows.insert(whole.rows.end(), part.rows.begin(), part.rows.end());
    if (!part.fault.empty()) {
      whole.fault = part.fault;
      whole.faultLine = part.faultLine;
      break;
    }
  }
  return whole;
}

TEST(RowCuts, PiecesReadAloneGiveTheRowsOfTheWhole) {
  const std::string_view texts[] = {
      "a,b\r\nc,d\r\ne,f\r\n",
      "a,b\nc,d\ne,f",
      "a,b\rc,d\re,f\r",
      "\r\n\r\na,b\r\n\r\nc,d\r\n\n\n",
      "\"a\nb\",\"c\r\nd\"\n\"e\"\"\nf\",g\n\"\"\"\",\"\n\"\nh,i\n",
      "x,\"1\n2\n3\n4\n5\n6\",y\nz,\"7\",w\n",
      "a,b\nc,d\"e\nf,g\nh,i\n",
      "a,b\n\"c\"d,e\nf,g\n",
      "a,b\nc,\"d\ne,f\ng,h\n",
      "a,\"b\nc\"\n,\n\"\",\"\"\n",
      "",
  };
  for (const std::string_view text : texts) {
    const Reading whole = Read(text, 1);
    for (const std::size_t pieceSize : {1, 2, 3, 5, 8, 64}) {
      for (const std::size_t blockSize : {std::size_t{1}, std::size_t{7}, text.size() + 1}) {
        RowCuts cuts(pieceSize);
        for (std::size_t at = 0; at < text.size(); at += blockSize) {
          cuts.Feed(text.substr(at, blockSize));
        }
        const std::vector<TextPiece> pieces = cuts.Pieces(0);
        const std::string where = std::string(text) + " in pieces of " +
                                  std::to_string(pieceSize) + ", blocks of " +
                                  std::to_string(blockSize);
        ASSERT_FALSE(pieces.empty()) << where;
        std::size_t end = 0;
        for (const TextPiece& piece : pieces) {
          EXPECT_EQ(piece.start, end) << where;
          end = piece.start + piece.length;
        }
        EXPECT_EQ(end, text.size()) << where;
        const Reading read = ReadPieces(text, pieces);
        EXPECT_EQ(read.rows, whole.rows) << where;
        EXPECT_EQ(read.fault, whole.fault) << where;
        EXPECT_EQ(read.faultLine, whole.faultLine) << where;
      }
    }
  }
}

TEST(RowCuts, CutsOnlyPastEachPieceAndFromTheStartGiven) {
  RowCuts cuts(10);
  cuts.Feed("\xEF\xBB\xBF" "ab,cd\r\nef,gh\r\nij,kl\r\nmn,op\r\n");
  const std::vector<TextPiece> pieces = cuts.Pieces(3);
  ASSERT_EQ(pieces.size(), 2U);
  EXPECT_EQ(pieces[0].start, 3U);
  EXPECT_EQ(pieces[0].length, 14U);  // the first line feed from byte 10 on ends it
  EXPECT_EQ(pieces[1].start, 17U);
  EXPECT_EQ(pieces[1].line, 3U);
  EXPECT_EQ(pieces[1].length, 14U);
}

}  // namespace
