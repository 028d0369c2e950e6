#pragma once

#include "game/content/ChairmanEvent.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Tells the counters and bars what the selected response would change, as answering with it will.
class EventPredictionUI final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void UpdatePredictionsUI(const EventResponse& response);
  void ClearPredictions() { UpdatePredictionsUI({}); }
};

}  // namespace game
