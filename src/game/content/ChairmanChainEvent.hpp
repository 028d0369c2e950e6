#pragma once

#include <string>
#include <vector>

#include "game/content/ChairmanEvent.hpp"

namespace core {
class Random;
}

namespace game {

// A link from one response to a follow-up event that it may bring about.
struct ChainedEventInfo {
  std::string event_title;
  float resolutionChance = 0.5F;  // Its weight among the links of the same response.
  float poolChance = 0.5F;        // Once pooled, its chance of arriving on each long tick.
  int boundResponse = 0;          // Counted from 0.

  engine::Ref<Region> targetRegion;

  static void Fields(auto& self, auto field) {
    field("event_title", self.event_title);
    field("resolutionChance", self.resolutionChance);
    field("poolChance", self.poolChance);
    field("boundResponse", self.boundResponse);
  }
};

// An event whose responses can lead to follow-ups.
class ChairmanChainEvent : public ChairmanEvent {
 public:
  std::vector<ChainedEventInfo> chainedEvents;
  bool chainStart = false;  // It is drawn like a plain event, and never comes as a follow-up.

  static void Fields(auto& self, auto field) {
    ChairmanEvent::Fields(self, field);
    field("chainedEvents", self.chainedEvents);
    field("chainStart", self.chainStart);
  }

  bool IsChained() const override { return true; }

  // Draws one of the links bound to the response, counted from 0; null when it leads nowhere.
  const ChainedEventInfo* Resolve(int responseIndex, core::Random& random) const;
};

}  // namespace game
