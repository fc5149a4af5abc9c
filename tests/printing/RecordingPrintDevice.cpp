/*
 * Stamps each write with the current page and copies its text, because the view need not outlive
 * the call; NewPage affects only later writes.
 */
#include "tests/printing/RecordingPrintDevice.h"

RecordingPrintDevice::RecordingPrintDevice(const PrintMetrics& metrics) : PrintDevice(metrics) {}

void RecordingPrintDevice::WriteText(std::int16_t x, std::int16_t y, std::string_view text) {
  writes.push_back({page, x, y, std::string(text)});
}

void RecordingPrintDevice::NewPage() { ++page; }

void RecordingPrintDevice::End() { ended = true; }

void RecordingPrintDevice::Clear() {
  writes.clear();
  page = 0;
  ended = false;
}
