#include "game/chairman/abilities/SchemerAbilities.hpp"

#include <algorithm>

#include "core/Culture.hpp"
#include "core/Strings.hpp"
#include "game/world/Region.hpp"
#include "game/world/SecuringBonus.hpp"

namespace game {

void AbilityPlasticSurgery::ApplyEffect() {
  ThrowOffTheLaw(shared, reduction);
  usesLeft.Add(-1);
}

std::string AbilityPlasticSurgery::AbilityDescription() const {
  constexpr auto culture = core::Culture::Invariant();
  const std::string text = core::ReplaceAll(terms.Translate("ABILITY_PLASTIC_SURGERY_DESC"), "{reduction}",
                                            core::GroupedText(reduction * 100, culture));
  return core::ReplaceAll(text, "{usesLeft}", core::GroupedText(usesLeft.Value(), culture));
}

bool AbilitySpies::IsValid() const {
  return std::ranges::any_of(EventManager::GetRegions(), &Region::presence);
}

void AbilitySpies::ApplyEffect() {
  eventManager.storeNextEvent = true;
  eventManager.ProcessEvents();
  if (eventManager.storedEvent) {
    previewEvent.Raise(*eventManager.storedEvent);
  }
}

void AbilityPacify::ApplyEffect() {
  Region& region = *selectedRegion.Value();
  region.cartelSeverity = region.minCartelSeverity;
  region.policeSeverity = region.minPoliceSeverity;
  updateRegionUI.Raise();
}

}  // namespace game
