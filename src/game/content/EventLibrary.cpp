/*
 * Keeps the loaded events in lists by kind, held in one variable that every method shares. Load
 * sorts chain events into starts and follow-ups, then lists plain events and chain starts together
 * as drawable. The Find methods search these lists by title and return pointers into them.
 */
#include "game/content/EventLibrary.hpp"

#include <algorithm>
#include <functional>

#include "game/content/LoadRecords.hpp"
#include "game/content/RecordKeys.hpp"

namespace game {
namespace {

// `drawable` owns nothing: it points into `plain` and `chainStarts`, so neither may grow or be
// replaced without rebuilding it.
struct LoadedEvents {
  std::vector<ChairmanEvent> plain;
  std::vector<ChairmanChainEvent> chainStarts;
  std::vector<ChairmanChainEvent> followUps;
  std::vector<DatedChairmanEvent> dated;
  std::vector<ChairmanEvent*> drawable;
};

LoadedEvents loadedEvents;

}  // namespace

void EventLibrary::Load(const engine::Resources& resources) {
  Clear();
  auto& [plain, chainStarts, followUps, dated, drawable] = loadedEvents;
  plain = LoadRecords<ChairmanEvent>(resources, eventDataPath);
  for (const auto& event : LoadRecords<ChairmanChainEvent>(resources, chainEventDataPath)) {
    (event.chainStart ? chainStarts : followUps).push_back(event);
  }
  dated = LoadRecords<DatedChairmanEvent>(resources, datedEventDataPath);

  // Must wait until both lists are complete, as a later push_back could move the records and leave
  // these pointers dangling. With two plain events, the first chain start gets position 2.
  for (ChairmanEvent& event : plain) {
    drawable.push_back(&event);
  }
  for (ChairmanEvent& event : chainStarts) {
    drawable.push_back(&event);
  }
}

void EventLibrary::Clear() {
  loadedEvents = {};
}

const std::vector<ChairmanEvent*>& EventLibrary::Events() {
  return loadedEvents.drawable;
}

std::span<ChairmanChainEvent> EventLibrary::FollowUps() {
  return loadedEvents.followUps;
}

std::span<DatedChairmanEvent> EventLibrary::DatedEvents() {
  return loadedEvents.dated;
}

// Compares addresses, so a copy of an event, a follow-up or a dated event gives -1.
int EventLibrary::GetEventIndex(const ChairmanEvent& event) {
  return IndexIn(Events(), &event, std::identity{});
}

ChairmanChainEvent* EventLibrary::FindChainEvent(std::string_view title) {
  const std::span<ChairmanChainEvent> followUps = FollowUps();
  const auto found = std::ranges::find(followUps, title, &ChairmanEvent::event_title);
  return found != followUps.end() ? &*found : nullptr;
}

ChairmanEvent* EventLibrary::FindEvent(std::string_view title) {
  const auto named = [title](const ChairmanEvent& event) { return event.event_title == title; };
  // Drawable events win over follow-ups, and those over dated events, when titles are equal.
  if (const auto plain =
          std::ranges::find_if(Events(), [&](const ChairmanEvent* event) { return named(*event); });
      plain != Events().end()) {
    return *plain;
  }
  if (ChairmanChainEvent* followUp = FindChainEvent(title)) {
    return followUp;
  }
  const std::span<DatedChairmanEvent> dated = DatedEvents();
  const auto found = std::ranges::find_if(dated, named);
  return found != dated.end() ? &*found : nullptr;
}

}  // namespace game
