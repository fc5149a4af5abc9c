#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/ImportedRow.h"

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Finds, block by block, how a CSV text is encoded: UTF-8 (with or without a byte order
// mark), or Windows-1252 when it holds no UTF-8 character of two or more bytes at all. A
// text that mixes them, or has a byte order mark and bytes that are not UTF-8, is neither.
class EncodingScan {
 public:
  // The text's next bytes; the first block begins the text.
  void Feed(std::string_view block);
  // After the last block: whether the text has one encoding.
  bool Finish();

  bool ByteOrderMark() const { return byteOrderMark; }
  TextEncoding Encoding() const { return encoding; }
  // When it has none: the line of the first byte that is not UTF-8, counted from 1, and what
  // is wrong, with its character in the line.
  std::size_t FaultLine() const { return faultLine; }
  std::string Fault() const;

 private:
  void Scan(std::string_view bytes);

  std::string carried;  // a character cut by the end of the last block
  bool started = false;
  bool byteOrderMark = false;
  bool multiByte = false;
  bool bad = false;
  TextEncoding encoding = TextEncoding::Utf8;
  std::size_t lines = 1;          // before the first bad byte
  std::size_t charactersOn = 0;   // of that line, before the first bad byte
  std::size_t faultLine = 0;
  std::size_t faultCharacter = 0;
  unsigned char faultByte = 0;
};
