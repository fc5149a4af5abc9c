#include "cli/CsvRows.h"

#include <algorithm>
#include <utility>

namespace {

bool EndsRow(char c) { return c == '\r' || c == '\n'; }

}  // namespace

CsvRows::CsvRows(CsvRowVisitor visitor, std::size_t firstLine)
    : visit(std::move(visitor)), line(firstLine) {}

bool CsvRows::Fail(const char* reason) {
  fault = reason;
  return false;
}

void CsvRows::BeginValue() {
  if (valueCount == values.size()) values.emplace_back();
  values[valueCount].clear();
}

void CsvRows::EndValue() { ++valueCount; }

void CsvRows::EndRow() {
  visit(std::span<const std::string>(values.data(), valueCount), rowStart);
  valueCount = 0;
  rowStart = 0;
  place = Place::RowStart;
}

// The bytes of an unquoted value up to what ends it; gives how many.
std::string_view::size_type CsvRows::TakeUnquoted(std::string_view block) {
  std::string_view::size_type length = 0;
  while (length < block.size()) {
    const char c = block[length];
    if (c == ',' || c == '"' || EndsRow(c)) break;
    ++length;
  }
  values[valueCount].append(block.data(), length);
  return length;
}

// The bytes of a quoted value up to its next quote, line breaks counted; gives how many.
// One loop for both: a value is short, and a call to find its quote costs more than the
// bytes it would skip.
std::string_view::size_type CsvRows::TakeQuoted(std::string_view block) {
  std::string_view::size_type length = 0;
  while (length < block.size() && block[length] != '"') {
    if (block[length] == '\n') ++line;
    ++length;
  }
  values[valueCount].append(block.data(), length);
  return length;
}

bool CsvRows::Feed(std::string_view block) {
  std::string_view::size_type at = 0;
  while (fault == nullptr && at < block.size()) {
    const char c = block[at];
    switch (place) {
      case Place::RowStart:
        if (EndsRow(c)) {
          if (c == '\n') ++line;
          ++at;
          continue;
        }
        rowStart = line;
        place = Place::ValueStart;
        BeginValue();
        continue;
      case Place::ValueStart:
        if (c == '"') {
          place = Place::Quoted;
          ++at;
          continue;
        }
        place = Place::Unquoted;
        continue;
      case Place::Unquoted:
        at += TakeUnquoted(block.substr(at));
        if (at == block.size()) continue;
        if (block[at] == '"') return Fail("a double quote in a value that is not quoted");
        break;
      case Place::Quoted:
        at += TakeQuoted(block.substr(at));
        if (at == block.size()) continue;
        place = Place::QuoteInQuoted;
        ++at;
        continue;
      case Place::QuoteInQuoted:
        if (c == '"') {
          values[valueCount].push_back('"');
          place = Place::Quoted;
          ++at;
          continue;
        }
        if (c != ',' && !EndsRow(c)) return Fail("text after the closing quote of a value");
        break;
    }
    // A comma or a line break ends the value.
    const char end = block[at++];
    EndValue();
    if (end == ',') {
      place = Place::ValueStart;
      BeginValue();
    } else {
      if (end == '\n') ++line;
      EndRow();
    }
  }
  return fault == nullptr;
}

std::string CsvRows::Finish() {
  if (fault == nullptr && place == Place::Quoted) Fail("a quoted value has no closing quote");
  if (fault != nullptr) {
    stoppedAt = rowStart != 0 ? rowStart : line;
    return fault;
  }
  if (place != Place::RowStart) {
    EndValue();
    EndRow();
  }
  return {};
}
