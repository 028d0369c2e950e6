/*
 * Picks a region that is still to be won and narrows a list of events down to one that suits it.
 * The filters erase from the caller's list in place, so each works on what the one before it left.
 * Filtering by severity reads the nature of the first event left, so the filter by nature has to
 * run before it. The last step weighs the remaining events by how closely they fit the region's
 * severity. The rolls come from the shared random source, and the leanings are read from shared
 * variables at each call.
 */
#include "game/events/EventDraw.hpp"

#include <algorithm>
#include <cmath>

#include "core/Math.hpp"
#include "game/events/ResponseRules.hpp"
#include "game/world/EventRegions.hpp"

namespace game {
namespace {

using enum ChairmanEvent::EventNature;

// General events weigh this much of the other two natures together, times the mobster leaning.
constexpr float generalEventWeight = 0.5F;

// A passive effect that ends can leave a severity below zero, which even the mildest event would exceed.
// Every nature has its case and there is no default, so a nature added without a severity stops the build.
float SeverityOf(const Region& region, ChairmanEvent::EventNature nature) {
  const float police = std::max(region.policeSeverity, 0.0F);
  const float cartel = std::max(region.cartelSeverity, 0.0F);
  switch (nature) {
    case POLICE:
      return police;
    case CARTEL:
      return cartel;
    case GENERAL:
      break;
  }
  // A general event is measured against the average: police 0.4 and cartel 0.2 give 0.3.
  return (police + cartel) / 2;
}

void KeepIf(EventList& events, auto suits) {
  std::erase_if(events, [&](const ChairmanEvent* event) { return !suits(*event); });
}

}  // namespace

Region* EventDraw::SelectRandomValidRegion() {
  // This is a copy, so erasing from it leaves the registered regions alone.
  std::vector<Region*> regions = EventRegions::All();
  std::erase_if(regions, [](const Region* region) { return !region->presence || region->IsControlled(); });
  return regions.empty() ? nullptr : random.Pick(regions);
}

void EventDraw::FilterEventsByRegionInfrastructure(const Region& region, EventList& events) {
  const bool hasLab = region.regionLab != nullptr;
  const bool hasRoute = hasLab && region.regionLab->RouteCount() > 0;
  KeepIf(events, [&](const ChairmanEvent& event) {
    return (hasLab || !event.RequiresLab()) && (hasRoute || !event.RequiresRoute());
  });
}

void EventDraw::FilterEventsByNature(const Region& region, EventList& events) {
  // The roll falls on one line cut into three stretches. With all leanings at 1, cartel 0.6 and
  // police 0.4, the line is 1.5 long: below 0.6 is CARTEL, below 1.0 is POLICE and the rest is
  // GENERAL. With both severities at zero neither comparison can hold, which leaves GENERAL. The
  // nature is rolled without looking at the list, so the list may end up empty.
  const float cartel = SeverityOf(region, CARTEL) * personalityScheming.Value();
  const float both = cartel + SeverityOf(region, POLICE) * personalitySubterfuge.Value();
  const float roll = random.Float(0, both + both * generalEventWeight * personalityMobster.Value());
  const auto otherwise = roll < both ? POLICE : GENERAL;
  const auto nature = roll < cartel ? CARTEL : otherwise;
  KeepIf(events, [&](const ChairmanEvent& event) { return event.nature == nature; });
}

void EventDraw::FilterEventsBySeverity(const Region& region, EventList& events) {
  if (!events.empty()) {
    const float severity = SeverityOf(region, events.front()->nature);
    KeepIf(events, [&](const ChairmanEvent& event) { return event.minSeverity <= severity; });
  }
}

void EventDraw::FilterEventsByEffectValidity(const Region& region, EventList& events) {
  KeepIf(events, [&](const ChairmanEvent& event) {
    // The size is tested first, because the two lookups after it need both responses to exist.
    return event.responses.size() >= 2 && CanChoose(event.responses[0], region, shared) &&
           CanChoose(event.responses[1], region, shared);
  });
}

void EventDraw::FilterEventsByPersonality(EventList& events) {
  using enum ChairmanEvent::EventPersonality;
  const float mobster = personalityMobster.Value();
  const float both = mobster + personalityScheming.Value();
  const float roll = random.Float(0, both + personalitySubterfuge.Value());
  const auto otherwise = roll < both ? SCHEMER : SUBTERFUGE;
  const auto personality = roll < mobster ? CAPITALIST : otherwise;
  KeepIf(events, [&](const ChairmanEvent& event) { return event.personality == personality; });
}

// The list is taken by value, so the caller keeps its own whole.
ChairmanEvent* EventDraw::SelectWeightedRandomEvent(EventList events, const Region& region) {
  const auto gap = [&](const ChairmanEvent& event) {
    return SeverityOf(region, event.nature) - event.minSeverity;
  };
  KeepIf(events, [&](const ChairmanEvent& event) { return gap(event) >= 0; });
  if (events.empty()) {
    return nullptr;
  }
  // A certainty of 1 would divide by zero in the weight below, so from there on the choice goes to
  // the most severe events.
  const float certainty = eventCertainty.Value();
  if (certainty >= 1) {
    return SelectMostSevere(events);
  }

  // The weight shrinks as the gap grows. At certainty 0 every event weighs 1; at 0.5 the factor is
  // -1, so a gap of 0 weighs 1 and a gap of 0.7 about 0.5.
  const auto weight = [&](const ChairmanEvent* event) {
    return std::exp(-certainty / (1 - certainty) * gap(*event));
  };
  float total = 0;
  for (const ChairmanEvent* event : events) {
    total += weight(event);
  }
  float roll = random.Float(0, total);
  for (ChairmanEvent* event : events) {
    roll -= weight(event);
    if (roll <= 0) {
      return event;
    }
  }
  // Rounding can leave a little of the roll after the last subtraction, and the last event then
  // takes it.
  return events.back();
}

ChairmanEvent* EventDraw::SelectMostSevere(const EventList& events) {
  EventList mostSevere = events;
  // An event stays unless a rival of its own nature is clearly more severe. Near-equal severities
  // count as a tie, and the pick among those left is random. The caller has ruled out an empty
  // list.
  KeepIf(mostSevere, [&](const ChairmanEvent& event) {
    return std::ranges::none_of(events, [&](const ChairmanEvent* rival) {
      return rival->nature == event.nature && rival->minSeverity > event.minSeverity &&
             !core::Approximately(rival->minSeverity, event.minSeverity);
    });
  });
  return random.Pick(mostSevere);
}

}  // namespace game
