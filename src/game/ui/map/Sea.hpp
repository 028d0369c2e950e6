#pragma once

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Element.hpp"
#include "game/ui/map/MapLayout.hpp"

namespace game {

// The water round the regions, which goes on beyond the map's edges and stops every touch that misses the
// land. Its object must lie as the map does.
class Sea final : public engine::Graphic {
 public:
  Sea(engine::Object& owner, const MapLayout& layout);

  void Draw(engine::Painter& painter) override;

 private:
  engine::Shader shader = Service<engine::Resources>().LoadShader("Shaders/sea");
  engine::Picture field = Service<engine::Resources>().LoadPicture("World/shore");
  core::Vec2 mapSize;
  engine::Mesh water;
};

}  // namespace game
