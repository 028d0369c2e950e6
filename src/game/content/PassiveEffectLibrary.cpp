/*
 * Loads the list of effects from one file and looks them up by position.
 */
#include "game/content/PassiveEffectLibrary.hpp"

#include "core/Log.hpp"
#include "core/Math.hpp"
#include "game/content/LoadRecords.hpp"

namespace game {

PassiveEffectLibrary PassiveEffectLibrary::Load(const engine::Resources& resources) {
  return LoadRecord<PassiveEffectLibrary>(resources, dataPath);
}

const PassiveEffectData* PassiveEffectLibrary::GetEffect(float index) const {
  const int position = core::TruncateToInt(index);
  // An empty list makes this -1, so even position 0 is refused. The pointer returned below lasts
  // only while the list is unchanged.
  const int last = static_cast<int>(indexedEffects.size()) - 1;
  if (position < 0 || position > last) {
    core::LogError("PassiveEffectLibrary.GetEffect: index {0} out of range (valid 0..{1}).", position, last);
    return nullptr;
  }
  return &indexedEffects[static_cast<std::size_t>(position)];
}

}  // namespace game
