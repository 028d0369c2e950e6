#pragma once

#include <algorithm>

#include "engine/services/Resources.hpp"
#include "game/state/Personality.hpp"
#include "game/ui/creation/PatronSelectorUI.hpp"

namespace game {

// A patron as one of the three personalities. A `patron` out of range stands for the first.
inline engine::Picture PortraitOf(engine::Resources& resources, int patron, Personality personality) {
  const auto portraits = resources.LoadPictures(PatronSelectorUI::patronDataPath);
  const auto first = static_cast<std::size_t>(patron);
  const auto look = static_cast<std::size_t>(personality);
  return portraits.at(first < portraits.size() - look ? first + look : look);
}

// The chairman as chosen: the patron in the chosen personality, or as a mobster while none is chosen yet.
inline engine::Picture ChairmanPortrait(engine::Resources& resources, const Shared& shared) {
  return PortraitOf(resources, shared.selectedPatron.Value(),
                    std::max(SelectedPersonality(shared), Personality::MOBSTER));
}

}  // namespace game
