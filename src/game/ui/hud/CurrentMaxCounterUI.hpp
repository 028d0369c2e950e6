#pragma once

#include <string>

#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Writes how many laboratories the player owns, and how many are allowed, in the label on its object.
class CurrentMaxCounterUI final : public GameComponent {
 public:
  using GameComponent::GameComponent;

 private:
  void OnStart() override {
    Watch(labCount, &CurrentMaxCounterUI::UpdateText);
    Watch(maxLabs, &CurrentMaxCounterUI::UpdateText);
  }

  void UpdateText() {
    counterText.Set(std::to_string(labCount.Value()) + " / " + std::to_string(maxLabs.Value()));
  }

  IntVariable& labCount = shared.labCount;
  IntVariable& maxLabs = shared.maxLabs;

  engine::Text& counterText = *Owner().Get<engine::Text>();
};

}  // namespace game
