#pragma once

#include <string>

#include "engine/motion/TweenAnimation.hpp"
#include "engine/ui/TextInput.hpp"
#include "game/chairman/ChairmanName.hpp"
#include "game/sound/SFXSingle.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Takes down the chairman's name, without which the game cannot start. It is ready for typing from the first.
class PatronNameUI final : public GameComponent {
 public:
  static constexpr std::size_t characterLimit = chairmanNameLimit;

  struct View {
    engine::TextInput& input;
    engine::TweenAnimation& panelTween;
    SFXSingle& typingSFX;
    Object& prompt;  // Shown while the name is empty.
    engine::Text& characterCount;
    engine::Button& startButton;
  };

  // Takes only what the name may hold and every font of the game can draw.
  PatronNameUI(Object& owner, const View& view);

  void OnValueChanged(const std::string& name);
  void OnEditStart() { view.panelTween.PlayForward(); }
  void OnEditEnd() { view.panelTween.PlayBackwards(); }

 private:
  void OnStart() override;

  StringVariable& patronName = shared.patronName;

  View view;
};

}  // namespace game
