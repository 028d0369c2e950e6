/*
 * Runs the choice of a chairman: time controls go off with the mobster preselected, and confirming
 * weighs the personalities and turns them back on.
 */
#include "game/ui/creation/PersonalityPanelUI.hpp"

#include "engine/scene/Object.hpp"
#include "game/chairman/PersonalityWeights.hpp"
#include "game/state/Personality.hpp"

namespace game {

void PersonalityPanelUI::OnPersonalitySelected() {
  WeighPersonalities(shared);
  enableTimeControlsEvent.Raise();
  Close();
}

void PersonalityPanelUI::OnStart() {
  if (SelectedPersonality(shared) == Personality::NONE) {
    disableTimeControlsEvent.Raise();
    selectedPersonality.Set(static_cast<int>(Personality::MOBSTER));
  } else {
    Close();
  }
}

void PersonalityPanelUI::Close() {
  // Raised before the object that holds this event is destroyed.
  onMenuClosed.Raise();
  Owner().Destroy();
}

}  // namespace game
