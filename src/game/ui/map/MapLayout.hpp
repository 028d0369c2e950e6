#pragma once

#include <string>
#include <vector>

#include "core/Color.hpp"
#include "core/Rect.hpp"
#include "engine/services/Resources.hpp"

namespace game {

// Where everything lies on the map, in units from its centre. The generator in tools/map writes the file.
struct MapLayout {
  struct Place {
    std::string name;
    core::Vec2 anchor;
  };

  struct Land : Place {
    core::Color color;
    core::Rect rect;
    core::Rect uv;                  // Of `rect` in the picture of all the distance fields.
    std::vector<core::Rect> tiles;  // The parts of `rect` with something to draw.
    std::vector<std::vector<core::Vec2>> outlines;

    // To the nearest coast or border; negative inside.
    float DistanceTo(core::Vec2 point) const;
  };

  struct Ribbon {
    std::string origin;
    std::string dest;
    core::Vec2 midPoint;
  };

  std::string source;
  core::Rect rect;
  std::vector<Land> regions;
  std::vector<Place> seas;
  std::vector<core::Rect> coastTiles;
  std::vector<core::Rect> openTiles;
  std::vector<Ribbon> ribbons;

  static MapLayout Parse(const engine::TextAsset& file);

  // These throw an Error that names the file and what it lacks.
  const Land& LandOf(const std::string& region) const;
  core::Vec2 AnchorOf(const std::string& node) const;
  core::Vec2 MidPointOf(const std::string& origin, const std::string& dest) const;

  // The region under a point or, out at sea, the nearest within `reach`; null when there is none.
  const Land* LandNear(core::Vec2 point, float reach) const;
};

}  // namespace game
