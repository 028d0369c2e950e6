/*
 * Builds one mesh of water in the constructor, from the layout's coast and open tiles and a frame
 * around the map, and draws it with a single call.
 */
#include "game/ui/map/Sea.hpp"

#include <array>

#include "engine/scene/Object.hpp"
#include "engine/ui/Painter.hpp"

namespace game {
namespace {

// Beyond the map, for the widest screens and the farthest pans.
constexpr float seaMargin = 2000;

// The first two strips take the whole outer width and the other two only the inner height, so the
// corners are covered once and no strips overlap.
std::array<core::Rect, 4> FrameBetween(const core::Rect& inner, const core::Rect& outer) {
  return {{{outer.min, {outer.max.x, inner.min.y}},
           {{outer.min.x, inner.max.y}, outer.max},
           {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
           {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}};
}

}  // namespace

Sea::Sea(engine::Object& owner, const MapLayout& layout) : Graphic(owner), mapSize(layout.rect.Size()) {
  // The negative inset widens the map's rect by the margin, which leaves the frame an area to
  // fill.
  const core::Rect extent = layout.rect.Inset(-seaMargin);
  blocksTouches = true;
  owner.placement = {.size = extent.Size()};
  const auto flood = [&](const auto& tiles) {
    for (const core::Rect& tile : tiles) {
      water.AddRect(tile, {layout.rect.ShareOf(tile.min), layout.rect.ShareOf(tile.max)}, color.ToBytes());
    }
  };
  flood(layout.coastTiles);
  flood(layout.openTiles);
  flood(FrameBetween(layout.rect, extent));
}

void Sea::Draw(engine::Painter& painter) {
  painter.DrawMesh(water,
                   {shader, field, {{"scale", {painter.PixelsPerUnit(), 0, mapSize.x, mapSize.y}}}, true});
}

}  // namespace game
