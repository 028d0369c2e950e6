#include "game/ui/event_dialog/EffectIcon.hpp"

#include "game/events/ResponseRules.hpp"

namespace game {
namespace {

using Parameter = ChairmanEvent::Parameter;

struct EffectLook {
  std::string_view icon;
  Color color = palette::cream;
};

EffectLook LookOfEffect(Parameter parameter) {
  switch (parameter) {
    using enum ChairmanEvent::Parameter;
    case MONEY:
      return {"money", palette::brass};
    case LOYALTY:
      return {"loyalty", palette::brass};
    case CONTROL:
      return {"control", palette::red};
    case SEVERITY_POLICE:
      return {"police", palette::police};
    case SEVERITY_CARTEL:
      return {"cartel", palette::cartel};
    case AFFINITY_MOBSTER:
    case AFFINITY_SCHEMER:
    case AFFINITY_SUBTERFUGE:
      return {LookOf(TokenPersonality(parameter)).coin, palette::white};
    case DESTROY_ROUTE:
      return {"effect_destroy_route", palette::debt};
    case DESTROY_LAB:
      return {"effect_destroy_lab", palette::debt};
    case PRODUCTION:
      return {"effect_production"};
    case DEMAND:
      return {"supply"};
    default:
      return {"effect_none", palette::dim};
  }
}

// A passive effect's own value is only a place in the library, so its tile shows the change found there.
ResponseEffect ChangeMadeBy(const PassiveEffectData* passive) {
  if (passive == nullptr) {
    return {};
  }
  switch (passive->effect) {
    using enum PassiveEffectData::Effect;
    case LAB_PRODUCTION:
      return {Parameter::PRODUCTION, passive->effectValue};
    case POLICE_SEVERITY:
      return {Parameter::SEVERITY_POLICE, passive->effectValue};
    case CARTEL_SEVERITY:
      return {Parameter::SEVERITY_CARTEL, passive->effectValue};
    case DEMAND:
      return {Parameter::DEMAND, passive->effectValue};
    default:
      return {};
  }
}

}  // namespace

void EffectIcon::Show(const ResponseEffect& effect, const PassiveEffectLibrary& effectLibrary) const {
  const bool passive = effect.parameter == Parameter::PASSIVE_EFFECT;
  const ResponseEffect change = passive ? ChangeMadeBy(effectLibrary.GetEffect(effect.value)) : effect;
  const EffectLook look = LookOfEffect(change.parameter);
  picture.picture = tile.LoadIcon(look.icon);
  picture.color = look.color;
  sign.Set(change.value > 0 ? "+" : "-");
  passiveBadge->SetActive(passive);
}

}  // namespace game
