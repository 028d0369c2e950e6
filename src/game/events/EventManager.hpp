#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "game/content/EventLibrary.hpp"
#include "game/events/EventDraw.hpp"
#include "game/state/StartOrder.hpp"
#include "game/world/EventRegions.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// Decides which event the player gets, and when: one on every long tick, and the dated ones on their days.
// They open one at a time, and none once the game has ended.
class EventManager final : public TickBehavior {
 public:
  using TickBehavior::TickBehavior;

  bool opensDatedEvents = true;
  bool storeNextEvent = false;     // The next event is kept for a later long tick instead of opening.
  Ref<ChairmanEvent> storedEvent;  // The one that was kept.

  static const EventList& GetEvents() { return EventLibrary::Events(); }
  static int GetEventIndex(const ChairmanEvent& event) { return EventLibrary::GetEventIndex(event); }
  static ChairmanChainEvent* FindChainEvent(std::string_view title) {
    return EventLibrary::FindChainEvent(title);
  }

  static const std::vector<Region*>& GetRegions() { return EventRegions::All(); }
  static void RegisterRegion(Region& region) { EventRegions::Register(region); }
  static void UnregisterRegion(Region& region) { EventRegions::Unregister(region); }

  // Delivers the stored event, else a follow-up, else one drawn for some region.
  void ProcessEvents();

  // Delivers an event drawn for this region.
  void ForceEvent(Region& targetRegion);

  void PoolChainedEvent(const ChainedEventInfo& eventToPool) { chainedEventsPool.push_back(eventToPool); }

  void Tick() override;

 private:
  // A record serves every occurrence of its event, so one that waits remembers its region for itself.
  struct Occurrence {
    Ref<ChairmanEvent> event;
    Ref<Region> region;
  };

  int ExecutionOrder() const override { return start_order::events; }
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void LoadEvents();
  void OpenStoredEvent();
  bool ProcessChainedEvents();
  void ProcessDatedEvents();
  EventList CandidatesFor(const Region& region);

  void StoreOrOpen(ChairmanEvent& event, Region* region);
  void OpenInTurn(const Occurrence& occurrence);
  void OpenNextWaiting();

  BoolVariable& eventOpen = shared.eventOpen;
  StringVariable& openEventTitle = shared.openEventTitle;
  StringVariable& openEventRegion = shared.openEventRegion;
  VoidEvent& longTickEvent = shared.longTickEvent;
  VoidEvent& rerollEvent = shared.rerollEvent;
  VoidEvent& winEvent = shared.winEvent;
  VoidEvent& loseEvent = shared.loseEvent;
  RegionEvent& forceEvent = shared.forceEvent;
  ChairmanEventEvent& openEventCanvas = shared.openEventCanvas;
  ChainedEventInfoEvent& chainEventPooled = shared.chainEventPooled;

  EventDraw draw{shared, GameplayRandom()};
  std::vector<ChainedEventInfo> chainedEventsPool;  // The oldest first.
  std::deque<Occurrence> waiting;
  Ref<Region> storedRegion;
  Ref<ChairmanEvent> lastEvent;  // Never drawn twice running.
  bool gameEnded = false;
};

}  // namespace game
