/*
 * Carries out the effects that need more than raising an event. They work on shared variables, the
 * event manager or the selected region, and tell the rest of the game through events raised last.
 */
#include "game/chairman/abilities/SchemerAbilities.hpp"

#include <algorithm>

#include "core/Strings.hpp"
#include "game/state/Figures.hpp"
#include "game/world/Region.hpp"
#include "game/world/SecuringBonus.hpp"

namespace game {

void AbilityPlasticSurgery::ApplyEffect() {
  ThrowOffTheLaw(shared, reduction);
  usesLeft.Add(-1);
}

std::string AbilityPlasticSurgery::AbilityDescription() const {
  const Figures figures(terms);
  const std::string text = core::ReplaceAll(terms.Translate("ABILITY_PLASTIC_SURGERY_DESC"), "{reduction}",
                                            figures.Whole(reduction * 100));
  return core::ReplaceAll(text, "{usesLeft}", figures.Whole(usesLeft.Value()));
}

bool AbilitySpies::IsValid() const {
  return std::ranges::any_of(EventManager::GetRegions(), &Region::presence);
}

void AbilitySpies::ApplyEffect() {
  // The flag has to be set before the events are processed. If nothing is stored, no preview is
  // raised, though Use() has already started the cooldown.
  eventManager.storeNextEvent = true;
  eventManager.ProcessEvents();
  if (eventManager.storedEvent) {
    previewEvent.Raise(*eventManager.storedEvent);
  }
}

void AbilityPacify::ApplyEffect() {
  // Relies on IsValid(), as the selection may be null.
  Region& region = *selectedRegion.Value();
  region.cartelSeverity = region.minCartelSeverity;
  region.policeSeverity = region.minPoliceSeverity;
  updateRegionUI.Raise();
}

}  // namespace game
