#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/content/DatedChairmanEvent.hpp"

namespace engine {
class Resources;
}

namespace game {

// The loaded events, whose positions are their translation keys. A record stays where it is until the next
// Load or Clear.
class EventLibrary {
 public:
  static constexpr std::string_view eventDataPath = "Events";
  static constexpr std::string_view chainEventDataPath = "ChainedEvents";
  static constexpr std::string_view datedEventDataPath = "DatedEvents";

  static void Load(const engine::Resources& resources);
  static void Clear();

  // Those that can be drawn: the plain events, then the chain events that start a chain.
  static const std::vector<ChairmanEvent*>& Events();
  static std::span<ChairmanChainEvent> FollowUps();
  static std::span<DatedChairmanEvent> DatedEvents();

  // The position of that very event in Events(), or -1.
  static int GetEventIndex(const ChairmanEvent& event);

  // The first follow-up with exactly this title, or null.
  static ChairmanChainEvent* FindChainEvent(std::string_view title);

  // The first event of any kind with exactly this title, or null.
  static ChairmanEvent* FindEvent(std::string_view title);
};

}  // namespace game
