/*
 * Picks a follow-up by weighted draw among the links bound to one response; the pointer returned
 * points into chainedEvents.
 */
#include "game/content/ChairmanChainEvent.hpp"

#include "core/Random.hpp"

namespace game {

const ChainedEventInfo* ChairmanChainEvent::Resolve(int responseIndex, core::Random& random) const {
  std::vector<const ChainedEventInfo*> candidates;
  float total = 0;
  for (const ChainedEventInfo& link : chainedEvents) {
    if (link.boundResponse == responseIndex) {
      candidates.push_back(&link);
      total += link.resolutionChance;
    }
  }
  if (candidates.empty()) {
    return nullptr;
  }

  // A draw can land on its upper end, which no link would cover.
  constexpr float margin = 0.01F;
  // Weights need not sum to 1: with 0.5 and 1.5 the draw runs to 1.99, and a roll below 0.5 takes
  // the first link.
  const float roll = random.Float(0, total - margin);
  float covered = 0;
  for (const ChainedEventInfo* link : candidates) {
    covered += link->resolutionChance;
    if (roll < covered) {
      return link;
    }
  }
  return nullptr;
}

}  // namespace game
