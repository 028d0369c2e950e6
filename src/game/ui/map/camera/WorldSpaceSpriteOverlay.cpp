#include "game/ui/map/camera/WorldSpaceSpriteOverlay.hpp"

#include "core/Log.hpp"
#include "engine/ui/Element.hpp"

namespace game {
namespace {

float WorldRotationOf(const Object& object) {
  return object.rotation + (object.Parent() != nullptr ? WorldRotationOf(*object.Parent()) : 0);
}

}  // namespace

// The layers that belong to the world are those on which fingers drag and pinch the map.
void WorldSpaceSpriteOverlay::Recenter() {
  Object& overlay = Owner();
  const auto* canvas = overlay.GetAbove<engine::Canvas>();
  if (canvas == nullptr || !canvas->passesGestures) {
    core::LogWarning("[{}] needs to be under a World‑Space Canvas!", overlay.name);
  }
  overlay.placement = {.position = overlay.placement.position, .size = overlay.Size()};
  if (targetSprite) {
    overlay.SetWorldPosition(targetSprite->WorldPosition());
    overlay.rotation += WorldRotationOf(*targetSprite) - WorldRotationOf(overlay);
  }
}

}  // namespace game
