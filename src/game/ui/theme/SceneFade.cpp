/*
 * Covers the scene with an ink fill on its own layer, fades its alpha to 0, then destroys the
 * layer object.
 */
#include "game/ui/theme/SceneFade.hpp"

#include "engine/motion/Tweens.hpp"

namespace game {

void FadeInScene(Ui root) {
  constexpr float fadeSeconds = 0.35F;
  const Ui fade = root.OnLayer("Scene Fade", Layer::Fade);
  auto& ink = fade.Add<engine::Fill>(palette::ink);
  root.Service<engine::Tweens>().To(fade, ink.color.a, 0, fadeSeconds).onComplete = [fade] {
    fade->Destroy();
  };
}

}  // namespace game
