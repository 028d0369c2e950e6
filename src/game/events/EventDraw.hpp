#pragma once

#include <vector>

#include "core/Random.hpp"
#include "game/content/ChairmanEvent.hpp"
#include "game/state/Shared.hpp"

namespace game {

using EventList = std::vector<ChairmanEvent*>;

// The steps that narrow a list of events down to one that suits a region. Filters keep the order.
class EventDraw {
 public:
  EventDraw(Shared& shared, core::Random& random) : shared(shared), random(random) {}

  // Null when the organisation is at work in no region that is still to be won.
  Region* SelectRandomValidRegion();

  static void FilterEventsByRegionInfrastructure(const Region& region, EventList& events);

  // Keeps one nature, rolled on the region's severities and the chairman's leanings.
  void FilterEventsByNature(const Region& region, EventList& events);

  // The events must share a nature.
  static void FilterEventsBySeverity(const Region& region, EventList& events);

  // Keeps those that leave the player a choice between their first two responses.
  void FilterEventsByEffectValidity(const Region& region, EventList& events);

  // Keeps those written for one personality, rolled on the chairman's leanings.
  void FilterEventsByPersonality(EventList& events);

  // Favours the events just below the region's severity, the more so the higher `eventCertainty` is. Null
  // when all are too severe.
  ChairmanEvent* SelectWeightedRandomEvent(EventList events, const Region& region);

 private:
  ChairmanEvent* SelectMostSevere(const EventList& events);

  Shared& shared;
  core::Random& random;
  FloatVariable& personalityMobster = shared.personalityMobster;
  FloatVariable& personalityScheming = shared.personalitySchemer;
  FloatVariable& personalitySubterfuge = shared.personalitySubterfuge;
  FloatVariable& eventCertainty = shared.eventCertainty;
};

}  // namespace game
