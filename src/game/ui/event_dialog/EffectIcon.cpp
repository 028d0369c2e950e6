#include "game/ui/event_dialog/EffectIcon.hpp"

#include "game/ui/event_dialog/EffectLook.hpp"

namespace game {
namespace {

using Parameter = ChairmanEvent::Parameter;

// A passive effect's own value is only a place in the library, so its tile shows the change found there.
ResponseEffect ChangeMadeBy(const PassiveEffectData* passive) {
  if (passive == nullptr) {
    return {};
  }
  switch (passive->effect) {
    using enum PassiveEffectData::Effect;
    case NONE:
      return {};
    case LAB_PRODUCTION:
      return {Parameter::PRODUCTION, passive->effectValue};
    case POLICE_SEVERITY:
      return {Parameter::SEVERITY_POLICE, passive->effectValue};
    case CARTEL_SEVERITY:
      return {Parameter::SEVERITY_CARTEL, passive->effectValue};
    case DEMAND:
      return {Parameter::DEMAND, passive->effectValue};
  }
  return {};
}

}  // namespace

void EffectIcon::Show(const ResponseEffect& effect, const PassiveEffectLibrary& effectLibrary) const {
  const bool passive = effect.parameter == Parameter::PASSIVE_EFFECT;
  const ResponseEffect change = passive ? ChangeMadeBy(effectLibrary.GetEffect(effect.value)) : effect;
  const EffectLook look = LookOfEffect(change.parameter);
  picture.picture = tile.LoadIcon(look.icon);
  picture.color = look.color;
  sign.Set(change.value > 0 ? "+" : "\u2212");  // A true minus, as wide and as heavy as the plus.
  passiveBadge->SetActive(passive);
}

}  // namespace game
