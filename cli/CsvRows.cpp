#include "cli/CsvRows.h"

#include <algorithm>

#include <csv.h>

namespace {

struct RowState {
  const CsvRowVisitor& visit;
  std::vector<std::string> values;
  std::size_t line = 0;       // the line being parsed
  std::size_t rowStart = 0;   // the line the row being read starts on; 0 between rows
};

void EndValue(void* value, std::size_t length, void* data) {
  auto& state = *static_cast<RowState*>(data);
  state.values.emplace_back(static_cast<const char*>(value), length);
}

void EndRow(int, void* data) {
  auto& state = *static_cast<RowState*>(data);
  state.visit(state.values, state.rowStart != 0 ? state.rowStart : state.line);
  state.values.clear();
  state.rowStart = 0;
}

// Blanks around a value are part of it.
int NoBlank(unsigned char) { return 0; }

}  // namespace

std::string ReadCsvRows(std::string_view text, const CsvRowVisitor& visit, std::size_t& stoppedAt) {
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return "out of memory";
  csv_set_space_func(&parser, NoBlank);
  RowState state{visit, {}, 0, 0};
  std::string reason;
  // Fed a line at a time, so that a row is known by the line it starts on: the first line
  // after the last row that holds more than its line break.
  bool parsed = true;
  while (parsed && !text.empty()) {
    const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
    const std::string_view line = text.substr(0, length);
    ++state.line;
    if (state.rowStart == 0 && line != "\n" && line != "\r\n") state.rowStart = state.line;
    parsed = csv_parse(&parser, line.data(), line.size(), EndValue, EndRow, &state) == line.size();
    text.remove_prefix(length);
  }
  if (!parsed || csv_fini(&parser, EndValue, EndRow, &state) != 0) {
    reason = csv_strerror(csv_error(&parser));
    stoppedAt = state.rowStart != 0 ? state.rowStart : state.line;
  }
  csv_free(&parser);
  return reason;
}
