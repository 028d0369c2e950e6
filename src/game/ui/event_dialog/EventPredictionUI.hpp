#pragma once

#include "game/content/ChairmanEvent.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Tells the counters and bars what the selected response would change, going by its raw values.
class EventPredictionUI final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void UpdatePredictionsUI(const EventResponse& response);
  void ClearPredictions() { UpdatePredictionsUI({}); }

  // Raises the value of the response's first effect on `parameter`, or 0.
  static void PredictChange(const EventResponse& response, FloatEvent& boundEvent,
                            ChairmanEvent::Parameter parameter);
};

}  // namespace game
