/*
 * Plays a click or a refusal as the touch router reports taps. Both sounds sit on one child of the
 * scene, and each listens to its own event.
 */
#include "game/sound/TapSounds.hpp"

#include "engine/scene/SceneTree.hpp"
#include "engine/ui/TouchRouter.hpp"
#include "game/sound/SFXSingle.hpp"

namespace game {
namespace {

void PlayOnButtons(SFXSingle& sound, engine::Event<engine::Control&>& taps) {
  sound.Listen(taps, [&sound](engine::Control& control) {
    // The router's events carry controls of other kinds too, and those make no sound here.
    if (dynamic_cast<engine::Button*>(&control) != nullptr) {
      sound.Play();
    }
  });
}

}  // namespace

void AddTapSounds(engine::Object& scene) {
  auto& router = scene.Tree().services.Get<engine::TouchRouter>();
  engine::Object& sounds = scene.AddChild("Tap Sounds");
  PlayOnButtons(AddSound(sounds, "click"), router.tapAccepted);
  PlayOnButtons(AddSound(sounds, "refusal"), router.tapRefused);
}

}  // namespace game
