#pragma once

#include <vector>

#include "game/world/TickBehavior.hpp"

namespace game {

// The ticked components in the order of their turns: regions, then laboratories, the newest first in both,
// then the rest as they came. Regions tick first, so they see what was delivered during the previous tick.
class TickList {
 public:
  void Add(TickBehavior& behavior);
  void Remove(const TickBehavior* behavior);

  // Entries may come and go during the pass. One that joins behind the current turn ticks in the same pass.
  void TickAll();

  const std::vector<Ref<TickBehavior>>& Entries() const { return entries; }

 private:
  std::ptrdiff_t PlaceFor(const TickBehavior& behavior) const;

  std::vector<Ref<TickBehavior>> entries;
  std::ptrdiff_t nextTurn = 0;
};

}  // namespace game
