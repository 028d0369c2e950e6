#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/creation/PatronSelectorUI.hpp"

namespace game {

// The chairman's card: the name, and the first portrait of the chosen patron.
class ManagementUpgradesPanelUI final : public GameComponent {
 public:
  ManagementUpgradesPanelUI(Object& owner, engine::Image& patronPortrait, engine::Text& patronNameText)
      : GameComponent(owner), patronPortrait(patronPortrait), patronNameText(patronNameText) {}

 private:
  void OnStart() override {
    const auto portraits = Service<engine::Resources>().LoadPictures(PatronSelectorUI::patronDataPath);
    const auto chosen = static_cast<std::size_t>(selectedPatron.Value());
    patronPortrait.picture = portraits.at(chosen < portraits.size() ? chosen : 0);
    patronNameText.Set(patronName.Value());
  }

  IntVariable& selectedPatron = shared.selectedPatron;
  StringVariable& patronName = shared.patronName;

  engine::Image& patronPortrait;
  engine::Text& patronNameText;
};

}  // namespace game
