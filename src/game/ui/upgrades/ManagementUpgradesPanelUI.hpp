#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/creation/Portraits.hpp"

namespace game {

// The chairman's card: the name, and the first portrait of the chosen patron.
class ManagementUpgradesPanelUI final : public GameComponent {
 public:
  ManagementUpgradesPanelUI(Object& owner, engine::Image& patronPortrait, engine::Text& patronNameText)
      : GameComponent(owner), patronPortrait(patronPortrait), patronNameText(patronNameText) {}

 private:
  void OnStart() override {
    patronPortrait.picture =
        PortraitOf(Service<engine::Resources>(), selectedPatron.Value(), allPersonalities.front());
    patronNameText.Set(patronName.Value());
  }

  IntVariable& selectedPatron = shared.selectedPatron;
  StringVariable& patronName = shared.patronName;

  engine::Image& patronPortrait;
  engine::Text& patronNameText;
};

}  // namespace game
