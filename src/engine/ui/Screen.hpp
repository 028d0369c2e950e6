#pragma once

#include <span>
#include <vector>

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Element.hpp"

namespace engine {

// The graphics that are on screen at one moment, back to front.
class Screen {
 public:
  struct Item {
    Graphic* graphic;
    Surface surface;
  };

  explicit Screen(const Object& top);

  const std::vector<Item>& Items() const { return items; }

  // The frontmost graphic that stops a touch at that point of the canvas, or null.
  const Item* HitTest(Vec2 point) const;

  // Replaces the contents of `list`. `pixelSize` is the width of a pixel in canvas units.
  void Draw(DrawList& list, float pixelSize) const;

 private:
  void Collect(const Object& object, const Surface& above);
  void SortByLayer();
  bool HidesAllBehind(const Item& item) const;
  std::span<const Item> Unhidden() const;

  Rect whole;
  std::vector<Item> items;
};

}  // namespace engine
