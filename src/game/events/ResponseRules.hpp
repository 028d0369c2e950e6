#pragma once

#include <optional>

#include "game/content/ChairmanChainEvent.hpp"
#include "game/content/PassiveEffectLibrary.hpp"
#include "game/state/Personality.hpp"

namespace game {

// Whose tokens an effect gives or takes; NONE for every other kind of effect.
Personality TokenPersonality(ChairmanEvent::Parameter parameter);

// Whether an effect of this kind can ever keep the player from choosing its response.
bool CanRefuse(ChairmanEvent::Parameter kind);

// Whether the player can bear a response's loyalty, demand and token effects, going by their raw values.
// Money never stands in the way: debt is allowed.
bool CanChoose(const EventResponse& response, const Region& region, Shared& shared);

// Whether the dialog lets the player pick the response at `index`. An event whose responses are all refused
// offers its first, since answering is the only way out.
bool IsOffered(const ChairmanEvent& event, int index, const Region& region, Shared& shared);

// What all of a response's effects of one kind change together, each as applying it will: costs and profits
// scaled by the chairman's traits, a demand moved by its modifier, the tokens of a free special option
// waived.
float TotalChange(const EventResponse& response, ChairmanEvent::Parameter kind, const Shared& shared);

// Applies the effects in order, each changed as TotalChange counts it.
void ApplyResponse(const EventResponse& response, Region& region, Shared& shared,
                   const PassiveEffectLibrary& effectLibrary);

// The follow-up, if any, that the response at `index` brings about. It will happen in `region`.
std::optional<ChainedEventInfo> DrawFollowUp(const ChairmanEvent& event, int index, Region& region,
                                             core::Random& random);

// The dialog has room for no more.
inline constexpr int responsesPerEvent = 3;

}  // namespace game
