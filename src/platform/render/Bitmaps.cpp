/*
 * Works on bitmaps in memory before they become textures: multiplies colours by alpha, resamples
 * by area and trims clear margins. Premultiplied has to run before Resampled, or the colours of
 * clear pixels would weigh as much in the averages as visible ones.
 */
#include "platform/render/Bitmaps.hpp"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Resamples the rows to `length` and lays them out as columns, so that doing it twice resamples both ways.
engine::Bitmap ResampledAndTurned(const engine::Bitmap& source, int length) {
  engine::Bitmap turned(source.height, length);
  for (int row = 0; row < source.height; ++row) {
    for (int i = 0; i < length; ++i) {
      // Measured in parts of which a source pixel has `length` and a new pixel `source.width`.
      const int start = i * source.width;
      const int end = start + source.width;
      std::array<int, 4> sum{};
      for (int x = start / length; x * length < end; ++x) {
        // Shrinking 3 pixels to 2, the first new pixel spans parts 0 to 3 and takes 2 parts of
        // pixel 0 and 1 part of pixel 1.
        const int overlap = std::min(end, (x + 1) * length) - std::max(start, x * length);
        for (std::size_t channel = 0; channel < sum.size(); ++channel) {
          sum[channel] += source.At(x, row)[channel] * overlap;
        }
      }
      // The overlaps of one new pixel add up to `source.width`, so this division gives the
      // average, rounded down.
      std::ranges::transform(sum, turned.At(row, i).begin(), [&source](int total) {
        return static_cast<std::uint8_t>(total / source.width);
      });
    }
  }
  return turned;
}

}  // namespace

engine::Bitmap Premultiplied(engine::Bitmap bitmap) {
  for (core::Color32& pixel : bitmap.pixels) {
    for (std::size_t channel = 0; pixel[3] != 255 && channel < 3; ++channel) {
      // A channel of 200 at alpha 128 becomes 100. Alpha itself stays as it is.
      pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * pixel[3] / 255);
    }
  }
  return bitmap;
}

engine::Bitmap Resampled(const engine::Bitmap& source, int width, int height) {
  return ResampledAndTurned(ResampledAndTurned(source, width), height);
}

Cutout CutOut(const engine::Bitmap& source) {
  // The bounds start inside out, so the first visible pixel sets all four. `right` and `bottom`
  // lie one past the last visible pixel.
  int left = source.width;
  int top = source.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (source.At(x, y)[3] != 0) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = y + 1;
      }
    }
  }
  // Visible columns 3 to 6 give a width of 4 + 2 and a `left` of 2. With nothing visible the
  // result is 2 by 2 and the copying loop does not run.
  Cutout cutout{{std::max(right - left, 0) + 2, std::max(bottom - top, 0) + 2}, left - 1, top - 1};
  for (int y = top; y < bottom; ++y) {
    std::copy_n(&source.At(left, y), right - left, &cutout.bitmap.At(1, y - cutout.top));
  }
  return cutout;
}

}  // namespace platform
