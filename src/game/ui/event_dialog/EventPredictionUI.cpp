/*
 * Raises each prediction event with the response's total change for that kind, including kinds the
 * response does not touch, so that figures from an earlier selection do not linger.
 */
#include "game/ui/event_dialog/EventPredictionUI.hpp"

#include "game/content/EnumNames.hpp"
#include "game/events/ResponseRules.hpp"
#include "game/ui/event_dialog/EffectLook.hpp"

namespace game {

void EventPredictionUI::UpdatePredictionsUI(const EventResponse& response) {
  for (std::size_t number = 0; number < NamesOf(ChairmanEvent::Parameter{}).size(); ++number) {
    const auto kind = static_cast<ChairmanEvent::Parameter>(number);
    if (FloatEvent Shared::*const prediction = LookOfEffect(kind).prediction) {
      (shared.*prediction).Raise(TotalChange(response, kind, shared));
    }
  }
}

}  // namespace game
