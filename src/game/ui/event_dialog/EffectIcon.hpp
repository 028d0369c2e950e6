#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/ChairmanEvent.hpp"
#include "game/content/PassiveEffectLibrary.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// A tile on a response that shows what one of its effects acts on, and in which direction.
struct EffectIcon {
  Ui tile;
  engine::Image& picture;
  engine::Text& sign;
  Ui passiveBadge;

  void Show(const ResponseEffect& effect, const PassiveEffectLibrary& effectLibrary) const;
};

}  // namespace game
