#include "printing/PrinterPrintDevice.h"

#include <algorithm>
#include <limits>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "printing/PrinterContext.h"
#include "windowing/Windows1252.h"

namespace {

// Device sizes beyond 16 bits (very large paper at high resolution) are held at the largest
// value rather than wrapped to a negative one.
std::int16_t Saturate16(int value) {
  return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

// The layout places every piece by the average character width, which holds only for a font
// whose characters are all that wide. Shaping is off, so no ligature takes the place of its
// letters in the document's text.
QFont FixedPitchFont(const QFont& deviceFont) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (!QFontInfo(font).fixedPitch()) font = QFont(QStringLiteral("monospace"));
  if (!QFontInfo(font).fixedPitch()) font = QFont(QStringLiteral("DejaVu Sans Mono"));
  font.setPointSizeF(deviceFont.pointSizeF());
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace

std::unique_ptr<PrinterPrintDevice> PrinterPrintDevice::Begin(PrinterContextPtr context) {
  if (!context) return nullptr;
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&context->printer)) return nullptr;

  painter->setFont(FixedPitchFont(painter->font()));
  const QFontMetrics font(painter->font(), &context->printer);
  PrintMetrics metrics;
  metrics.lineHeight = Saturate16(font.height());
  metrics.averageCharWidth = Saturate16(font.averageCharWidth());
  metrics.pageWidth = Saturate16(context->printer.width());
  metrics.pageHeight = Saturate16(context->printer.height());
  return std::unique_ptr<PrinterPrintDevice>(
      new PrinterPrintDevice(metrics, font.ascent(), std::move(context), std::move(painter)));
}

PrinterPrintDevice::PrinterPrintDevice(const PrintMetrics& metrics, int ascent,
                                       PrinterContextPtr context, std::unique_ptr<QPainter> painter)
    : PrintDevice(metrics), ascent(ascent), context(std::move(context)), painter(std::move(painter)) {}

PrinterPrintDevice::~PrinterPrintDevice() { End(); }

void PrinterPrintDevice::WriteText(std::int16_t x, std::int16_t y, std::string_view text) {
  if (text.empty() || !painter->isActive()) return;
  // QPainter places text by its baseline; the cell's top is one ascent above it.
  painter->drawText(QPoint(x, y + ascent), FromWindows1252(text));
}

void PrinterPrintDevice::NewPage() {
  if (painter->isActive()) context->printer.newPage();
}

void PrinterPrintDevice::End() {
  if (painter->isActive()) painter->end();
}
