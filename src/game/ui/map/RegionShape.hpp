#pragma once

#include <memory>
#include <optional>

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Element.hpp"
#include "game/ui/map/MapLayout.hpp"

namespace game {

// A region in its colour, with its border. It places its object, whose parent must lie as the map does.
// Touches stop on its land and on the sea within a thumb's reach of it.
class RegionShape final : public engine::Graphic {
 public:
  RegionShape(engine::Object& owner, std::shared_ptr<const MapLayout> layout, const std::string& region);

  bool striped = false;
  float stripeOffset = 0;  // In stripes.
  float controlRim = 0;    // How strongly a red band shows inside the border, from 0 to 1.

  // An outlined region has a broad, light border, and lies over its neighbours.
  void SetOutlined(bool value);

  void Draw(engine::Painter& painter) override;
  bool Covers(core::Vec2 point, const core::Rect& rect) override;
  bool Shows(core::Vec2 point, const core::Rect& rect) override;

 private:
  // What differs between regions travels in the vertices, so that all of them are drawn in one call.
  struct Look {
    core::Color32 fill;
    core::Color32 extra;
  };

  void OnCreate() override;

  Look CurrentLook() const;
  engine::Material MaterialFor(const engine::Painter& painter) const;

  std::shared_ptr<const MapLayout> layout;
  const MapLayout::Land& land;
  engine::Shader shader = Service<engine::Resources>().LoadShader("Shaders/land");
  engine::Picture field = Service<engine::Resources>().LoadPicture("World/land");
  engine::Mesh mesh;
  std::optional<Look> heldLook;
  bool outlined = false;
};

}  // namespace game
