#include "cli/CsvRows.h"

#include <algorithm>
#include <utility>

namespace {

// Blanks around a value are part of it.
int NoBlank(unsigned char) { return 0; }

}  // namespace

CsvRows::CsvRows(CsvRowVisitor visitor) : visit(std::move(visitor)) {
  ready = csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) == 0;
  if (ready) csv_set_space_func(&parser, NoBlank);
}

CsvRows::~CsvRows() {
  if (ready) csv_free(&parser);
}

void CsvRows::EndValue(void* value, std::size_t length, void* data) {
  auto& rows = *static_cast<CsvRows*>(data);
  rows.values.emplace_back(static_cast<const char*>(value), length);
}

void CsvRows::EndRow(int, void* data) {
  auto& rows = *static_cast<CsvRows*>(data);
  rows.visit(rows.values, rows.rowStart != 0 ? rows.rowStart : rows.line);
  rows.values.clear();
  rows.rowStart = 0;
}

// Fed a line at a time, so that a row is known by the line it starts on: the first line
// after the last row that holds more than its line break.
bool CsvRows::Feed(std::string_view block) {
  while (ready && !failed && !block.empty()) {
    const std::size_t length = std::min(block.find('\n'), block.size() - 1) + 1;
    const std::string_view piece = block.substr(0, length);
    if (atLineStart) {
      ++line;
      if (rowStart == 0 && piece != "\n" && piece != "\r\n") rowStart = line;
    }
    atLineStart = piece.back() == '\n';
    failed = csv_parse(&parser, piece.data(), piece.size(), EndValue, EndRow, this) != piece.size();
    block.remove_prefix(length);
  }
  return ready && !failed;
}

std::string CsvRows::Finish() {
  if (!ready) return "out of memory";
  if (!failed && csv_fini(&parser, EndValue, EndRow, this) == 0) return {};
  stoppedAt = rowStart != 0 ? rowStart : line;
  return csv_strerror(csv_error(&parser));
}
