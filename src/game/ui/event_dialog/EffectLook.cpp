#include "game/ui/event_dialog/EffectLook.hpp"

namespace game {

// Every kind has its case and there is no default, so a kind added without a look stops the build here.
EffectLook LookOfEffect(ChairmanEvent::Parameter kind) {
  switch (kind) {
    using enum ChairmanEvent::Parameter;
    case NONE:
    case PERSONALITY_MOBSTER:
    case PERSONALITY_SCHEMER:
    case PERSONALITY_SUBTERFUGE:
      return {};
    case MONEY:
      return {"money", palette::brass, &Shared::moneyPrediction};
    case LOYALTY:
      return {"loyalty", palette::brass, &Shared::loyaltyPrediction};
    case CONTROL:
      return {"control", palette::red, &Shared::controlPrediction};
    case SEVERITY_POLICE:
      return {"police", palette::police, &Shared::policeSeverityPrediction};
    case SEVERITY_CARTEL:
      return {"cartel", palette::cartel, &Shared::cartelSeverityPrediction};
    case AFFINITY_MOBSTER:
      return {LookOf(Personality::MOBSTER).coin, palette::white, &Shared::affinityMobsterPrediction};
    case AFFINITY_SCHEMER:
      return {LookOf(Personality::SCHEMER).coin, palette::white, &Shared::affinitySchemerPrediction};
    case AFFINITY_SUBTERFUGE:
      return {LookOf(Personality::SUBTERFUGE).coin, palette::white, &Shared::affinitySubterfugePrediction};
    case DESTROY_ROUTE:
      return {"effect_destroy_route", palette::debt};
    case DESTROY_LAB:
      return {"effect_destroy_lab", palette::debt};
    case PRODUCTION:
      return {"effect_production", palette::cream};
    case DEMAND:
      return {"supply", palette::cream, &Shared::demandPrediction};
    case PASSIVE_EFFECT:
      // Its tile shows the change that the passive effect makes.
      return {};
  }
  return {};
}

}  // namespace game
