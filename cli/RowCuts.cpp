#include "cli/RowCuts.h"

#include <algorithm>

#include "cli/ByteCount.h"

void RowCuts::Pass(std::string_view bytes) {
  inQuotes = inQuotes != (CountOf(bytes, '"') % 2 == 1);
  lineFeeds += CountOf(bytes, '\n');
}

void RowCuts::Feed(std::string_view block) {
  std::size_t at = 0;
  while (at < block.size()) {
    if (fed + at < nextCut) {
      const std::size_t to = std::min(block.size(), nextCut - fed);
      Pass(block.substr(at, to - at));
      at = to;
      continue;
    }
    const char c = block[at++];
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == '\n') {
      ++lineFeeds;
      if (!inQuotes) {
        cuts.push_back({fed + at, lineFeeds + 1});
        nextCut = fed + at + pieceSize;
      }
    }
  }
  fed += block.size();
}

std::vector<TextPiece> RowCuts::Pieces(std::size_t begin) const {
  std::vector<TextPiece> pieces;
  TextPiece piece{begin, 0, 1};
  for (const Cut& cut : cuts) {
    if (cut.at <= piece.start) continue;
    piece.length = cut.at - piece.start;
    pieces.push_back(piece);
    piece = {cut.at, 0, cut.line};
  }
  piece.length = std::max(fed, piece.start) - piece.start;
  if (piece.length > 0 || pieces.empty()) pieces.push_back(piece);
  return pieces;
}
