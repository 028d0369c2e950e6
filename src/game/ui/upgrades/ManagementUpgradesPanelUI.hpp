/*
 * Shows the chairman's name and portrait from shared state. The portrait is looked up again
 * whenever the personality or the patron changes, while the name is written once at the start.
 */
#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/creation/Portraits.hpp"

namespace game {

// The chairman's card: the name, and the portrait that the chairman wears elsewhere in the game.
class ManagementUpgradesPanelUI final : public GameComponent {
 public:
  ManagementUpgradesPanelUI(Object& owner, engine::Image& patronPortrait, engine::Text& patronNameText)
      : GameComponent(owner), patronPortrait(patronPortrait), patronNameText(patronNameText) {}

 private:
  void OnStart() override {
    Watch(selectedPersonality, &ManagementUpgradesPanelUI::ShowPortrait);
    Listen(selectedPatron.changed, &ManagementUpgradesPanelUI::ShowPortrait);
    // Nothing here listens for a later change of name.
    patronNameText.Set(patronName.Value());
  }

  // Reads all it needs from `shared`, so one method can answer both variables without using the
  // value passed.
  void ShowPortrait() { patronPortrait.picture = ChairmanPortrait(Service<engine::Resources>(), shared); }

  IntVariable& selectedPersonality = shared.selectedPersonality;
  IntVariable& selectedPatron = shared.selectedPatron;
  StringVariable& patronName = shared.patronName;

  engine::Image& patronPortrait;
  engine::Text& patronNameText;
};

}  // namespace game
