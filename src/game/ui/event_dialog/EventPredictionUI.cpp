#include "game/ui/event_dialog/EventPredictionUI.hpp"

#include <algorithm>

namespace game {

void EventPredictionUI::UpdatePredictionsUI(const EventResponse& response) {
  using enum ChairmanEvent::Parameter;
  PredictChange(response, shared.moneyPrediction, MONEY);
  PredictChange(response, shared.loyaltyPrediction, LOYALTY);
  PredictChange(response, shared.controlPrediction, CONTROL);
  PredictChange(response, shared.demandPrediction, DEMAND);
  PredictChange(response, shared.policeSeverityPrediction, SEVERITY_POLICE);
  PredictChange(response, shared.cartelSeverityPrediction, SEVERITY_CARTEL);
  PredictChange(response, shared.affinityMobsterPrediction, AFFINITY_MOBSTER);
  PredictChange(response, shared.affinitySchemerPrediction, AFFINITY_SCHEMER);
  PredictChange(response, shared.affinitySubterfugePrediction, AFFINITY_SUBTERFUGE);
}

void EventPredictionUI::PredictChange(const EventResponse& response, FloatEvent& boundEvent,
                                      ChairmanEvent::Parameter parameter) {
  const auto effect = std::ranges::find(response.effects, parameter, &ResponseEffect::parameter);
  boundEvent.Raise(effect != response.effects.end() ? effect->value : 0);
}

}  // namespace game
