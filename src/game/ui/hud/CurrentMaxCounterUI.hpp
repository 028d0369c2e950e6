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
    Watch(shared.labCount, &CurrentMaxCounterUI::OnLabCountChanged);
    Watch(shared.maxLabs, &CurrentMaxCounterUI::OnMaxLabsChanged);
  }

  void OnLabCountChanged(int count) { Show(count, maxLabs); }
  void OnMaxLabsChanged(int limit) { Show(labCount, limit); }

  void Show(int count, int limit) {
    labCount = count;
    maxLabs = limit;
    counterText.Set(std::to_string(labCount) + " / " + std::to_string(maxLabs));
  }

  engine::Text& counterText = *Owner().Get<engine::Text>();
  int labCount = 0;
  int maxLabs = 0;
};

}  // namespace game
