/*
 * Keeps the ticked components in order and gives each its turn. TickAll advances nextTurn before
 * it calls a component, so Add and Remove can correct that index even when called from within a
 * tick.
 */
#include "game/world/TickList.hpp"

#include <algorithm>

#include "core/Log.hpp"

namespace game {
namespace {

// One failing component must not cost the others their turn, so the failure is logged and the pass
// goes on.
void TickOrLogFailure(TickBehavior& behavior) {
  try {
    behavior.Tick();
  } catch (const std::exception& failure) {
    core::Log(core::LogLevel::Exception,
              fmt::format("The tick of {} failed: {}", behavior.Owner().name, failure.what()));
  }
}

}  // namespace

void TickList::Add(TickBehavior& behavior) {
  Remove(nullptr);  // Destroyed entries read as null.
  if (std::ranges::count(entries, &behavior, &Ref<TickBehavior>::Get) > 0) {
    return;
  }
  const std::ptrdiff_t place = PlaceFor(behavior);
  entries.emplace(entries.begin() + place, &behavior);
  // With three turns taken, a region joining at 0 moves the index from 3 to 4; otherwise the last
  // component would tick twice.
  if (place < nextTurn) {
    ++nextTurn;
  }
}

void TickList::Remove(const TickBehavior* behavior) {
  // Counted before erasing, since each entry removed from before the index shifts the rest down by
  // one.
  nextTurn -= std::count(entries.begin(), entries.begin() + nextTurn, behavior);
  std::erase(entries, behavior);
}

void TickList::TickAll() {
  while (nextTurn < std::ssize(entries)) {
    if (TickBehavior* behavior = entries[nextTurn++]) {
      TickOrLogFailure(*behavior);
    }
  }
  nextTurn = 0;
}

std::ptrdiff_t TickList::PlaceFor(const TickBehavior& behavior) const {
  if (behavior.IsRegion()) {
    return 0;
  }
  // The count calls through each entry, so Add has to clear out the null ones first.
  return behavior.IsLab() ? std::ranges::count_if(entries, &TickBehavior::IsRegion) : std::ssize(entries);
}

}  // namespace game
