/*
 * Packs small bitmaps into one texture, side by side on shelves that are stacked downwards. Add
 * finds or opens a shelf, writes the pixels and records where they went; Find looks that record
 * up. Space is not reclaimed piece by piece: when Add returns null, Clear can empty everything at
 * once.
 */
#include "platform/render/Atlas.hpp"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int whiteSpotSide = 2;
constexpr int shelfHeightStep = 8;

}  // namespace

Atlas::Atlas(int width, int height) : width(width), height(height), texture(width, height) {
  engine::Bitmap white(whiteSpotSide, whiteSpotSide);
  std::ranges::fill(white.pixels, core::Color{}.ToBytes());
  texture.Write(0, 0, white);
  Clear();
}

const Atlas::Entry* Atlas::Find(const Key& key) const {
  const auto entry = entries.find(key);
  return entry != entries.end() ? &entry->second : nullptr;
}

const Atlas::Entry* Atlas::Add(const Key& key, const Cutout& cutout) {
  const engine::Bitmap& bitmap = cutout.bitmap;
  Shelf* shelf = ShelfFor(bitmap);
  if (shelf == nullptr) {
    return nullptr;
  }
  const int left = std::exchange(shelf->used, shelf->used + bitmap.width);
  texture.Write(left, shelf->top, bitmap);

  // Bitmap rows run down while y runs up, hence the signs: a top of 3 and a height of 10 span y
  // from -13 to -3.
  const core::Rect pixels{{cutout.left, -cutout.top - bitmap.height},
                          {cutout.left + bitmap.width, -cutout.top}};
  return &(entries[key] = {pixels,
                           {UvAt(left, shelf->top + bitmap.height), UvAt(left + bitmap.width, shelf->top)}});
}

void Atlas::Clear() {
  entries.clear();
  // The first shelf counts as full, which keeps the white spot from being overwritten. The texture
  // itself is left as it is.
  shelves = {{0, whiteSpotSide, width}};
}

Atlas::Shelf* Atlas::ShelfFor(const engine::Bitmap& bitmap) {
  // Rounded up so that similar heights share a shelf: 13 gives (13 + 7) / 8 * 8 = 16.
  const int shelfHeight = (bitmap.height + shelfHeightStep - 1) / shelfHeightStep * shelfHeightStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == shelfHeight && shelf.used + bitmap.width <= width) {
      return &shelf;
    }
  }
  const int top = shelves.back().top + shelves.back().height;
  return top + shelfHeight <= height && bitmap.width <= width ? &shelves.emplace_back(Shelf{top, shelfHeight})
                                                              : nullptr;
}

}  // namespace platform
