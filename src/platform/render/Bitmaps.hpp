#pragma once

#include "engine/services/PictureReader.hpp"

namespace platform {

// Colours multiplied by their alpha, which is the form that scales and blends without dark fringes.
engine::Bitmap Premultiplied(engine::Bitmap bitmap);

// Each new pixel is the average of the area it covers.
engine::Bitmap Resampled(const engine::Bitmap& source, int width, int height);

// The part of a bitmap that is not transparent, with one clear pixel all round, and where it was cut from.
struct Cutout {
  engine::Bitmap bitmap;
  int left = 0;
  int top = 0;
};
Cutout CutOut(const engine::Bitmap& source);

}  // namespace platform
