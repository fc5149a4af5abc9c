#pragma once

#include <memory>
#include <string_view>

struct PaintContextImpl;

// What a window may draw on while it paints.
class TPaintContext {
 public:
  explicit TPaintContext(PaintContextImpl& impl) : impl(impl) {}

  // Size of a picture resource in pixels; 0 x 0 when there is none.
  int ImageWidth(std::string_view name) const;
  int ImageHeight(std::string_view name) const;
  // Copies a picture resource unscaled with its top-left corner at (x, y).
  void DrawImage(std::string_view name, int x, int y);

 private:
  PaintContextImpl& impl;
};
