#pragma once

#include <vector>

#include "core/Color.hpp"
#include "engine/services/Resources.hpp"

namespace engine {

// Pixels in rows from the top down.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<core::Color32> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(IndexOf(0, height)) {}

  core::Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  const core::Color32& At(int x, int y) const { return pixels[IndexOf(x, y)]; }

  // Blended from the four nearest pixels; (0, 0) is the bottom left corner and (1, 1) the top right.
  core::Color Sample(core::Vec2 uv) const;

 private:
  std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// One byte a pixel, in rows from the top down.
struct GreyBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Reads picture files. Every operation throws an Error for a file that is no picture.
class PictureReader {
 public:
  virtual ~PictureReader() = default;

  virtual core::Vec2 SizeOf(Picture picture) = 0;
  virtual bool IsOpaque(Picture picture) = 0;
  virtual Bitmap Read(Picture picture) = 0;
  virtual GreyBitmap ReadGrey(Picture picture) = 0;
};

}  // namespace engine
