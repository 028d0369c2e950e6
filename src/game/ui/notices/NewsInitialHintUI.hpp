#pragma once

#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Tells the player the first thing to do, and goes for good once it is done.
class NewsInitialHintUI final : public GameComponent {
 public:
  NewsInitialHintUI(Object& owner, engine::Text& hintText) : GameComponent(owner), hintText(hintText) {}

 private:
  void OnStart() override {
    const bool continued = shouldLoadGame.Value();
    hintText.SetTerm(continued ? "TOP_UNPAUSE_HINT" : "TOP_BUILD_LAB_HINT");
    Listen(continued ? trueUnpause : labBuilt, [this] { Owner().SetActive(false); });
  }

  BoolVariable& shouldLoadGame = shared.shouldLoadGame;
  VoidEvent& labBuilt = shared.labAddedEvent;
  VoidEvent& trueUnpause = shared.trueUnpause;

  engine::Text& hintText;
};

}  // namespace game
