#pragma once

#include <string_view>

#include "game/content/ChairmanEvent.hpp"
#include "game/state/Shared.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// How the dialog shows one kind of effect: the icon and colour of its tile, and the prediction, if any, that
// tells the counters and bars of its size.
struct EffectLook {
  std::string_view icon = "effect_none";
  Color color = palette::dim;
  FloatEvent Shared::*prediction = nullptr;
};

EffectLook LookOfEffect(ChairmanEvent::Parameter kind);

}  // namespace game
