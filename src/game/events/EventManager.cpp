/*
 * Decides where the next event comes from and hands it to the dialog. Each long tick or reroll
 * tries the stored event, then the pool of follow-ups, then a fresh draw for a random region.
 * Drawn events and follow-ups pass through StoreOrOpen, which either keeps them or queues them;
 * dated, stored and resumed ones go straight to the queue. The queue raises one event at a time
 * and moves on when `eventOpen` changes.
 */
#include "game/events/EventManager.hpp"

#include <algorithm>
#include <utility>

#include "core/Log.hpp"
#include "game/world/GameDateDisplay.hpp"
#include "game/world/GameManager.hpp"

namespace game {

void EventManager::ProcessEvents() {
  if (storedEvent) {
    OpenStoredEvent();
  } else if (!ProcessChainedEvents()) {
    if (Region* region = draw.SelectRandomValidRegion()) {
      ForceEvent(*region);
    }
  }
}

void EventManager::ForceEvent(Region& targetRegion) {
  const EventList candidates = CandidatesFor(targetRegion);
  if (candidates.empty()) {
    core::LogError("Event Trigger Failed: all events have been filtered out!");
  } else if (ChairmanEvent* event = draw.SelectWeightedRandomEvent(candidates, targetRegion)) {
    // The event is remembered even when it is stored rather than opened, so the next draw leaves
    // it out either way.
    lastEvent = event;
    StoreOrOpen(*event, &targetRegion);
  }
}

void EventManager::Tick() {
  if (opensDatedEvents) {
    ProcessDatedEvents();
  }
}

void EventManager::OnCreate() {
  TickBehavior::OnCreate();
  LoadEvents();
  Listen(longTickEvent, &EventManager::ProcessEvents);
  Listen(rerollEvent, &EventManager::ProcessEvents);
  Listen(forceEvent, &EventManager::ForceEvent);
  Listen(chainEventPooled, &EventManager::PoolChainedEvent);
  // Closing a dialog changes this flag, and that is what brings up the next event in the queue.
  Listen(eventOpen.changed, &EventManager::OpenNextWaiting);
  for (VoidEvent* ending : {&winEvent, &loseEvent}) {
    Listen(*ending, [this] { gameEnded = true; });
  }
}

// An event that was open when the game was left opens again, so that leaving is no way around it.
void EventManager::OnStart() {
  if (openEventTitle.Value().empty()) {
    return;
  }
  ChairmanEvent* event = EventLibrary::FindEvent(openEventTitle.Value());
  Region* region = GameManager::FindRegionByName(openEventRegion.Value());
  if (event == nullptr || region == nullptr) {
    core::LogWarning("The event '{}' in '{}' that was open when the game was saved is no longer known",
                     openEventTitle.Value(), openEventRegion.Value());
    return;
  }
  OpenInTurn({event, region});
}

void EventManager::OnDestroy() {
  TickBehavior::OnDestroy();
  EventLibrary::Clear();
}

void EventManager::LoadEvents() {
  EventLibrary::Load(Service<engine::Resources>());
}

// Asked to store while one is stored, it shows that one now and keeps it too.
void EventManager::OpenStoredEvent() {
  // The pair is copied first, because `storedEvent` may be cleared before it is opened.
  const Occurrence stored{storedEvent, storedRegion};
  if (!std::exchange(storeNextEvent, false)) {
    storedEvent = nullptr;
  }
  OpenInTurn(stored);
}

bool EventManager::ProcessChainedEvents() {
  if (chainedEventsPool.empty()) {
    return false;
  }
  // One roll serves the whole pool, and the oldest link whose chance exceeds it wins. A roll of
  // 0.4 against chances of 0.3, 0.5 and 0.9 takes the second. A link whose title is unknown is
  // passed over and stays in the pool.
  const float roll = GameplayRandom().Value();
  const auto due = std::ranges::find_if(chainedEventsPool, [&](const ChainedEventInfo& link) {
    return roll < link.poolChance && FindChainEvent(link.event_title) != nullptr;
  });
  if (due == chainedEventsPool.end()) {
    return false;
  }
  // The link is moved out before the erase, which invalidates `due`.
  const ChainedEventInfo link = std::move(*due);
  chainedEventsPool.erase(due);
  StoreOrOpen(*FindChainEvent(link.event_title), link.targetRegion);
  return true;
}

void EventManager::ProcessDatedEvents() {
  for (DatedChairmanEvent& event : EventLibrary::DatedEvents()) {
    // The date is compared first, so a chance is rolled only for events whose day it is. At most
    // one event opens per call, and one with an unknown region is logged and passed over.
    if (!event.triggerDate.Equals(GameDateDisplay::CurrentDate()) ||
        GameplayRandom().Value() >= event.triggerChance) {
      continue;
    }
    if (Region* region = GameManager::FindRegionByName(event.affectedRegion)) {
      OpenInTurn({&event, region});
      return;
    }
    core::LogError("Dated event mismatched region:{}", event.affectedRegion);
  }
}

EventList EventManager::CandidatesFor(const Region& region) {
  // A copy of the library's list, which the filters may cut down freely.
  EventList candidates = GetEvents();
  std::erase(candidates, lastEvent.Get());
  EventDraw::FilterEventsByRegionInfrastructure(region, candidates);
  draw.FilterEventsByNature(region, candidates);
  EventDraw::FilterEventsBySeverity(region, candidates);
  draw.FilterEventsByEffectValidity(region, candidates);
  return candidates;
}

void EventManager::StoreOrOpen(ChairmanEvent& event, Region* region) {
  // Reading the request also clears it, so it holds back a single event.
  if (std::exchange(storeNextEvent, false)) {
    storedEvent = &event;
    event.targetRegion = storedRegion = region;
  } else {
    OpenInTurn({&event, region});
  }
}

void EventManager::OpenInTurn(const Occurrence& occurrence) {
  waiting.push_back(occurrence);
  OpenNextWaiting();
}

void EventManager::OpenNextWaiting() {
  if (waiting.empty() || eventOpen.Value() || gameEnded) {
    return;
  }
  const auto [event, region] = waiting.front();
  // The occurrence leaves the queue before it is raised, so a call back into this method can't
  // open it twice.
  waiting.pop_front();
  event->targetRegion = region;
  openEventCanvas.Raise(*event);
}

}  // namespace game
