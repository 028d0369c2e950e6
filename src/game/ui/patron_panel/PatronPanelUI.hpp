#pragma once

#include <array>
#include <string_view>

#include "engine/motion/TweenAnimation.hpp"
#include "engine/ui/Image.hpp"
#include "game/state/GameComponent.hpp"
#include "game/state/Personality.hpp"

namespace game {

// The chairman's corner of the map: his portrait and the abilities of his personality. It folds away at a
// tap, and for the length of an event.
class PatronPanelUI final : public GameComponent {
 public:
  static constexpr std::string_view hideTweenId = "HidePatronPanel";

  struct View {
    engine::TweenAnimation& hidePanelTween;
    engine::Image& portrait;
    std::array<Object*, allPersonalities.size()> abilityRacks;
    Object& rerollButton;
  };

  PatronPanelUI(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  void OnHideShowButtonPressed() { panelHidden ? OnOpenPanel() : OnHidePanel(); }
  void OnHidePanel();
  void OnOpenPanel();
  void OnPersonalityChanged(int personality);

 private:
  void OnStart() override;
  void OnEventOpenChanged();
  void ShowPortrait();

  IntVariable& selectedPersonality = shared.selectedPersonality;
  IntVariable& selectedPatron = shared.selectedPatron;
  BoolVariable& eventOpen = shared.eventOpen;

  View view;
  bool panelHidden = false;
};

}  // namespace game
