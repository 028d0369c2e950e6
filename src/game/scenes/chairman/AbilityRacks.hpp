#pragma once

#include "game/events/EventManager.hpp"
#include "game/ui/patron_panel/AbilityHintUI.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

inline constexpr core::Vec2 abilityRackSize{248, 208};

// Fills `parent`, which is of `abilityRackSize`, with the four abilities of each personality, and returns the
// three racks in the order of the personalities.
std::array<Object*, allPersonalities.size()> BuildAbilityRacks(Ui parent, AbilityHintUI& hint,
                                                               EventManager& events);

Ui BuildRerollButton(Ui parent, AbilityHintUI& hint);

}  // namespace game
