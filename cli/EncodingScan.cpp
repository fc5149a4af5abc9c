#include "cli/EncodingScan.h"

#include <algorithm>
#include <cstdio>

#include "cli/ByteCount.h"
#include "codepage/Windows1252Utf8.h"

namespace {

// How many bytes at the end begin a character that goes on past them.
std::size_t CutCharacter(std::string_view bytes) {
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

// Every byte of a character but its continuation bytes begins one.
std::size_t Characters(std::string_view bytes) {
  return static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

void EncodingScan::Feed(std::string_view block) {
  std::string joined;
  if (!carried.empty()) {
    joined = carried + std::string(block);
    block = joined;
    carried.clear();
  }
  if (!started) {
    // A byte order mark cut by the block's end is taken for one only once whole.
    if (block.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(block)) {
      carried = block;
      return;
    }
    started = true;
    byteOrderMark = block.starts_with(kByteOrderMark);
    if (byteOrderMark) block.remove_prefix(kByteOrderMark.size());
  }
  const std::size_t cut = CutCharacter(block);
  carried = block.substr(block.size() - cut);
  Scan(block.substr(0, block.size() - cut));
}

void EncodingScan::Scan(std::string_view bytes) {
  if (bad && multiByte) return;
  const Utf8Reading reading = ReadAsUtf8(bytes);
  multiByte = multiByte || reading.multiByte;
  if (bad) return;
  const std::string_view before = bytes.substr(0, std::min(reading.firstBad, bytes.size()));
  const std::size_t breaks = CountOf(before, '\n');
  lines += breaks;
  const std::string_view onLine = breaks == 0 ? before : before.substr(before.rfind('\n') + 1);
  charactersOn = (breaks == 0 ? charactersOn : 0) + Characters(onLine);
  if (reading.firstBad == std::string_view::npos) return;
  bad = true;
  faultLine = lines;
  faultCharacter = charactersOn + 1;
  faultByte = static_cast<unsigned char>(bytes[reading.firstBad]);
}

bool EncodingScan::Finish() {
  started = true;
  Scan(carried);  // a character cut by the end of the text is not UTF-8
  carried.clear();
  encoding = bad ? TextEncoding::Windows1252 : TextEncoding::Utf8;
  return !bad || (!byteOrderMark && !multiByte);
}

std::string EncodingScan::Fault() const {
  char byte[8];
  std::snprintf(byte, sizeof byte, "0x%02X", faultByte);
  return std::string("byte ") + byte + " at character " + std::to_string(faultCharacter) +
         " of the line is not UTF-8, as the rest of the file is";
}
