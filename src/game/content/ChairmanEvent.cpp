/*
 * Tells which parameters an event's responses touch and builds the keys of its texts. The response
 * keys extend BaseLocID(), so the list that an event is found in decides the keys of its responses
 * too.
 */
#include "game/content/ChairmanEvent.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/Terms.hpp"
#include "game/content/EventLibrary.hpp"
#include "game/content/RecordKeys.hpp"

namespace game {

bool EventResponse::HasEffect(ChairmanEvent::Parameter parameter) const {
  return std::ranges::find(effects, parameter, &ResponseEffect::parameter) != effects.end();
}

bool ChairmanEvent::HasEffect(Parameter parameter) const {
  return std::ranges::any_of(responses,
                             [&](const EventResponse& response) { return response.HasEffect(parameter); });
}

// Follow-ups and dated events are numbered within their own lists, so these are searched before
// falling back to the general index.
std::string ChairmanEvent::BaseLocID() const {
  if (const int index = IndexIn(EventLibrary::FollowUps(), *this); index != notListed) {
    return IndexedKey("EVE_CHAIN_", index);
  }
  if (const int index = IndexIn(EventLibrary::DatedEvents(), *this); index != notListed) {
    return IndexedKey("EVE_DATED_", index);
  }
  return IndexedKey("EVE_", EventLibrary::GetEventIndex(*this));
}

// Option 2 yields the marker "OP2_".
std::string ChairmanEvent::ResponseKey(int option) const {
  return MarkedKey(BaseLocID(), fmt::format("OP{}_", option));
}

std::string ChairmanEvent::GetLocalizedResponseDesc(const engine::Terms& terms, int option) const {
  return terms.Translate(ResponseKey(option));
}

}  // namespace game
