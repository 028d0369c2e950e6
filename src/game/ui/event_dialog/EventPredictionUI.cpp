#include "game/ui/event_dialog/EventPredictionUI.hpp"

#include <algorithm>

#include "game/content/EnumNames.hpp"
#include "game/ui/event_dialog/EffectLook.hpp"

namespace game {

void EventPredictionUI::UpdatePredictionsUI(const EventResponse& response) {
  for (std::size_t number = 0; number < NamesOf(ChairmanEvent::Parameter{}).size(); ++number) {
    const auto kind = static_cast<ChairmanEvent::Parameter>(number);
    if (FloatEvent Shared::*const prediction = LookOfEffect(kind).prediction) {
      PredictChange(response, shared.*prediction, kind);
    }
  }
}

void EventPredictionUI::PredictChange(const EventResponse& response, FloatEvent& boundEvent,
                                      ChairmanEvent::Parameter parameter) {
  const auto effect = std::ranges::find(response.effects, parameter, &ResponseEffect::parameter);
  boundEvent.Raise(effect != response.effects.end() ? effect->value : 0);
}

}  // namespace game
