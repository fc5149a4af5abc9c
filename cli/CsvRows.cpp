/*
 * Feeds a whole CSV text through libcsv, whose callbacks share a RowState through the untyped data
 * pointer. Values gather there until the row ends, then go to the visitor with a row number
 * counted from 1.
 */
#include "cli/CsvRows.h"

#include <csv.h>

namespace {

struct RowState {
  const CsvRowVisitor& visit;
  std::vector<std::string> values;
  std::size_t rows = 0;
};

void EndValue(void* value, std::size_t length, void* data) {
  auto& state = *static_cast<RowState*>(data);
  state.values.emplace_back(static_cast<const char*>(value), length);
}

void EndRow(int, void* data) {
  auto& state = *static_cast<RowState*>(data);
  state.visit(state.values, ++state.rows);
  state.values.clear();
}

// Blanks around a value are part of it.
int NoBlank(unsigned char) { return 0; }

}  // namespace

std::string ReadCsvRows(std::string_view text, const CsvRowVisitor& visit, std::size_t& stoppedAt) {
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return "out of memory";
  csv_set_space_func(&parser, NoBlank);
  RowState state{visit, {}, 0};
  std::string reason;
  // csv_fini delivers a last row that has no line end, and in strict mode fails on an unclosed
  // quote.
  if (csv_parse(&parser, text.data(), text.size(), EndValue, EndRow, &state) != text.size() ||
      csv_fini(&parser, EndValue, EndRow, &state) != 0) {
    reason = csv_strerror(csv_error(&parser));
    // After two complete rows, the failure lies in row 3.
    stoppedAt = state.rows + 1;
  }
  csv_free(&parser);
  return reason;
}
