#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "printing/PrintDevice.h"

// A print device that keeps every call: each text write with its page and position (empty
// texts included, which a real device does not draw), the page breaks and the end.
class RecordingPrintDevice : public PrintDevice {
 public:
  struct Write {
    int page;  // counted from 0
    std::int16_t x;
    std::int16_t y;
    std::string text;
    bool operator==(const Write&) const = default;
  };

  explicit RecordingPrintDevice(const PrintMetrics& metrics);

  void WriteText(std::int16_t x, std::int16_t y, std::string_view text) override;
  void NewPage() override;
  void End() override;

  const std::vector<Write>& Writes() const { return writes; }
  int PageCount() const { return page + 1; }
  bool Ended() const { return ended; }
  // Forgets the writes and starts again on the first page.
  void Clear();

 private:
  std::vector<Write> writes;
  int page = 0;
  bool ended = false;
};
