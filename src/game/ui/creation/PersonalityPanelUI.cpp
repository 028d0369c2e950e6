#include "game/ui/creation/PersonalityPanelUI.hpp"

#include "engine/scene/Object.hpp"
#include "game/state/Personality.hpp"

namespace game {
namespace {

constexpr float chosenWeight = 0.66F;
constexpr float otherWeight = 0.33F;

}  // namespace

void PersonalityPanelUI::OnPersonalitySelected() {
  const auto weightOf = [chosen = SelectedPersonality(shared)](Personality personality) {
    return personality == chosen ? chosenWeight : otherWeight;
  };
  personalityMobster.Set(weightOf(Personality::MOBSTER));
  personalitySchemer.Set(weightOf(Personality::SCHEMER));
  personalitySubterfuge.Set(weightOf(Personality::SUBTERFUGE));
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
  onMenuClosed.Raise();
  Owner().Destroy();
}

}  // namespace game
