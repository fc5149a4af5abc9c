/*
 * Builds the escape tables for CSV values and JSON strings. Each is made once, on first use, from
 * a copy of the plain forms with only the characters its syntax reserves replaced.
 */
#include "cli/Utf8Escapes.h"

#include <cstdio>

const Utf8Forms& CsvValueForms() {
  static const Utf8Forms forms = [] {
    Utf8Forms csv = PlainUtf8Forms();
    SetUtf8Form(csv, '"', "\"\"");
    return csv;
  }();
  return forms;
}

const Utf8Forms& JsonStringForms() {
  static const Utf8Forms forms = [] {
    Utf8Forms json = PlainUtf8Forms();
    for (int c = 0; c < 0x20; ++c) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      SetUtf8Form(json, static_cast<char>(c), escape);
    }
    SetUtf8Form(json, '\b', "\\b");
    SetUtf8Form(json, '\t', "\\t");
    SetUtf8Form(json, '\n', "\\n");
    SetUtf8Form(json, '\f', "\\f");
    SetUtf8Form(json, '\r', "\\r");
    SetUtf8Form(json, '"', "\\\"");
    SetUtf8Form(json, '\\', "\\\\");
    return json;
  }();
  return forms;
}
