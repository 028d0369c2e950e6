#pragma once

#include "engine/input/Input.hpp"
#include "engine/ui/Raycast.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// A component that looks at what lies under the pointer.
class PointerRay : public GameComponent {
 public:
  using GameComponent::GameComponent;

  Ref<engine::Camera> cam;  // The main camera when not set.

 protected:
  std::optional<engine::RaycastHit> HitUnderPointer() {
    constexpr float reach = 10000;
    if (!cam) {
      cam = engine::Camera::Main(Tree());
    }
    return cam ? engine::Raycast(Tree(), cam->ScreenPointToRay(input.Pointer()), reach) : std::nullopt;
  }

 private:
  const engine::Input& input = Service<engine::Input>();
};

}  // namespace game
