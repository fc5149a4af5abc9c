#pragma once

#include <cstdint>
#include <string_view>

// Device units of one print job: x from the left edge of the printable area, y down from
// its top edge.
struct PrintMetrics {
  std::int16_t lineHeight = 0;        // character cell height of the print font
  std::int16_t averageCharWidth = 0;  // average character width of the print font
  std::int16_t pageWidth = 0;         // printable width
  std::int16_t pageHeight = 0;        // printable height
};

// The surface of one print job. The metrics are read once when the job starts.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  PrintDevice(const PrintDevice&) = delete;
  PrintDevice& operator=(const PrintDevice&) = delete;

  const PrintMetrics& Metrics() const { return metrics; }

  // Draws 8-bit text (Windows-1252 bytes) with the top-left corner of its first character
  // cell at (x, y); an empty text draws nothing.
  virtual void WriteText(std::int16_t x, std::int16_t y, std::string_view text) = 0;
  // Ends the current page and begins the next.
  virtual void NewPage() = 0;
  // Ends the current page and the job.
  virtual void End() = 0;

 protected:
  explicit PrintDevice(const PrintMetrics& metrics) : metrics(metrics) {}

 private:
  PrintMetrics metrics;
};
