#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Rect.hpp"
#include "platform/render/Bitmaps.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

// One texture that holds words and small pictures at the size they are shown, and a white spot for flat
// colour, so that nearly all of the UI is drawn in one call.
class Atlas {
 public:
  // A picture at a size in pixels, or a word of a font at one.
  struct Key {
    const core::Path* file = nullptr;
    int width = 0;
    int height = 0;
    std::string word;

    auto operator<=>(const Key&) const = default;
  };

  struct Entry {
    core::Rect pixels;  // Around the entry's origin, y up.
    core::Rect uv;      // At those two corners.
  };

  Atlas(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  const Texture& Pixels() const { return texture; }
  core::Vec2 WhiteUv() const { return UvAt(1, 1); }

  const Entry* Find(const Key& key) const;

  // Null when there is no room left. `cutout` is placed from the entry's origin.
  const Entry* Add(const Key& key, const Cutout& cutout);
  void Clear();

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Shelf* ShelfFor(const engine::Bitmap& bitmap);
  core::Vec2 UvAt(int x, int y) const { return core::Vec2(x, y) / core::Vec2(width, height); }

  int width;
  int height;
  Texture texture;
  std::vector<Shelf> shelves;
  std::map<Key, Entry> entries;
};

}  // namespace platform
